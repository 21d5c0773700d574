#pragma once

#include <QString>

// The edit field that shows one parameter. Windows implement it over their line
// edits; headless code uses TTextParameterField.
class IParameterField
{
public:
    virtual ~IParameterField() = default;

    virtual QString Text() const = 0;
    virtual void SetText(const QString &text) = 0;
};
