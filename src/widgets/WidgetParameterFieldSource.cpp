/*
 * Finds a named child of the owner widget and, when it is a line edit, wraps it in a field object.
 * Each edit gets one field object, created on its first lookup and kept in a map, so repeated
 * lookups and FieldOf return that same object.
 */
#include "widgets/WidgetParameterFieldSource.h"

#include <QLineEdit>

TWidgetParameterFieldSource::TWidgetParameterFieldSource(QWidget *owner) : owner_(owner) {}

TParameterFieldLookup TWidgetParameterFieldSource::FindField(const QString &name)
{
    TParameterFieldLookup lookup;
    // An owner that is gone or an empty name gives a lookup with exists false and no field.
    if (owner_ == nullptr || name.isEmpty())
        return lookup;
    auto *control = owner_->findChild<QWidget *>(name);
    if (control == nullptr)
        return lookup;
    // A child that exists but is not a line edit is reported as existing with a null field.
    lookup.exists = true;
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (edit == nullptr)
        return lookup;
    auto &field = fields_[edit];
    if (!field)
        field = std::make_unique<TLineEditParameterField>(edit);
    lookup.field = field.get();
    return lookup;
}

TLineEditParameterField *TWidgetParameterFieldSource::FieldOf(const QLineEdit *edit) const
{
    const auto found = fields_.find(edit);
    return found != fields_.end() ? found->second.get() : nullptr;
}
