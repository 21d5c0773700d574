/*
 * Keeps the text and colour of every result label in a vector, and finds each label's slot by its
 * position in one combined name list. That list is Names(), then StaticHeadNames(), then
 * DemandSavingsNames(). Each list is built once, on first use, in a function-local static.
 * NameIndex maps each name to its position, and IndexOf returns -1 for any other name. Text,
 * Colour and Set fall back or refuse on -1, so an unknown name never touches the vector. Reset
 * sizes the vector to the full list, so every position from the index has an entry.
 */
#include "workspace/results/ResultTexts.h"

namespace {

// Appends prefix + n + suffix for each n from first to last inclusive, and nothing when first >
// last; e.g. "Net_Cash_Flow_Year", an empty suffix, 1 and 5 give Net_Cash_Flow_Year1 to
// Net_Cash_Flow_Year5.
void AddNumbered(QStringList &names, const QString &prefix, const QString &suffix, int first,
                 int last)
{
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n) + suffix;
}

// The order of this list fixes each label's slot in entries_, and the static head and demand
// savings names follow it.
QStringList BuildNames()
{
    QStringList names = {
        QStringLiteral("Co2LabelMain"),
        QStringLiteral("WeightLabelMain"),
        QStringLiteral("lblStp3_ProjMgmt_SystIden_Valu"),
        QStringLiteral("SystemIdLabel"),
        QStringLiteral("lblStp3_ProjMgmt_ApplType_Valu"),
        QStringLiteral("SystemType"),
        QStringLiteral("FlowType"),
        QStringLiteral("lblStp3_ProjMgmt_FlowType_Valu"),
        QStringLiteral("FlowControlLabel2"),
        QStringLiteral("CmLabel"),
        QStringLiteral("CmLabel2"),
        QStringLiteral("PaybackLabel02"),
        QStringLiteral("PaybackLabel023"),
        QStringLiteral("lblStp3_ProjMgmt_FlowMiniHead_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrPowr_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrVltg_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrFla_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrEffc_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_DrivMotrEffc_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_MotrRpm_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_NumbOfSyst_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_CataNumb_Valu"),
        QStringLiteral("lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"),
    };
    const QString prefix = QStringLiteral("lblStp3_ProjMgmt_");
    const QString value = QStringLiteral("_Valu");
    // Each of these four families adds ten names, e.g. lblStp3_ProjMgmt_UtilAltrRate1_Valu to
    // lblStp3_ProjMgmt_UtilAltrRate10_Valu.
    AddNumbered(names, prefix + QStringLiteral("UtilAltrRate"), value, 1, 10);
    AddNumbered(names, prefix + QStringLiteral("FlowPerc"), value, 1, 10);
    AddNumbered(names, prefix + QStringLiteral("FlowTime"), value, 1, 10);
    AddNumbered(names, prefix + QStringLiteral("FlowPercLabl"), value, 1, 10);
    names << QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear")
          << QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear_Valu")
          << QStringLiteral("lblStp3_ProjMgmt_DaysPerWeek_Valu")
          << QStringLiteral("lblStp3_ProjMgmt_WeekPerYear_Valu") << QStringLiteral("Opr_Hours")
          << QStringLiteral("Tot_Opr_Hours") << QStringLiteral("Present_Kw")
          << QStringLiteral("Tot_Present_Kw") << QStringLiteral("Kw_System")
          << QStringLiteral("Tot_Kw_System") << QStringLiteral("Kw_Saved")
          << QStringLiteral("Tot_Kw_Saved") << QStringLiteral("Tot_Present_Kw3")
          << QStringLiteral("Tot_Kw_System3") << QStringLiteral("Tot_Kw_Saved3")
          << QStringLiteral("Present_Co2") << QStringLiteral("Tot_Present_Co2")
          << QStringLiteral("Co2_System") << QStringLiteral("Tot_Co2_System")
          << QStringLiteral("Co2_Saved") << QStringLiteral("Tot_Co2_Saved")
          << QStringLiteral("Tot_Present_Co23") << QStringLiteral("Tot_Co2_System3")
          << QStringLiteral("Tot_Co2_Saved3") << QStringLiteral("Equipment_Cost")
          << QStringLiteral("lblStp3_ProjMgmt_DrivPric_Valu") << QStringLiteral("Install_Cost")
          << QStringLiteral("lblStp3_ProjMgmt_DrivInstCost_Valu")
          << QStringLiteral("lblStp3_ProjMgmt_MotrPric_Valu") << QStringLiteral("Util_Rebate")
          << QStringLiteral("lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu")
          << QStringLiteral("Energy_Saved") << QStringLiteral("Tot_Energy_Saved")
          << QStringLiteral("Tot_Single") << QStringLiteral("Tot_Multi")
          << QStringLiteral("Demand_Saved") << QStringLiteral("Tot_Demand_Saved")
          << QStringLiteral("Tot_Multi3") << QStringLiteral("Tot_Equipment_Cost")
          << QStringLiteral("Tot_Equipment_Cost_5Years") << QStringLiteral("Tot_Install_Cost")
          << QStringLiteral("Tot_Install_Cost_5Years") << QStringLiteral("Tot_Util_Rebate");
    // Starts at year 2 because year 1 of the rebates is the plain Tot_Util_Rebate listed just
    // above, as PaybackAnalysisTable uses it.
    AddNumbered(names, QStringLiteral("Tot_Util_Rebate_Year"), QString(), 2, 5);
    names << QStringLiteral("Tot_Util_Rebate_5Years");
    AddNumbered(names, QStringLiteral("Tot_Energy_Saved_Year"), QString(), 1, 5);
    names << QStringLiteral("Tot_Energy_Saved_After_5Years");
    AddNumbered(names, QStringLiteral("Net_Cash_Flow_Year"), QString(), 1, 5);
    names << QStringLiteral("Net_Cash_Flow_Total_5Year")
          << QStringLiteral("lblStp5_PaybPerYear_Expn_FlowCtrl_Year1")
          << QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1")
          << QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum")
          << QStringLiteral("Tot_Equipment_Cost3") << QStringLiteral("Tot_Install_Cost3")
          << QStringLiteral("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj")
          << QStringLiteral("Tot_Util_Rebate3") << QStringLiteral("Tot_Energy_Saved3")
          << QStringLiteral("Tot_Demand_Saved3")
          << QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu")
          << QStringLiteral("lblApplTypeAggr_TotlPowr_Valu");
    return names;
}

// Every label held: those of Names(), then those of StaticHeadNames() and of
// DemandSavingsNames().
const QStringList &AllNames()
{
    // A static head name's position is therefore Names().size() plus its place in
    // StaticHeadNames(), and the demand savings names come after those.
    static const QStringList names = TResultTexts::Names() + TResultTexts::StaticHeadNames() +
                                     TResultTexts::DemandSavingsNames();
    return names;
}

const QHash<QString, int> &NameIndex()
{
    // Built once on the first lookup. If a name were listed twice, insert would keep its later
    // position, so every lookup of that name reaches the same slot.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> built;
        const QStringList &names = AllNames();
        for (int i = 0; i < names.size(); ++i)
            built.insert(names.at(i), i);
        return built;
    }();
    return index;
}

int IndexOf(const QString &name)
{
    // -1 marks a name that is not a result label, and every caller tests for it with < 0.
    return NameIndex().value(name, -1);
}

} // namespace

// Without Reset, entries_ would be empty and any index from IndexOf would be out of range.
TResultTexts::TResultTexts()
{
    Reset();
}

const QStringList &TResultTexts::Names()
{
    static const QStringList names = BuildNames();
    return names;
}

const QStringList &TResultTexts::StaticHeadNames()
{
    static const QStringList names = {QString(StaticHeadLabel::SystemData),
                                      QString(StaticHeadLabel::Calculation),
                                      QString(StaticHeadLabel::Report)};
    return names;
}

const QStringList &TResultTexts::DemandSavingsNames()
{
    static const QStringList names = [] {
        QStringList built;
        AddNumbered(built, QStringLiteral("Tot_Demand_Saved_Year"), QString(), 1, 5);
        built << QStringLiteral("Tot_Demand_Saved_5Years");
        return built;
    }();
    return names;
}

bool TResultTexts::IsLabel(const QString &name)
{
    return IndexOf(name) >= 0;
}

QString TResultTexts::Text(const QString &name) const
{
    const int i = IndexOf(name);
    // A found index is below AllNames().size(), which Reset made the size of entries_.
    return i < 0 ? QString() : entries_[static_cast<std::size_t>(i)].text;
}

TResultColour TResultTexts::Colour(const QString &name) const
{
    const int i = IndexOf(name);
    // An unknown name reads as the window text colour, matching the default of a stored entry.
    return i < 0 ? TResultColour::WindowText : entries_[static_cast<std::size_t>(i)].colour;
}

bool TResultTexts::Set(const QString &name, const QString &text, TResultColour colour)
{
    const int i = IndexOf(name);
    if (i < 0)
        return false;
    // Replaces both text and colour, so a call without a colour sets the entry back to WindowText.
    entries_[static_cast<std::size_t>(i)] = {text, colour};
    return true;
}

void TResultTexts::Reset()
{
    // The {} value-initialises the colour to its first enumerator, WindowText; every slot, static
    // head and demand savings ones included, shows NotAvailableText.
    entries_.assign(static_cast<std::size_t>(AllNames().size()), {NotAvailableText, {}});
}
