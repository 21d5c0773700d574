#pragma once

#include <QLatin1StringView>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Builders for the workspace's fixed controls: each carries its design name.
// A button of the workspace's button table, with its caption and hint.
QPushButton *WorkspaceButton(QLatin1StringView name, QWidget *parent);
QLabel *WorkspaceLabel(const char16_t *name, const QString &text, QWidget *parent);
QWidget *WorkspacePanel(const char16_t *name, QWidget *parent);
