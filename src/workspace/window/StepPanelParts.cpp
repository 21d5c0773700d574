#include "workspace/window/StepPanelParts.h"

#include "widgets/KeyFilter.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Fields of 45 characters hold names and addresses, which are rarely that long: they get
// the width of a long name and scroll beyond it.
constexpr int WidestShownCharacters = 34;

} // namespace

QLabel *StepHeading(const QString &name, const QString &text, QWidget *parent)
{
    auto *heading = new QLabel(text, parent);
    heading->setObjectName(name);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QLabel *Heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton *StepButton(const QString &name, const QString &caption, const QString &hint,
                        QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    // Enter belongs to the edit fields.
    button->setAutoDefault(false);
    // Some styles leave long captions touching the button's edges.
    const QFontMetrics metrics = button->fontMetrics();
    button->setMinimumWidth(metrics.horizontalAdvance(QString(caption).remove(u'&')) +
                            metrics.horizontalAdvance(QStringLiteral("MM")));
    return button;
}

QLabel *DescriptionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

int StepEditWidth(const QFontMetrics &metrics, int maxLength)
{
    const int characters = std::clamp(maxLength, 2, WidestShownCharacters);
    // Room for the frame and the cursor besides the characters.
    return metrics.averageCharWidth() * (characters + 3);
}

QLineEdit *StepTextEdit(const QString &name, int maxLength, TKeyFilterKind filter, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setFixedWidth(StepEditWidth(edit->fontMetrics(), maxLength));
    }
    if (filter != TKeyFilterKind::None) {
        auto *keys =
            new TKeyFilter([filter](QChar key) { return FilterFieldKey(filter, key); }, edit);
        keys->InstallOn(edit);
    }
    return edit;
}

void ShowEditText(QLineEdit *edit, const QString &text)
{
    // setText does not count as an edit of the user (no textEdited), so the model that
    // asked for the text is not told it again.
    if (edit != nullptr && edit->text() != text)
        edit->setText(text);
}

bool IsFieldFocusChange(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}
