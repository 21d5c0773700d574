/*
 * Builds the workspace's buttons, labels and panels, each with its object name. A button takes its
 * caption and tooltip from the entry in the shared button table that has the same object name.
 */
#include "workspace/FanFormControls.h"

#include "workspace/model/WorkspaceTexts.h"

#include <QLabel>
#include <QPushButton>

QPushButton *WorkspaceButton(QLatin1StringView name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    // Every matching entry is applied, so the last match wins; when nothing matches, the button
    // has no text and no tooltip.
    for (const TWorkspaceButton &entry : WorkspaceButtons()) {
        if (entry.ObjectName == name) {
            button->setText(entry.Caption);
            button->setToolTip(entry.Hint);
        }
    }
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
