#include "widgets/MessageBoxUserMessages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
QMessageBox::Icon IconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QMessageBox::Information;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    case TMessageKind::Error:
        return QMessageBox::Critical;
    case TMessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok:
        return QMessageBox::Ok;
    case TMessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TMessageButtons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonOf(TMessageAnswer answer)
{
    switch (answer) {
    case TMessageAnswer::Ok:
        return QMessageBox::Ok;
    case TMessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case TMessageAnswer::Yes:
        return QMessageBox::Yes;
    case TMessageAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// What closing the box without a button (Esc, the window's close button) answers:
// the most cautious button it offers.
TMessageAnswer EscapeAnswer(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok:
        return TMessageAnswer::Ok;
    case TMessageButtons::OkCancel:
    case TMessageButtons::YesNoCancel:
    case TMessageButtons::YesCancel:
        return TMessageAnswer::Cancel;
    case TMessageButtons::YesNo:
        return TMessageAnswer::No;
    }
    return TMessageAnswer::Cancel;
}

// Qt sizes a box for its title in its own font plus a little; window managers draw the
// title larger or bold, beside an icon and two or three buttons, and shorten it in the
// middle when it does not fit ("Inf...ion"). A box at least this wide shows it whole.
void KeepTitleWhole(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int titleBarHeight = 2 * metrics.height();
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * titleBarHeight;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
} // namespace

TMessageAnswer TMessageBoxUserMessages::Ask(TMessageKind kind, const QString &text,
                                            TMessageButtons buttons, TMessageAnswer defaultAnswer)
{
    QMessageBox box(IconOf(kind), TitleOf(kind), text, ButtonsOf(buttons), BoxParent());
    // Texts may carry file names or a server's words; none of them is markup.
    box.setTextFormat(Qt::PlainText);
    const QMessageBox::StandardButton preferred = ButtonOf(defaultAnswer);
    if (box.standardButtons().testFlag(preferred))
        box.setDefaultButton(preferred);
    KeepTitleWhole(box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return TMessageAnswer::Ok;
    case QMessageBox::Cancel:
        return TMessageAnswer::Cancel;
    case QMessageBox::Yes:
        return TMessageAnswer::Yes;
    case QMessageBox::No:
        return TMessageAnswer::No;
    default:
        return EscapeAnswer(buttons);
    }
}

QWidget *TMessageBoxUserMessages::BoxParent()
{
    for (QWidget *window = QApplication::activeWindow(); window != nullptr;) {
        if (window->isVisible())
            return window;
        QWidget *owner = window->parentWidget();
        window = owner != nullptr ? owner->window() : nullptr;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(window) != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

void TMessageBoxUserMessages::Beep()
{
    QApplication::beep();
}

QString TMessageBoxUserMessages::TitleOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QStringLiteral("Information");
    case TMessageKind::Warning:
        return QStringLiteral("Warning");
    case TMessageKind::Error:
        return QStringLiteral("Error");
    case TMessageKind::Confirmation:
        return QStringLiteral("Confirm");
    }
    return QString();
}
