#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Turns an editable text box into a display field: no frame, arrow cursor, the
// parent's background, read-only, no tool tip, not reached with Tab. False when the
// edit is absent or already read-only.
bool MakeEditDisplayOnly(QLineEdit *edit);
// Undoes MakeEditDisplayOnly: frame, text cursor, the style's background, typing, `hint`
// as its tool tip and Tab back. False when the edit is absent or already editable.
bool MakeEditEditable(QLineEdit *edit, const QString &hint);

// Sets the text of every line edit directly on `panel`.
void SetEditsText(QWidget *panel, const QString &text);
