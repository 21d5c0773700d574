#pragma once

#include <QString>
#include <vector>

// Writes compact JSON with its keys in the order given. Numbers carry 17 significant
// digits, so that they read back as the same doubles; infinities and NaN become null.
class TJsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // Names the next value of the current object.
    void Key(const QString &name);

    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void String(const QString &value);
    void Null();

    // Key and value at once.
    void Number(const QString &name, double value);
    void Integer(const QString &name, long long value);
    void Bool(const QString &name, bool value);
    void String(const QString &name, const QString &value);

    const QString &Text() const { return text_; }

private:
    void BeforeValue();
    void AppendString(const QString &value);

    QString text_;
    // Per open object or array: whether it holds a value yet.
    std::vector<bool> hasValue_;
    bool afterKey_ = false;
};

// `value` as a JSON number with 17 significant digits; "null" when not finite.
QString JsonNumber(double value);
