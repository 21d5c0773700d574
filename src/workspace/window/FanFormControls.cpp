/*
 * Creates named buttons, labels and panels; later lookups find them by the object name given here.
 */
#include "workspace/window/FanFormControls.h"

#include "widgets/WidgetBuilders.h"
#include "workspace/model/WorkspaceTexts.h"

#include <QLabel>
#include <QPushButton>

QPushButton *WorkspaceButton(QLatin1StringView name, QWidget *parent)
{
    // The first table entry whose ObjectName matches supplies the caption and the hint.
    for (const TWorkspaceButton &entry : WorkspaceButtons()) {
        if (entry.ObjectName == name) {
            QPushButton *button = NewButton(name, entry.Caption, parent);
            button->setToolTip(entry.Hint);
            return button;
        }
    }
    // A name missing from the table still yields a button, but with no caption or hint.
    return NewButton(name, QString(), parent);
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
