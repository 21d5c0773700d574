/*
 * Adapts a line edit to the parameter field interface, checking before each access that the edit
 * still exists.
 */
#include "widgets/LineEditParameterField.h"

#include <QLineEdit>

TLineEditParameterField::TLineEditParameterField(QLineEdit *edit) : edit_(edit) {}

QString TLineEditParameterField::Text() const
{
    return edit_ != nullptr ? edit_->text() : QString();
}

void TLineEditParameterField::SetText(const QString &text)
{
    if (edit_ != nullptr)
        edit_->setText(text);
}
