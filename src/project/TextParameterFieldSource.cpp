/*
 * Keeps plain-text parameter fields by name, plus the names of controls that are not edit fields,
 * and answers IParameterFieldSource lookups from both. ForOwner creates one field for each field
 * name of the definitions its owner shows.
 */
#include "project/TextParameterFieldSource.h"

std::unique_ptr<TTextParameterFieldSource>
TTextParameterFieldSource::ForOwner(TParameterOwner owner,
                                    const std::vector<TParameterDefinition> &definitions)
{
    auto source = std::make_unique<TTextParameterFieldSource>();
    for (const TParameterDefinition &definition : definitions) {
        if (definition.owner != owner)
            continue;
        for (const QString &name : FieldNamesOf(definition))
            source->AddField(name);
    }
    return source;
}

TTextParameterField &TTextParameterFieldSource::AddField(const QString &name)
{
    // operator[] inserts an empty pointer for a new name, so one lookup both finds and creates,
    // and a repeated name keeps its first field.
    std::unique_ptr<TTextParameterField> &field = fields_[name];
    if (!field)
        field = std::make_unique<TTextParameterField>();
    return *field;
}

void TTextParameterFieldSource::AddOtherControl(const QString &name)
{
    otherControls_.append(name);
}

TParameterFieldLookup TTextParameterFieldSource::FindField(const QString &name)
{
    if (TTextParameterField *field = Field(name))
        return {field, true};
    // A name known only as another control is reported as existing, with no field to edit.
    return {nullptr, otherControls_.contains(name)};
}

TTextParameterField *TTextParameterFieldSource::Field(const QString &name)
{
    const auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : found->second.get();
}

QStringList TTextParameterFieldSource::FieldNames() const
{
    QStringList names;
    for (const auto &entry : fields_)
        names.append(entry.first);
    return names;
}
