/*
 * Creates push buttons, check boxes and radio buttons with their caption, parent and object name
 * in one call. The button builder also turns auto-default off and sets a minimum width measured
 * from the caption in the button's own font.
 */
#include "widgets/WidgetBuilders.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>

QPushButton *NewButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Some styles leave long captions touching the button's edges.
    const QFontMetrics metrics = button->fontMetrics();
    // Mnemonic ampersands are removed before measuring because they are not drawn, and the width
    // of "MM" adds a margin; a caption "&Save" is measured as "Save" plus "MM".
    button->setMinimumWidth(metrics.horizontalAdvance(QString(caption).remove(u'&')) +
                            metrics.horizontalAdvance(QStringLiteral("MM")));
    return button;
}

QCheckBox *NewCheck(const QString &name, const QString &caption, QWidget *parent)
{
    auto *check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QRadioButton *NewRadio(const QString &name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}
