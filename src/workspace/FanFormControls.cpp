#include "workspace/FanFormControls.h"

#include <QLabel>
#include <QPushButton>

QPushButton *WorkspaceButton(const char16_t *name, const char16_t *caption, const char16_t *hint,
                             QWidget *parent)
{
    auto *button = new QPushButton(QString::fromUtf16(caption), parent);
    button->setObjectName(QString::fromUtf16(name));
    if (hint != nullptr)
        button->setToolTip(QString::fromUtf16(hint));
    // Enter belongs to the edit fields, which move on to the next field.
    button->setAutoDefault(false);
    return button;
}

QLabel *WorkspaceLabel(const char16_t *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf16(name));
    return label;
}

QWidget *WorkspacePanel(const char16_t *name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromUtf16(name));
    return panel;
}
