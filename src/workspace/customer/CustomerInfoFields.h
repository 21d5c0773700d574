#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/model/StepFieldKeys.h"

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <vector>

// The thirteen edits of step 1, in the order of the page.
enum class TCustomerField
{
    ProjectName,
    Contact,
    Title,
    Company,
    Address,
    City,
    State,
    Zip,
    Country,
    AreaCode,
    Tel,
    Fax,
    Email,
};

inline constexpr int CustomerFieldCount = 13;

// Every step-1 edit in page order.
const std::array<TCustomerField, CustomerFieldCount> &CustomerFields();

// How the window builds one step-1 edit: its label, the texts around it, its maximum
// length and key filter. A hidden edit is built all the same and kept hidden.
struct TCustomerEdit
{
    TCustomerField Field = TCustomerField::ProjectName;
    QLatin1StringView ObjectName;
    QString Caption; // the label before the edit; empty when none
    QString Prefix;  // a text right before the edit ("(")
    QString Suffix;  // a text right after the edit (")")
    int MaxLength = 0;
    TKeyFilterKind Filter = TKeyFilterKind::Text;
    bool Visible = true;
    // The edit takes the place (left edge) of this edit and the width of the second one;
    // empty when it keeps its own.
    QLatin1StringView PlaceOf;
    QLatin1StringView WidthOf;
};

// The city row has two layouts. With separate inputs: "City, State:" CityFor ","
// StateFor "Zip:" ZipFor. Combined (switch SeparateCityStateZip disabled, as at run
// time): one edit "City / State / Zip:", which is ZipFor moved to CityFor's place with
// AddressFor's width, maximum length and text filter; the whole text is kept as the zip.
bool CityStateZipCombined(const TFeatureSwitches &switches);

// The edit of every step-1 edit, in page order, for this switch set.
std::vector<TCustomerEdit> CustomerEdits(const TFeatureSwitches &switches);
TCustomerEdit CustomerEdit(TCustomerField field, const TFeatureSwitches &switches);

// Fixed texts of step 1 and the names of its other controls.
namespace CustomerText {
inline constexpr QLatin1StringView HeadingName{"lblStp1_Titl"};
inline constexpr QLatin1StringView EditContactName{"BitBtn10"};
inline constexpr QLatin1StringView ClearName{"ClearInfo"};
// The hidden memo that holds the customer address block.
inline constexpr QLatin1StringView AddressBlockName{"PrepForMemo"};
inline const QString Instructions = QStringLiteral(
    "Please enter customer information on the left hand side of this screen. This information "
    "will be displayed together with the estimation results on the final report.");
inline const QString EditContactCaption = QStringLiteral("Edit contact information");
inline const QString EditContactHint = QStringLiteral("Edit \"Prepared by\" information");
inline const QString ClearCaption = QStringLiteral("Clear");
inline const QString ClearHint = QStringLiteral("Clear project and customer information");
inline const QString CombinedCityCaption = QStringLiteral("City / State / Zip:");
} // namespace CustomerText
