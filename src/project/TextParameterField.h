#pragma once

#include "project/ParameterField.h"

// A parameter field that is plain text, for runs and tests without windows.
class TTextParameterField final : public IParameterField
{
public:
    TTextParameterField() = default;
    explicit TTextParameterField(const QString &text) : text_(text) {}

    QString Text() const override { return text_; }
    void SetText(const QString &text) override { text_ = text; }

private:
    QString text_;
};
