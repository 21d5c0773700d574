/*
 * Describes step 2's rows, top to bottom, as layout records that the window builds from: the name
 * text row, four numeric rows with parameters and currency labels, and the KW/KVA unit row. The
 * feature switches set each row's visibility by its panel name. They also decide whether the
 * rebate description mentions a yearly incentive. The unit list's entries are supplied in code
 * order.
 */
#include "workspace/utility/UtilityInfoFields.h"

#include "workspace/model/WorkspaceSwitchTable.h"

using namespace Qt::StringLiterals;

namespace {

const QString RebateDescription = u"Some utilities offer a one-time or yearly incentive for "
                                  u"customers that install a drive system."_s;
// Removing this from the rebate description while the interval buttons are hidden leaves "offer a
// one-time incentive for customers".
const QString RebateIntervalWords = u"or yearly "_s;

// Each numeric row filters keys as numbers and keeps MaxLength at 0, meaning no length limit of
// its own.
TUtilityRowLayout NumberRow(TUtilityRow row, QLatin1StringView rowName, QLatin1StringView field,
                            const QString &caption, const QStringList &description,
                            QLatin1StringView currency, int id)
{
    TUtilityRowLayout edit;
    edit.Row = row;
    edit.RowName = rowName;
    edit.ObjectName = field;
    edit.Caption = caption;
    edit.Description = description;
    edit.CurrencyLabel = currency;
    edit.ParameterId = id;
    edit.Filter = TKeyFilterKind::Number;
    return edit;
}

} // namespace

std::vector<TUtilityRowLayout> UtilityRowLayouts(const TFeatureSwitches &switches)
{
    TUtilityRowLayout name;
    name.Row = TUtilityRow::UtilityName;
    name.RowName = "pnlStp2_UtilName"_L1;
    name.ObjectName = "UtilityName"_L1;
    name.Caption = u"Utility:"_s;
    name.Description = {u"Name of the utility."_s};
    // Matches UtilityNameLength in the step, which cuts the stored name to the same 45 characters.
    name.MaxLength = 45;
    name.Filter = TKeyFilterKind::Text;

    QString rebate = RebateDescription;
    if (!RebateIntervalVisible(switches))
        rebate.remove(RebateIntervalWords);

    // The unit row has no parameter, currency label or key filter; its entries come from
    // DemandChargeUnitItems.
    TUtilityRowLayout unit;
    unit.Row = TUtilityRow::DemandChargeUnit;
    unit.RowName = SwitchedRow::Step2DemandChargeUnit;
    unit.ObjectName = "KvaKw"_L1;
    unit.Caption = u"Demand Charges and Rebates are per:"_s;

    // The vector's order is the screen order and follows TUtilityRow's declaration.
    std::vector<TUtilityRowLayout> rows{
        name,
        NumberRow(TUtilityRow::UtilityRate, "pnlStp2_UtilRate"_L1, "A104"_L1, u"Cost per kWh:"_s,
                  {u"Rate the utility company charges for your electricity."_s}, "Curr_01"_L1,
                  ParameterId::UtilityRate),
        NumberRow(TUtilityRow::AlternateRate, SwitchedRow::Step2AlternateRate, "A105"_L1,
                  u"Alternate Rate:"_s,
                  {u"Alternative rate, e.g, a \"night rate\", \"off-peak rate\", \"summer rate\", "
                   u"etc. "_s,
                   u"When the utility charges a different rate at certain times of the day or "
                   u"year."_s},
                  "Curr_02"_L1, ParameterId::UtilityAlternateRate),
        NumberRow(TUtilityRow::UtilityRebate, SwitchedRow::Step2UtilityRebate, "A107"_L1,
                  u"Utility Rebate:"_s, {rebate}, "Curr_04"_L1, ParameterId::IncentiveRebate),
        NumberRow(TUtilityRow::DemandCharge, SwitchedRow::Step2DemandCharge, "A106"_L1,
                  u"Demand Charge:"_s,
                  {u"In many industrial settings, the utility charges customers not only for the "
                   u"total amount of power used,"_s,
                   u"but also for the maximum demand. (Average maximum power drawn over the "
                   u"billing period). "_s},
                  "Curr_03"_L1, ParameterId::DemandCharge),
        unit,
    };
    // Visibility is set after every row is built, so a hidden row is only flagged. The fixed-name
    // rows are checked against the switches too.
    for (TUtilityRowLayout &row : rows)
        row.Visible = !IsControlHidden(row.RowName, switches);
    return rows;
}

bool RebateIntervalVisible(const TFeatureSwitches &switches)
{
    // The interval choice is keyed on the "One-time" button's name, the same as
    // UtilityText::OneTimeName.
    return !IsControlHidden("Incentive01"_L1, switches);
}

QStringList DemandChargeUnitItems()
{
    // Position is the code: index 0 is DemandChargeUnitKw and index 1 is DemandChargeUnitKva.
    return {u"KW"_s, u"KVA"_s};
}
