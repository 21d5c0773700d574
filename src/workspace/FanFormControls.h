#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Builders for the workspace's fixed controls: each carries its design name.
QPushButton *WorkspaceButton(const char16_t *name, const char16_t *caption, const char16_t *hint,
                             QWidget *parent);
QLabel *WorkspaceLabel(const char16_t *name, const QString &text, QWidget *parent);
QWidget *WorkspacePanel(const char16_t *name, QWidget *parent);
