#pragma once

#include "project/ParameterField.h"

#include <QLineEdit>
#include <QPointer>

// A parameter field shown in a line edit. A deleted edit reads as empty text and
// ignores writes.
class TLineEditParameterField final : public IParameterField
{
public:
    explicit TLineEditParameterField(QLineEdit *edit);

    QString Text() const override;
    void SetText(const QString &text) override;

    QLineEdit *Edit() const { return edit_; }

private:
    QPointer<QLineEdit> edit_;
};
