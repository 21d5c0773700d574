#pragma once

#include "project/ParameterDefinitions.h"
#include "project/ParameterFieldSource.h"
#include "project/TextParameterField.h"

#include <QStringList>
#include <map>
#include <memory>

// Plain-text fields of one owner window, found by name; for runs and tests without
// windows. Owns its fields.
class TTextParameterFieldSource final : public IParameterFieldSource
{
public:
    TTextParameterFieldSource() = default;

    // A source holding one empty field for every parameter of `definitions` that
    // `owner` shows.
    static std::unique_ptr<TTextParameterFieldSource>
    ForOwner(TParameterOwner owner,
             const std::vector<TParameterDefinition> &definitions = ParameterDefinitions());

    // Adds an empty edit field; an existing one is kept.
    TTextParameterField &AddField(const QString &name);
    // Adds a control that exists but is not an edit field.
    void AddOtherControl(const QString &name);

    TParameterFieldLookup FindField(const QString &name) override;

    // The field called `name`, or nullptr.
    TTextParameterField *Field(const QString &name);
    QStringList FieldNames() const;

private:
    std::map<QString, std::unique_ptr<TTextParameterField>> fields_;
    QStringList otherControls_;
};
