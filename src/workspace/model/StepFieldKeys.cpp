#include "workspace/model/StepFieldKeys.h"

#include "project/NumberKeyFilter.h"

namespace {
constexpr char16_t Backspace = 0x08;
} // namespace

// A null QChar in the result tells the caller that the key is swallowed.
QChar FilterFieldKey(TKeyFilterKind kind, QChar key)
{
    switch (kind) {
    case TKeyFilterKind::Text:
        return key == u'=' || key == u'[' || key == u']' ? QChar() : key;
    case TKeyFilterKind::Digits:
        return key == QChar(Backspace) || (key >= u'0' && key <= u'9') ? key : QChar();
    case TKeyFilterKind::Number:
        return KeyLock(key);
    case TKeyFilterKind::None:
        break;
    }
    // None, and any value outside the enum, returns the key unchanged.
    return key;
}
