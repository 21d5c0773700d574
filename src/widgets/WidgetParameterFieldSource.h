#pragma once

#include "project/ParameterFieldSource.h"
#include "widgets/LineEditParameterField.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

class QLineEdit;

// The parameter fields of one window: its line edits found by object name. Owns the
// field objects it hands out; they must not outlive it.
class TWidgetParameterFieldSource final : public IParameterFieldSource
{
public:
    explicit TWidgetParameterFieldSource(QWidget *owner);

    TParameterFieldLookup FindField(const QString &name) override;

    // The field handed out for `edit`, or nullptr when none was.
    TLineEditParameterField *FieldOf(const QLineEdit *edit) const;

private:
    QPointer<QWidget> owner_;
    std::map<const QLineEdit *, std::unique_ptr<TLineEditParameterField>> fields_;
};
