/*
 * Reads and writes the project's customer values by field, with ValueOf mapping each field to its
 * member. SetText cuts typed text, stores it and marks the project modified; Load and Clear push
 * values to the edits through TextChanged. The address block is built from the stored values and
 * kept as shownBlock_ only when RebuildAddressBlock runs.
 */
#include "workspace/customer/CustomerInfoStep.h"

#include "project/Project.h"

using namespace Qt::StringLiterals;

namespace {

// Returns a reference into the customer, so SetText writes in place; Email and any value outside
// the cases land on Email.
QString &ValueOf(TCustomerInfo &customer, TCustomerField field)
{
    switch (field) {
    case TCustomerField::ProjectName:
        return customer.ProjectName;
    case TCustomerField::Contact:
        return customer.Contact;
    case TCustomerField::Title:
        return customer.Title;
    case TCustomerField::Company:
        return customer.Company;
    case TCustomerField::Address:
        return customer.Address;
    case TCustomerField::City:
        return customer.City;
    case TCustomerField::State:
        return customer.StateCode;
    case TCustomerField::Zip:
        return customer.Zip;
    case TCustomerField::Country:
        return customer.Country;
    case TCustomerField::AreaCode:
        return customer.TelArea;
    case TCustomerField::Tel:
        return customer.TelNum;
    case TCustomerField::Fax:
        return customer.FaxNum;
    case TCustomerField::Email:
        break;
    }
    return customer.Email;
}

} // namespace

TCustomerInfoStep::TCustomerInfoStep(TProject &project, const TFeatureSwitches &switches,
                                     QObject *parent)
    : QObject(parent), project_(project), switches_(switches)
{
}

QString TCustomerInfoStep::Text(TCustomerField field) const
{
    return ValueOf(project_.Customer, field);
}

void TCustomerInfoStep::SetText(TCustomerField field, const QString &text)
{
    // The limit comes from the current switches, so the zip keeps up to 45 characters when
    // combined and 5 when separate.
    const int maxLength = CustomerEdit(field, switches_).MaxLength;
    const QString kept = text.left(maxLength);
    QString &value = ValueOf(project_.Customer, field);
    // The edit is told to show the cut text even when the stored value is unchanged, so it never
    // shows more than the project holds.
    if (kept != text)
        Q_EMIT TextChanged(field, kept);
    // Nothing changed: no modified mark and no ProjectNameChanged.
    if (value == kept)
        return;
    value = kept;
    project_.MarkModified();
    if (field == TCustomerField::ProjectName)
        Q_EMIT ProjectNameChanged(kept);
}

void TCustomerInfoStep::Load()
{
    for (TCustomerField field : CustomerFields())
        Q_EMIT TextChanged(field, Text(field));
    // Sent once more after the loop, so the status panels get the loaded name as well as the edit.
    Q_EMIT ProjectNameChanged(Text(TCustomerField::ProjectName));
}

void TCustomerInfoStep::Clear()
{
    // Every edit is told, not only those whose value changes: a new project empties the
    // project first, while the edits still show the project before it.
    for (TCustomerField field : CustomerFields()) {
        SetText(field, QString());
        Q_EMIT TextChanged(field, QString());
    }
}

void TCustomerInfoStep::ProjectNameExit()
{
    Q_EMIT ProjectNameLeft(Text(TCustomerField::ProjectName));
}

QString TCustomerInfoStep::CityLine() const
{
    // In combined mode the zip holds the whole "City / State / Zip" text.
    if (CityStateZipCombined(switches_))
        return Text(TCustomerField::Zip);
    const QString city = Text(TCustomerField::City);
    // An empty city drops the line even when state or zip are set. Example: "Dayton", "OH",
    // "45402" gives "Dayton, OH 45402"; an empty state gives "Dayton,  45402".
    if (city.isEmpty())
        return {};
    return city + u", "_s + Text(TCustomerField::State) + u' ' + Text(TCustomerField::Zip);
}

QStringList TCustomerInfoStep::AddressBlock() const
{
    QStringList lines;
    for (const QString &line :
         {Text(TCustomerField::Contact), Text(TCustomerField::Title), Text(TCustomerField::Company),
          Text(TCustomerField::Address), CityLine()}) {
        // Empty values are skipped, so the block has no blank lines.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

void TCustomerInfoStep::RebuildAddressBlock()
{
    // The stored copy is what ShownAddressBlock returns until the next rebuild; edits made in
    // between do not change it.
    shownBlock_ = AddressBlock();
    Q_EMIT AddressBlockChanged(shownBlock_);
}
