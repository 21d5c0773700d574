#pragma once

#include "engine/FeatureSwitches.h"
#include "project/ParameterDefinitions.h"
#include "workspace/model/StepFieldKeys.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <vector>

// The rows of step 2, top to bottom.
enum class TUtilityRow
{
    UtilityName,
    UtilityRate,
    AlternateRate,
    UtilityRebate,
    DemandCharge,
    DemandChargeUnit,
};

// How the window builds one step-2 row. Every row is built; a hidden one is kept hidden
// and the rows below move up (see Restack).
struct TUtilityRowLayout
{
    TUtilityRow Row = TUtilityRow::UtilityName;
    QLatin1StringView RowName;    // the row's panel
    QLatin1StringView ObjectName; // its edit or list
    QString Caption;
    // The lines of the description beside the row.
    QStringList Description;
    // The label that shows the currency symbol; empty when none.
    QLatin1StringView CurrencyLabel;
    // The parameter the edit shows (its limits, decimals and default); 0 for none.
    int ParameterId = 0;
    // 0: no limit of its own.
    int MaxLength = 0;
    TKeyFilterKind Filter = TKeyFilterKind::None;
    bool Visible = true;
};

std::vector<TUtilityRowLayout> UtilityRowLayouts(const TFeatureSwitches &switches);

// The "One-time" and "Yearly" radio buttons of the utility rebate row; hidden while its
// interval choice is switched off.
bool RebateIntervalVisible(const TFeatureSwitches &switches);

// Entries of KvaKw ("Demand Charges and Rebates are per:"); the index is the code.
inline constexpr int DemandChargeUnitKw = 0;
inline constexpr int DemandChargeUnitKva = 1;
QStringList DemandChargeUnitItems();

// Fixed texts of step 2.
namespace UtilityText {
inline constexpr QLatin1StringView OneTimeName{"Incentive01"};
inline constexpr QLatin1StringView YearlyName{"Incentive02"};
inline constexpr QLatin1StringView RestoreName{"bibStp2_Rstr"};
inline const QString TabCaption = QStringLiteral("Step 2. Utility Information");
inline const QString Heading = QStringLiteral("Utility Information");
inline const QString OneTime = QStringLiteral("One-time");
inline const QString Yearly = QStringLiteral("Yearly");
inline const QString RestoreCaption = QStringLiteral("Restore");
inline const QString RestoreHint = QStringLiteral("Restore default values for utility information");
} // namespace UtilityText
