#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Turns an editable text box into a display field: no frame, arrow cursor, the
// parent's background, read-only, no tool tip, not reached with Tab. False when the
// edit is absent or already read-only.
bool MakeEditDisplayOnly(QLineEdit *edit);

// Sets the text of every line edit directly on `panel`.
void SetEditsText(QWidget *panel, const QString &text);
