#pragma once

#include <QChar>

// The key filter of numeric fields: returns `key` when it is Backspace, "-", a digit,
// the locale's decimal separator or the program's decimal separator, otherwise the
// null character (the key is swallowed).
QChar KeyLock(QChar key);
