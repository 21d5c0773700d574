#pragma once

#include "workspace/model/StepFieldKeys.h"

#include <QString>

class QFocusEvent;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Pieces the step panels share, so that the steps look alike.

// The step's heading above its content, large and bold.
QLabel *StepHeading(const QString &name, const QString &text, QWidget *parent);
// A caption over a group's rows or a table's column, bold in the window's font size.
QLabel *Heading(const QString &text, QWidget *parent);
// A line of explanation beside or under a control; long texts wrap.
QLabel *DescriptionLabel(const QString &text, QWidget *parent);
// A button of a step: never the default by focus alone, with room around its caption.
QPushButton *StepButton(const QString &name, const QString &caption, const QString &hint,
                        QWidget *parent);
// A text edit with its design name, maximum length and key filter; wide enough for the
// number of characters it takes, up to the width of a long name.
QLineEdit *StepTextEdit(const QString &name, int maxLength, TKeyFilterKind filter, QWidget *parent);
int StepEditWidth(const QFontMetrics &metrics, int maxLength);
// Shows `text` as the model's, not as an edit of the user.
void ShowEditText(QLineEdit *edit, const QString &text);
// Focus that comes and goes with the window (another window activated, a pop-up) is not
// the user entering or leaving a field.
bool IsFieldFocusChange(const QFocusEvent *event);
