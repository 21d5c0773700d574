/*
 * Builds JSON text by appending to one string as calls arrive. BeginObject and BeginArray open a
 * level on the hasValue_ stack. Each key or value first goes through BeforeValue, which decides
 * whether a comma is needed, and the matching End call pops the level. A Key sets afterKey_, so
 * the value after it gets no comma of its own. The writer does not check nesting: the caller must
 * pair each Begin with an End and put a Key before each object value.
 */
#include "JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

QString JsonNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    std::array<char, 32> buffer{};
    // Seventeen significant digits in general format let any double read back exactly. Thirty-two
    // characters cover the longest such text; "-2.2250738585072014e-308", for example, is 24.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 17);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

void TJsonWriter::BeforeValue()
{
    // A value right after its key follows the ':' directly, because the key has already placed any
    // comma for the pair.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasValue_.empty()) {
        // The first value of a level takes no comma, and each later one is preceded by one. For
        // [1,2], the flag is false before 1 and true before 2.
        if (hasValue_.back())
            text_ += u',';
        hasValue_.back() = true;
    }
}

void TJsonWriter::BeginObject()
{
    BeforeValue();
    text_ += u'{';
    hasValue_.push_back(false);
}

void TJsonWriter::EndObject()
{
    // Closing is not a value of the outer level, so BeforeValue is not called; the outer comma was
    // settled when this level began.
    text_ += u'}';
    hasValue_.pop_back();
}

void TJsonWriter::BeginArray()
{
    BeforeValue();
    text_ += u'[';
    hasValue_.push_back(false);
}

void TJsonWriter::EndArray()
{
    text_ += u']';
    hasValue_.pop_back();
}

void TJsonWriter::Key(const QString &name)
{
    BeforeValue();
    AppendString(name);
    text_ += u':';
    afterKey_ = true;
}

void TJsonWriter::Number(double value)
{
    BeforeValue();
    text_ += JsonNumber(value);
}

void TJsonWriter::Integer(long long value)
{
    BeforeValue();
    text_ += QString::number(value);
}

void TJsonWriter::Bool(bool value)
{
    BeforeValue();
    text_ += value ? QStringLiteral("true") : QStringLiteral("false");
}

void TJsonWriter::Null()
{
    BeforeValue();
    text_ += QStringLiteral("null");
}

void TJsonWriter::String(const QString &value)
{
    BeforeValue();
    AppendString(value);
}

void TJsonWriter::AppendString(const QString &value)
{
    text_ += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'"':
            text_ += QStringLiteral("\\\"");
            break;
        case u'\\':
            text_ += QStringLiteral("\\\\");
            break;
        case u'\n':
            text_ += QStringLiteral("\\n");
            break;
        case u'\r':
            text_ += QStringLiteral("\\r");
            break;
        case u'\t':
            text_ += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                text_ += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                text_ += c;
        }
    }
    text_ += u'"';
}

void TJsonWriter::Number(const QString &name, double value)
{
    Key(name);
    Number(value);
}

void TJsonWriter::Integer(const QString &name, long long value)
{
    Key(name);
    Integer(value);
}

void TJsonWriter::Bool(const QString &name, bool value)
{
    Key(name);
    Bool(value);
}

void TJsonWriter::String(const QString &name, const QString &value)
{
    Key(name);
    String(value);
}
