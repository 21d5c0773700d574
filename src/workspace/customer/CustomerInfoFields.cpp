/*
 * Describes every step-1 edit for the page builder: a fixed page order, a per-field description
 * with object name, caption, maximum length and key filter, and a switch-dependent rewrite that
 * folds city, state and zip into one edit. CustomerEdits applies CustomerEdit to each field of
 * Order, so the panel builds its rows from that one list.
 */
#include "workspace/customer/CustomerInfoFields.h"

using namespace Qt::StringLiterals;

namespace {

using enum TCustomerField;
using enum TKeyFilterKind;

// A field left out of this array gets no edit from CustomerEdits and no entry from CustomerFields.
constexpr std::array<TCustomerField, CustomerFieldCount> Order{
    ProjectName, Contact, Title,    Company, Address, City, State,
    Zip,         Country, AreaCode, Tel,     Fax,     Email};

constexpr int WideLength = 45;

TCustomerEdit Edit(TCustomerField field, QLatin1StringView name, const QString &caption,
                   int maxLength, TKeyFilterKind filter)
{
    TCustomerEdit edit;
    edit.Field = field;
    edit.ObjectName = name;
    edit.Caption = caption;
    edit.MaxLength = maxLength;
    edit.Filter = filter;
    return edit;
}

TCustomerEdit SeparateEdit(TCustomerField field)
{
    // Email has no case of its own: it breaks out to the final return, which also catches any
    // value outside the listed cases.
    switch (field) {
    case ProjectName:
        return Edit(field, "ProjectName"_L1, u"Project:"_s, WideLength, Text);
    case Contact:
        return Edit(field, "ContactFor"_L1, u"Contact:"_s, WideLength, Text);
    case Title:
        return Edit(field, "TitleFor"_L1, u"Title:"_s, 25, Text);
    case Company:
        return Edit(field, "CompanyFor"_L1, u"Company:"_s, WideLength, Text);
    case Address:
        return Edit(field, "AddressFor"_L1, u"Address:"_s, WideLength, Text);
    case City:
        return Edit(field, "CityFor"_L1, u"City, State:"_s, WideLength, Text);
    case State:
        return Edit(field, "StateFor"_L1, u","_s, 2, Text);
    case Zip:
        return Edit(field, "ZipFor"_L1, u"Zip:"_s, 5, Digits);
    case Country:
        return Edit(field, "CountryFor"_L1, u"Country:"_s, WideLength, Text);
    case AreaCode: {
        TCustomerEdit edit = Edit(field, "AreaCodeFor"_L1, u"Telephone:"_s, 3, None);
        edit.Prefix = u"("_s;
        edit.Suffix = u")"_s;
        return edit;
    }
    case Tel:
        // No caption, because the number continues the telephone row after the area code.
        return Edit(field, "TelFor"_L1, QString(), 25, None);
    case Fax:
        return Edit(field, "FaxFor"_L1, u"Fax:"_s, 25, None);
    case Email:
        break;
    }
    return Edit(Email, "EmailFor"_L1, u"E-mail:"_s, WideLength, Text);
}

} // namespace

const std::array<TCustomerField, CustomerFieldCount> &CustomerFields()
{
    return Order;
}

bool CityStateZipCombined(const TFeatureSwitches &switches)
{
    return switches.IsDisabled(TFeature::SeparateCityStateZip);
}

TCustomerEdit CustomerEdit(TCustomerField field, const TFeatureSwitches &switches)
{
    TCustomerEdit edit = SeparateEdit(field);
    // With separate inputs the description stays as SeparateEdit built it.
    if (!CityStateZipCombined(switches))
        return edit;
    // City and state are still built but hidden; their values stay in the project.
    if (field == City || field == State) {
        edit.Visible = false;
    } else if (field == Zip) {
        const TCustomerEdit address = SeparateEdit(Address);
        edit.Caption = CustomerText::CombinedCityCaption;
        edit.MaxLength = address.MaxLength;
        edit.Filter = address.Filter;
        edit.PlaceOf = SeparateEdit(City).ObjectName;
        edit.WidthOf = address.ObjectName;
    }
    return edit;
}

std::vector<TCustomerEdit> CustomerEdits(const TFeatureSwitches &switches)
{
    std::vector<TCustomerEdit> edits;
    edits.reserve(Order.size());
    for (TCustomerField field : Order)
        edits.push_back(CustomerEdit(field, switches));
    return edits;
}
