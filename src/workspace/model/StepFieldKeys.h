#pragma once

#include <QChar>

// The key filters of the step-1 and step-2 edits.
enum class TKeyFilterKind
{
    Text,   // swallows "=", "[" and "]", which are special in the project file
    Digits, // only Backspace and "0" to "9" pass
    Number, // the number fields' filter (KeyLock)
    None,   // every key passes
};

// The typed character, or the null character when the filter swallows it.
QChar FilterFieldKey(TKeyFilterKind kind, QChar key);
