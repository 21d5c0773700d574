#pragma once

#include "project/ParameterField.h"

#include <QString>

// What looking up a field by name found.
struct TParameterFieldLookup
{
    // The edit field; nullptr when there is none.
    IParameterField *field = nullptr;
    // True when a control of that name exists, even if it is not an edit field.
    bool exists = false;
};

// Finds the edit fields of one owner window by their names.
class IParameterFieldSource
{
public:
    virtual ~IParameterFieldSource() = default;

    virtual TParameterFieldLookup FindField(const QString &name) = 0;
};
