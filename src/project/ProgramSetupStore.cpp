/*
 * Loads the program setup's settings from the per-user store into the project globals, the
 * analysis, the parameter table and the window's Controls, and applies Controls back to all of
 * these and to the store. Each public entry point opens the store's path key, runs the per-area
 * loads or applies, closes the key and emits SettingsChanged. RefreshFromStore leaves the carbon,
 * currency, efficiency, power-unit and unit-system areas alone while the project's own settings
 * are active. ReloadAllFromStore clears that flag and loads every area. ApplySettings compares a
 * snapshot of the watched project settings before and after, and marks the project modified only
 * when they differ.
 */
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

// Custom method titles are cut to this many characters both when loaded and when applied.
constexpr int TitleLength = 30;
constexpr int CarbonModeCount = 4;
// Both radio groups (carbon modes, currencies) have four buttons.
constexpr int ChoiceCount = 4;

// The CO2 factor of each carbon mode; the catalogue holds its store name and its
// parameter-table entry.
struct TCarbonFactor
{
    int mode;
    TSettingKey key;

    // Looks the catalogue entry up on every call, so callers hold only the key.
    const TSettingEntry &Stored() const { return Setting(key); }
    int Entry() const { return Stored().Entry; }
};

// The loops below go through the modes in this order, user-defined first; the analysis is
// addressed by the mode field, never by the array position.
constexpr std::array<TCarbonFactor, CarbonModeCount> CarbonFactors{{
    {3, TSettingKey::Co2FactorUserDefined},
    {0, TSettingKey::Co2FactorCoal},
    {1, TSettingKey::Co2FactorNaturalGas},
    {2, TSettingKey::Co2FactorOil},
}};

// Every efficiency table kind passes through each load and apply loop, six in all.
constexpr std::array TableKinds{MethodKind::Custom1,         MethodKind::Custom2,
                                MethodKind::InletVane,       MethodKind::OutletDamper,
                                MethodKind::ThrottlingValve, MethodKind::Drive};

using K = TSettingKey;

// Accepts only the indexes 0 to 3 of a four-button group; for example, a choice of -1 or 4 gives
// the fallback, and 2 stays 2.
int ChoiceOr(int choice, int fallback)
{
    return choice >= 0 && choice < ChoiceCount ? choice : fallback;
}

// Passes the text through NormalizeNumberText, so that default texts and texts written to the
// store share one number form.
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

// Snapshots the settings ApplySettings compares; the four CO2 factors are read by mode index 0 to
// 3.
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

// Runs the preference, economics and report loads always, and the project-owned areas only when no
// project's settings are active.
void TProgramSetup::RefreshFromStore()
{
    store_.OpenPathKey();
    LoadPreferences();
    LoadEconomics();
    LoadReportTexts();
    if (!project_.ProjectSettingsActive) {
        LoadCarbonFootprint();
        LoadCurrency();
        LoadEfficiencies();
        LoadPowerUnit();
        LoadUnitSystem();
    }
    store_.ClosePathKey();
    Q_EMIT SettingsChanged();
}

// Clears ProjectSettingsActive first, so that the store's values replace whatever the project's
// settings had set, in every area.
void TProgramSetup::ReloadAllFromStore()
{
    project_.ProjectSettingsActive = false;
    store_.OpenPathKey();
    LoadCarbonFootprint();
    LoadCurrency();
    LoadEfficiencies();
    LoadPreferences();
    LoadEconomics();
    LoadPowerUnit();
    LoadReportTexts();
    LoadUnitSystem();
    store_.ClosePathKey();
    Q_EMIT SettingsChanged();
}

// Always returns true.
bool TProgramSetup::ApplySettings()
{
    const TWatchedSettings before = Watched(project_, analysis_);
    store_.OpenPathKey();
    ApplyCarbonFootprint();
    ApplyCurrency();
    ApplyEfficiencies();
    ApplyPreferences();
    ApplyEconomics();
    ApplyPowerUnit();
    ApplyReportTexts();
    ApplyUnitSystem();
    store_.ClosePathKey();
    // A change in any watched value marks the project; MarkModified tells the listener only when
    // Modified was clear.
    if (!(Watched(project_, analysis_) == before))
        project_.MarkModified();
    Q_EMIT SettingsChanged();
    return true;
}

void TProgramSetup::LoadCarbonFootprint()
{
    // The stored factors are in the unit of the stored unit system, which loads later; a
    // factor never stored is the built-in one in that unit.
    const bool metric = store_.ReadBool(K::Metric);
    for (const TCarbonFactor &factor : CarbonFactors) {
        const TSettingEntry &stored = factor.Stored();
        // The built-in factor is formatted by the parameter table and normalized, so that it has
        // the same text form as what ApplyCarbonFootprint writes.
        const QString defaultText = Normalized(
            parameters_.FormatValue(stored.Entry, DefaultCo2Factor(stored.Entry, metric)));
        analysis_.SetCo2Factor(factor.mode,
                               ReadRealSetting(stored.Section, stored.Name, defaultText));
    }
    // Shows the factors only after every mode has been set from the store.
    for (const TCarbonFactor &factor : CarbonFactors)
        ShowEntryValue(factor.Entry(), analysis_.Co2Factor(factor.mode));
    // Cleared before the mode loads; a mode that the analysis reports outside 0 to 3 leaves no
    // carbon button checked.
    Controls.Carbon = TProgramSetupControls::NoChoice;
    analysis_.SetCarbonMode(store_.ReadInteger(K::CarbonMode));
    Controls.Carbon = ChoiceOr(analysis_.CarbonMode(), TProgramSetupControls::NoChoice);
    project_.Globals.CarbonFootprintTitle = store_.ReadString(K::CarbonFootprintTitle);
    Controls.CfpDes = project_.Globals.CarbonFootprintTitle;
}

void TProgramSetup::LoadCurrency()
{
    // The custom currency is cut to CustomCurrencyLength characters before reaching the globals
    // and the controls.
    project_.Globals.CustomCurrency =
        store_.ReadString(K::CustomCurrency).left(CustomCurrencyLength);
    Controls.CurrCustom = project_.Globals.CustomCurrency;
    Controls.Currency = TProgramSetupControls::NoChoice;
    project_.Globals.CurrencyMode = store_.ReadInteger(K::CurrencyMode);
    // Copied without a range check; ApplyCurrency later turns a value outside 0 to 3 into 1.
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
    globals.Custom1Selected = store_.ReadBool(K::Custom1Selected);
    globals.Custom2Selected = store_.ReadBool(K::Custom2Selected);
    globals.DamperSelected = store_.ReadBool(K::DamperSelected);
    globals.InletVaneSelected = store_.ReadBool(K::InletVaneSelected);
    globals.ValveSelected = store_.ReadBool(K::ValveSelected);
    Controls.Cust1Select = globals.Custom1Selected;
    Controls.Cust2Select = globals.Custom2Selected;
    Controls.DamperSelect = globals.DamperSelected;
    Controls.InletVaneSelect = globals.InletVaneSelected;
    Controls.ValveSelect = globals.ValveSelected;

    globals.Custom1Title = store_.ReadString(K::Custom1Title).left(TitleLength);
    globals.Custom2Title = store_.ReadString(K::Custom2Title).left(TitleLength);
    Controls.CustomTitle1 = globals.Custom1Title;
    Controls.CustomTitle2 = globals.Custom2Title;
}

void TProgramSetup::LoadPreferences()
{
    Controls.L1 = store_.ReadBool(K::WelcomeMessage);
    Controls.L2 = store_.ReadBool(K::IntroScreen);
    // With the feature disabled, L3 keeps its earlier value and the analysis's payback setting is
    // not touched.
    if (!IsDisabled(TFeature::CumulativePaybackChoice)) {
        Controls.L3 = store_.ReadBool(K::CumulativePayback);
        analysis_.SetCumulativePayback(Controls.L3);
    }
    Controls.L4 = store_.ReadBool(K::AutoPowerUnit);
    // The automatic power unit choice is kept in the project globals as well as in the controls.
    project_.Globals.AutoPowerUnit = Controls.L4;
    Controls.L50 = store_.ReadBool(K::UpdateCheck);
    Controls.AdvancedInputs = store_.ReadBool(K::AdvancedInputs);
}

void TProgramSetup::LoadEconomics()
{
    TEconomicsSettings stored;
    stored.Years = store_.ReadInteger(K::EconomicsYears);
    stored.DiscountRate = store_.ReadReal(K::EconomicsDiscountRate);
    stored.Escalation = store_.ReadReal(K::EconomicsEscalation);
    // Clamped values replace the stored ones, so the controls never show an out-of-range period or
    // rate read from the store.
    economics_ = stored.Clamped();
    Controls.Economics = economics_;
}

void TProgramSetup::LoadPowerUnit()
{
    analysis_.SetPowerUnitKw(store_.ReadBool(K::PowerUnitKw));
    Controls.Kw = analysis_.PowerUnitKw();
    UpdatePowerUnitCaptions();
}

void TProgramSetup::LoadReportTexts()
{
    Controls.PrBy = store_.ReadLines(K::PreparedBy);
    Controls.CompanyInfo = store_.ReadLines(K::CompanyInfo);
    // With the custom logo disabled, the logo file name and its control keep their earlier values.
    if (!IsDisabled(TFeature::CustomLogo)) {
        logoFileName_ = store_.ReadString(K::LogoFileName);
        Controls.LogoFileN = logoFileName_;
    }
}

void TProgramSetup::LoadUnitSystem()
{
    const bool metric = store_.ReadBool(K::Metric);
    // The unit system is kept as DimensionMode, 1 for metric and 0 for imperial.
    project_.Globals.DimensionMode = metric ? 1 : 0;
    Controls.Metric = metric;
    UpdateWeightCaptions();
}

void TProgramSetup::ApplyCarbonFootprint()
{
    for (const TCarbonFactor &factor : CarbonFactors) {
        // Three passes in order: each edit's text is parsed into the analysis with the current
        // factor, narrowed to float, passed to ParseFloat; then the table takes the analysis's
        // factors; then the store takes the normalized edit texts, not the parsed numbers.
        const auto current = static_cast<float>(analysis_.Co2Factor(factor.mode));
        analysis_.SetCo2Factor(factor.mode,
                               ParseFloat(EditText(factor.Entry()).toStdString(), 0, current));
    }
    for (const TCarbonFactor &factor : CarbonFactors)
        parameters_.SetValue(factor.Entry(), static_cast<float>(analysis_.Co2Factor(factor.mode)));
    for (const TCarbonFactor &factor : CarbonFactors)
        WriteString(factor.key, Normalized(EditText(factor.Entry())));

    // With no carbon button checked the mode falls back to 0, coal.
    const int mode = ChoiceOr(Controls.Carbon, 0);
    analysis_.SetCarbonMode(mode);
    WriteInteger(K::CarbonMode, mode);
    project_.Globals.CarbonFootprintTitle = Controls.CfpDes;
    WriteString(K::CarbonFootprintTitle, Controls.CfpDes);
}

void TProgramSetup::ApplyCurrency()
{
    project_.Globals.CustomCurrency = Controls.CurrCustom.left(CustomCurrencyLength);
    WriteString(K::CustomCurrency, project_.Globals.CustomCurrency);
    // With no currency button checked the mode falls back to 1, for which CurrencySymbol gives
    // "$".
    project_.Globals.CurrencyMode = ChoiceOr(Controls.Currency, 1);
    WriteInteger(K::CurrencyMode, project_.Globals.CurrencyMode);
    UpdateCurrencyStrings();
}

void TProgramSetup::ApplyEfficiencies()
{
    // The tables are taken from the edits before being written to the store from the edits.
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
    WriteBool(K::Custom1Selected, globals.Custom1Selected);
    WriteBool(K::Custom2Selected, globals.Custom2Selected);
    WriteBool(K::DamperSelected, globals.DamperSelected);
    WriteBool(K::InletVaneSelected, globals.InletVaneSelected);
    WriteBool(K::ValveSelected, globals.ValveSelected);

    // A 40-character title keeps its first 30 characters; the method-name signal is sent after the
    // globals hold the cut titles.
    globals.Custom1Title = Controls.CustomTitle1.left(TitleLength);
    globals.Custom2Title = Controls.CustomTitle2.left(TitleLength);
    WriteString(K::Custom1Title, globals.Custom1Title);
    WriteString(K::Custom2Title, globals.Custom2Title);
    Q_EMIT MethodNamesChanged(MethodName(MethodKind::Custom1), MethodName(MethodKind::Custom2));
}

void TProgramSetup::ApplyPreferences()
{
    store_.WriteBool(K::WelcomeMessage, Controls.L1);
    store_.WriteBool(K::IntroScreen, Controls.L2);
    project_.Globals.AutoPowerUnit = Controls.L4;
    store_.WriteBool(K::AutoPowerUnit, Controls.L4);
    if (!IsDisabled(TFeature::CumulativePaybackChoice)) {
        analysis_.SetCumulativePayback(Controls.L3);
        store_.WriteBool(K::CumulativePayback, Controls.L3);
    }
    store_.WriteBool(K::UpdateCheck, Controls.L50);
    // Read before being overwritten, so that InputSetChanged is sent only on a real change;
    // InputSet reads the store, so the signal carries the new set.
    const bool advancedBefore = store_.ReadBool(K::AdvancedInputs);
    store_.WriteBool(K::AdvancedInputs, Controls.AdvancedInputs);
    if (Controls.AdvancedInputs != advancedBefore)
        Q_EMIT InputSetChanged(InputSet());
}

TInputSet TProgramSetup::InputSet() const
{
    return StoredInputSet(store_);
}

// Reads the input set straight from the given store, so it serves callers that have no setup.
TInputSet StoredInputSet(TReg &store)
{
    return store.ReadBool(K::AdvancedInputs) ? TInputSet::Advanced : TInputSet::Basic;
}

void TProgramSetup::ApplyEconomics()
{
    // The clamped values go back into the controls, so the window shows what was stored.
    economics_ = Controls.Economics.Clamped();
    Controls.Economics = economics_;
    store_.WriteInteger(K::EconomicsYears, economics_.Years);
    store_.WriteReal(K::EconomicsDiscountRate, economics_.DiscountRate);
    store_.WriteReal(K::EconomicsEscalation, economics_.Escalation);
}

void TProgramSetup::ApplyPowerUnit()
{
    analysis_.SetPowerUnitKw(Controls.Kw);
    WriteBool(K::PowerUnitKw, Controls.Kw);
    UpdatePowerUnitCaptions();
}

void TProgramSetup::ApplyReportTexts()
{
    store_.WriteLines(K::PreparedBy, Controls.PrBy);
    store_.WriteLines(K::CompanyInfo, Controls.CompanyInfo);
    if (!IsDisabled(TFeature::CustomLogo)) {
        store_.WriteString(K::LogoFileName, Controls.LogoFileN);
        logoFileName_ = Controls.LogoFileN;
    }
}

void TProgramSetup::ApplyUnitSystem()
{
    // Metric sets DimensionMode to 1, imperial to 0, before the weight captions are updated.
    project_.Globals.DimensionMode = Controls.Metric ? 1 : 0;
    WriteBool(K::Metric, Controls.Metric);
    UpdateWeightCaptions();
}
