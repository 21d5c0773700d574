#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"

#include <array>

// The loads from the settings store and the apply of the window's state.

namespace {

constexpr int TitleLength = 30;
constexpr int CustomCurrencyLength = 3;
constexpr int CarbonModeCount = 4;
// Both radio groups (carbon modes, currencies) have four buttons.
constexpr int ChoiceCount = 4;

// The CO2 factor of each carbon mode: its store name and parameter-table entry.
struct TCarbonFactor
{
    int mode;
    QLatin1StringView name;
    int entry;
};

constexpr std::array<TCarbonFactor, CarbonModeCount> CarbonFactors{{
    {3, QLatin1StringView("CBFPCONV"), ParameterId::Co2FactorUserDefined},
    {0, QLatin1StringView("CBFPCONV1"), ParameterId::Co2FactorCoal},
    {1, QLatin1StringView("CBFPCONV2"), ParameterId::Co2FactorNaturalGas},
    {2, QLatin1StringView("CBFPCONV3"), ParameterId::Co2FactorOil},
}};

constexpr std::array TableKinds{MethodKind::Custom1,         MethodKind::Custom2,
                                MethodKind::InletVane,       MethodKind::OutletDamper,
                                MethodKind::ThrottlingValve, MethodKind::Drive};

using namespace SettingSection;

int ChoiceOr(int choice, int fallback)
{
    return choice >= 0 && choice < ChoiceCount ? choice : fallback;
}

QString Normalized(const QString &text)
{
    return QString::fromStdString(NormalizeNumberText(text.toStdString()));
}

// The project settings whose change makes the project modified.
struct TWatchedSettings
{
    int carbonMode = 0;
    std::array<double, CarbonModeCount> co2Factors{};
    QString currencySymbol;
    QString carbonFootprintTitle;
    QString customCurrency;
    int dimensionMode = 0;
    bool powerUnitKw = false;

    bool operator==(const TWatchedSettings &) const = default;
};

TWatchedSettings Watched(const TProject &project, const TNrxEnergyProjectAnalysis &analysis)
{
    TWatchedSettings watched;
    watched.carbonMode = analysis.CarbonMode();
    for (int mode = 0; mode < CarbonModeCount; ++mode)
        watched.co2Factors[mode] = analysis.Co2Factor(mode);
    watched.currencySymbol = project.CurrencySymbol();
    watched.carbonFootprintTitle = project.Globals.CarbonFootprintTitle;
    watched.customCurrency = project.Globals.CustomCurrency;
    watched.dimensionMode = project.Globals.DimensionMode;
    watched.powerUnitKw = analysis.PowerUnitKw();
    return watched;
}

} // namespace

void TProgramSetup::RefreshFromStore()
{
    store_.OpenPathKey();
    LoadPreferences();
    LoadReportTexts();
    if (!project_.ProjectSettingsActive) {
        LoadCarbonFootprint();
        LoadCurrency();
        LoadEfficiencies();
        LoadPowerUnit();
        LoadUnitSystem();
    }
    store_.ClosePathKey();
}

void TProgramSetup::ReloadAllFromStore()
{
    project_.ProjectSettingsActive = false;
    store_.OpenPathKey();
    LoadCarbonFootprint();
    LoadCurrency();
    LoadEfficiencies();
    LoadPreferences();
    LoadPowerUnit();
    LoadReportTexts();
    LoadUnitSystem();
    store_.ClosePathKey();
}

bool TProgramSetup::ApplySettings()
{
    const TWatchedSettings before = Watched(project_, analysis_);
    store_.OpenPathKey();
    ApplyCarbonFootprint();
    ApplyCurrency();
    ApplyEfficiencies();
    ApplyPreferences();
    ApplyPowerUnit();
    ApplyReportTexts();
    ApplyUnitSystem();
    store_.ClosePathKey();
    if (!(Watched(project_, analysis_) == before))
        project_.MarkModified();
    return true;
}

void TProgramSetup::LoadCarbonFootprint()
{
    for (const TCarbonFactor &factor : CarbonFactors)
        analysis_.SetCo2Factor(factor.mode, ReadRealSetting(Carbon, factor.name, factor.entry));
    for (const TCarbonFactor &factor : CarbonFactors)
        ShowEntryValue(factor.entry, analysis_.Co2Factor(factor.mode));
    Controls.Carbon = TProgramSetupControls::NoChoice;
    analysis_.SetCarbonMode(ReadIntSetting(Carbon, "CFP", 0, 3, 0));
    Controls.Carbon = ChoiceOr(analysis_.CarbonMode(), TProgramSetupControls::NoChoice);
    project_.Globals.CarbonFootprintTitle = store_.ReadString(Carbon, "CFPDES", QString());
    Controls.CfpDes = project_.Globals.CarbonFootprintTitle;
}

void TProgramSetup::LoadCurrency()
{
    project_.Globals.CustomCurrency =
        store_.ReadString(Program, "CC", QStringLiteral("-")).left(CustomCurrencyLength);
    Controls.CurrCustom = project_.Globals.CustomCurrency;
    Controls.Currency = TProgramSetupControls::NoChoice;
    project_.Globals.CurrencyMode = ReadIntSetting(Program, "CS", 1, 3, 0);
    Controls.Currency = project_.Globals.CurrencyMode;
    UpdateCurrencyStrings();
}

void TProgramSetup::LoadEfficiencies()
{
    for (int kind : TableKinds)
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Store);
    for (int kind : TableKinds)
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Show);

    TProjectGlobals &globals = project_.Globals;
    globals.Custom1Selected = store_.ReadBool(Efficiency, "CUSTOM1", false);
    globals.Custom2Selected = store_.ReadBool(Efficiency, "CUSTOM2", false);
    globals.DamperSelected = store_.ReadBool(Efficiency, "DAMPER", true);
    globals.InletVaneSelected = store_.ReadBool(Efficiency, "INLETVANE", true);
    globals.ValveSelected = store_.ReadBool(Efficiency, "VALVE", true);
    Controls.Cust1Select = globals.Custom1Selected;
    Controls.Cust2Select = globals.Custom2Selected;
    Controls.DamperSelect = globals.DamperSelected;
    Controls.InletVaneSelect = globals.InletVaneSelected;
    Controls.ValveSelect = globals.ValveSelected;

    globals.Custom1Title =
        store_.ReadString(Efficiency, "CUSTOM1TITLE", QStringLiteral("Custom 1")).left(TitleLength);
    globals.Custom2Title =
        store_.ReadString(Efficiency, "CUSTOM2TITLE", QStringLiteral("Custom 2")).left(TitleLength);
    Controls.CustomTitle1 = globals.Custom1Title;
    Controls.CustomTitle2 = globals.Custom2Title;
}

void TProgramSetup::LoadPreferences()
{
    Controls.L1 = store_.ReadBool(Program, "L1", true);
    Controls.L2 = store_.ReadBool(Program, "L2", true);
    if (!IsDisabled(TFeature::CumulativePaybackChoice)) {
        Controls.L3 = store_.ReadBool(Program, "L3", true);
        analysis_.SetCumulativePayback(Controls.L3);
    }
    Controls.L4 = store_.ReadBool(Program, "L4", false);
    project_.Globals.AutoPowerUnit = Controls.L4;
    Controls.L50 = store_.ReadBool(Program, "L50", false);
}

void TProgramSetup::LoadPowerUnit()
{
    analysis_.SetPowerUnitKw(store_.ReadBool(Program, "PS", false));
    Controls.Kw = analysis_.PowerUnitKw();
    UpdatePowerUnitCaptions();
}

void TProgramSetup::LoadReportTexts()
{
    Controls.PrBy = store_.ReadLines(User, "PREP", QString());
    Controls.CompanyInfo = store_.ReadLines(User, "CPINFO", QString());
    if (!IsDisabled(TFeature::CustomLogo)) {
        logoFileName_ = store_.ReadString(CustomReport, "LOGOFN", QString());
        Controls.LogoFileN = logoFileName_;
    }
}

void TProgramSetup::LoadUnitSystem()
{
    const bool metric = store_.ReadBool(Program, "DS", false);
    project_.Globals.DimensionMode = metric ? 1 : 0;
    Controls.Metric = metric;
    UpdateWeightCaptions();
}

void TProgramSetup::ApplyCarbonFootprint()
{
    for (const TCarbonFactor &factor : CarbonFactors) {
        const auto current = static_cast<float>(analysis_.Co2Factor(factor.mode));
        analysis_.SetCo2Factor(factor.mode,
                               ParseFloat(EditText(factor.entry).toStdString(), 0, current));
    }
    for (const TCarbonFactor &factor : CarbonFactors)
        parameters_.SetValue(factor.entry, static_cast<float>(analysis_.Co2Factor(factor.mode)));
    for (const TCarbonFactor &factor : CarbonFactors)
        WriteString(Carbon, factor.name, Normalized(EditText(factor.entry)));

    const int mode = ChoiceOr(Controls.Carbon, 0);
    analysis_.SetCarbonMode(mode);
    WriteInteger(Carbon, "CFP", mode);
    project_.Globals.CarbonFootprintTitle = Controls.CfpDes;
    WriteString(Carbon, "CFPDES", Controls.CfpDes);
}

void TProgramSetup::ApplyCurrency()
{
    project_.Globals.CustomCurrency = Controls.CurrCustom.left(CustomCurrencyLength);
    WriteString(Program, "CC", project_.Globals.CustomCurrency);
    project_.Globals.CurrencyMode = ChoiceOr(Controls.Currency, 1);
    WriteInteger(Program, "CS", project_.Globals.CurrencyMode);
    UpdateCurrencyStrings();
}

void TProgramSetup::ApplyEfficiencies()
{
    for (int kind : TableKinds)
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Edits);
    for (int kind : TableKinds)
        StoreEfficiencyTable(kind, TEfficiencySource::Edits);

    TProjectGlobals &globals = project_.Globals;
    globals.Custom1Selected = Controls.Cust1Select;
    globals.Custom2Selected = Controls.Cust2Select;
    globals.DamperSelected = Controls.DamperSelect;
    globals.InletVaneSelected = Controls.InletVaneSelect;
    globals.ValveSelected = Controls.ValveSelect;
    WriteBool(Efficiency, "CUSTOM1", globals.Custom1Selected);
    WriteBool(Efficiency, "CUSTOM2", globals.Custom2Selected);
    WriteBool(Efficiency, "DAMPER", globals.DamperSelected);
    WriteBool(Efficiency, "INLETVANE", globals.InletVaneSelected);
    WriteBool(Efficiency, "VALVE", globals.ValveSelected);

    globals.Custom1Title = Controls.CustomTitle1.left(TitleLength);
    globals.Custom2Title = Controls.CustomTitle2.left(TitleLength);
    WriteString(Efficiency, "CUSTOM1TITLE", globals.Custom1Title);
    WriteString(Efficiency, "CUSTOM2TITLE", globals.Custom2Title);
    Q_EMIT MethodNamesChanged(MethodName(MethodKind::Custom1), MethodName(MethodKind::Custom2));
}

void TProgramSetup::ApplyPreferences()
{
    store_.WriteBool(Program, "L1", Controls.L1);
    store_.WriteBool(Program, "L2", Controls.L2);
    project_.Globals.AutoPowerUnit = Controls.L4;
    store_.WriteBool(Program, "L4", Controls.L4);
    if (!IsDisabled(TFeature::CumulativePaybackChoice)) {
        analysis_.SetCumulativePayback(Controls.L3);
        store_.WriteBool(Program, "L3", Controls.L3);
    }
    store_.WriteBool(Program, "L50", Controls.L50);
}

void TProgramSetup::ApplyPowerUnit()
{
    analysis_.SetPowerUnitKw(Controls.Kw);
    WriteBool(Program, "PS", Controls.Kw);
    UpdatePowerUnitCaptions();
}

void TProgramSetup::ApplyReportTexts()
{
    store_.WriteLines(User, "PREP", Controls.PrBy);
    store_.WriteLines(User, "CPINFO", Controls.CompanyInfo);
    if (!IsDisabled(TFeature::CustomLogo)) {
        store_.WriteString(CustomReport, "LOGOFN", Controls.LogoFileN);
        logoFileName_ = Controls.LogoFileN;
    }
}

void TProgramSetup::ApplyUnitSystem()
{
    project_.Globals.DimensionMode = Controls.Metric ? 1 : 0;
    WriteBool(Program, "DS", Controls.Metric);
    UpdateWeightCaptions();
}
