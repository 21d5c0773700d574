/*
 * Describes the customer-info fields of a project: their display order, object names, captions,
 * length limits and key filters. SeparateSpec gives each field's layout when city, state and zip
 * have boxes of their own. CustomerFieldSpec starts from that layout. When the
 * SeparateCityStateZip feature is disabled, it hides City and State and turns Zip into one
 * combined box that takes the City box's place and the Address box's width. CustomerFieldSpecs
 * applies this to each field in Order.
 */
#include "workspace/model/CustomerInfoFields.h"

using namespace Qt::StringLiterals;

namespace {

using enum TCustomerField;
using enum TKeyFilterKind;

// Display order; CustomerFieldSpecs returns its specs in exactly this order, ProjectName first and
// Email last.
constexpr std::array<TCustomerField, CustomerFieldCount> Order{
    ProjectName, Contact, Title,    Company, Address, City, State,
    Zip,         Country, AreaCode, Tel,     Fax,     Email};

// Limit shared by the free-text fields; the combined city box takes it over through the Address
// spec.
constexpr int WideLength = 45;

// Sets only the five values passed in; Visible, Prefix, Suffix, PlaceOf and WidthOf keep the
// defaults of TCustomerFieldSpec.
TCustomerFieldSpec Spec(TCustomerField field, QLatin1StringView name, const QString &caption,
                        int maxLength, TKeyFilterKind filter)
{
    TCustomerFieldSpec spec;
    spec.Field = field;
    spec.ObjectName = name;
    spec.Caption = caption;
    spec.MaxLength = maxLength;
    spec.Filter = filter;
    return spec;
}

TCustomerFieldSpec SeparateSpec(TCustomerField field)
{
    switch (field) {
    case ProjectName:
        return Spec(field, "ProjectName"_L1, u"Project:"_s, WideLength, Text);
    case Contact:
        return Spec(field, "ContactFor"_L1, u"Contact:"_s, WideLength, Text);
    case Title:
        return Spec(field, "TitleFor"_L1, u"Title:"_s, 25, Text);
    case Company:
        return Spec(field, "CompanyFor"_L1, u"Company:"_s, WideLength, Text);
    case Address:
        return Spec(field, "AddressFor"_L1, u"Address:"_s, WideLength, Text);
    case City:
        return Spec(field, "CityFor"_L1, u"City, State:"_s, WideLength, Text);
    case State:
        // The caption is a lone comma, because the City caption already names the state.
        return Spec(field, "StateFor"_L1, u","_s, 2, Text);
    case Zip:
        // Five characters, and the Digits filter lets only Backspace and "0" to "9" through.
        return Spec(field, "ZipFor"_L1, u"Zip:"_s, 5, Digits);
    case Country:
        return Spec(field, "CountryFor"_L1, u"Country:"_s, WideLength, Text);
    case AreaCode: {
        // Three unfiltered characters, shown with "(" before and ")" after.
        TCustomerFieldSpec spec = Spec(field, "AreaCodeFor"_L1, u"Telephone:"_s, 3, None);
        spec.Prefix = u"("_s;
        spec.Suffix = u")"_s;
        return spec;
    }
    case Tel:
        return Spec(field, "TelFor"_L1, QString(), 25, None);
    case Fax:
        return Spec(field, "FaxFor"_L1, u"Fax:"_s, 25, None);
    case Email:
        // Email leaves the switch so the final return builds its spec; a value outside the enum
        // gets the e-mail spec as well.
        break;
    }
    return Spec(Email, "EmailFor"_L1, u"E-mail:"_s, WideLength, Text);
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

TCustomerFieldSpec CustomerFieldSpec(TCustomerField field, const TFeatureSwitches &switches)
{
    TCustomerFieldSpec spec = SeparateSpec(field);
    // With separate boxes enabled, every spec is the one from SeparateSpec, unchanged.
    if (!CityStateZipCombined(switches))
        return spec;
    if (field == City || field == State) {
        spec.Visible = false;
    } else if (field == Zip) {
        // Zip becomes the combined box: it gets CombinedCityCaption, the 45-character limit and
        // Text filter of Address instead of 5 and Digits, and it sits where "CityFor" would and is
        // as wide as "AddressFor".
        const TCustomerFieldSpec address = SeparateSpec(Address);
        spec.Caption = CustomerText::CombinedCityCaption;
        spec.MaxLength = address.MaxLength;
        spec.Filter = address.Filter;
        spec.PlaceOf = SeparateSpec(City).ObjectName;
        spec.WidthOf = address.ObjectName;
    }
    return spec;
}

std::vector<TCustomerFieldSpec> CustomerFieldSpecs(const TFeatureSwitches &switches)
{
    std::vector<TCustomerFieldSpec> specs;
    specs.reserve(Order.size());
    for (TCustomerField field : Order)
        specs.push_back(CustomerFieldSpec(field, switches));
    return specs;
}
