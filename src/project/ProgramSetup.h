#pragma once

#include "engine/FeatureSwitches.h"
#include "project/MultEfficiencySettings.h"
#include "project/ProgramSetupControls.h"

#include <QAnyStringView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TNrxEnergyProjectAnalysis;
class TParameterTable;
class TProject;
class TReg;
struct TStagedFileSettings;
enum class TSettingKey : int;

// How TransferEfficiencyTable fills a table.
enum class TEfficiencyTransfer
{
    Defaults,   // the entries' default texts go into the curve and the entries
    Edits,      // the edit texts go into the curve and the entries
    Show,       // the entries and edits show the curve
    Parameters, // the entries' current values go into the curve
    Store,      // the settings store's values go into the curve and the entries
};

// Where StoreEfficiencyTable takes the texts it stores.
enum class TEfficiencySource
{
    Edits,
    Parameters,
};

// The logic of the program setup window: the state its controls hold, the loads from
// the settings store, the apply into the project analysis, the project and the store,
// the resets and the field events. While the project's own settings are active
// (ProjectSettingsActive) the values that belong to a project are never written to the
// store.
class TProgramSetup final : public QObject
{
    Q_OBJECT

public:
    TProgramSetup(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                  TParameterTable &parameters, TReg &store, QObject *parent = nullptr);
    TProgramSetup(const TProgramSetup &) = delete;
    TProgramSetup &operator=(const TProgramSetup &) = delete;

    // The check boxes, radio buttons and text edits of the window.
    TProgramSetupControls Controls;

    // The parameter-bound number edits (entries 11 and 38 to 91).
    QString EditText(int entry) const;
    void SetEditText(int entry, const QString &text);
    // The entry takes `value` and its edit shows it formatted.
    void ShowEntryValue(int entry, double value);
    // ShowEntryValue for the ten points of a kind's table (index 0 = point 1); the drive
    // kind takes the first value.
    void ShowEfficiencyTable(int kind,
                             const std::array<double, TMultEfficiencySettings::PointCount> &values);

    // Called when the main window opens the window: preferences and report texts, and
    // the project settings too unless the project's own settings are active.
    void RefreshFromStore();
    // At start-up, on closing a project and after a failed open: leaves the project's
    // settings and loads everything from the store.
    void ReloadAllFromStore();
    // "&Ok": takes every control into the program.
    bool ApplySettings();
    // "&Ok", before ApplySettings: when the unit system chosen is not the one in use, asks
    // whether the CO2 factors are to be converted to the chosen weight unit and, when the
    // user agrees, converts the four factor edits (1 lb = 0.45359237 kg). True when they
    // were converted.
    bool ConvertCo2FactorEdits();
    // An opened project file's settings become the project's own: each one the file holds
    // (and the run-time switches allow) goes into the controls and edits, and the whole is
    // applied as "&Ok" does, without a write to the store.
    void ApplyFileSettings(const TStagedFileSettings &settings);

    // The name of a method kind's table; empty for kinds above 6.
    QString MethodName(int kind) const;
    void TransferEfficiencyTable(int kind, TEfficiencyTransfer operation);
    void StoreEfficiencyTable(int kind, TEfficiencySource source);

    // A real of the store; text that is not a number (or reads as -1) is replaced by the
    // entry's default, which is written back unless the project's settings are active.
    double ReadRealSetting(QAnyStringView section, QAnyStringView name, int entry);
    // The built-in CO2 factor of entry 38..41 in the weight unit of `metric`.
    double DefaultCo2Factor(int entry, bool metric) const;
    // Writes of project settings: dropped while the project's own settings are active.
    void WriteBool(TSettingKey key, bool value);
    void WriteInteger(TSettingKey key, int value);
    void WriteString(TSettingKey key, const QString &value);
    // The same for an efficiency point, which has no key.
    void WriteString(QAnyStringView section, QAnyStringView name, const QString &value);

    // The three "&Reset" buttons.
    void ResetCarbonFootprint();
    void ResetCustomEfficiency();
    void ResetEfficiencySetup();

    // Leaving the carbon-factor edit of entry 38..41: clamped to the entry's limits (with
    // a beep when outside), shown formatted, and the project marked modified.
    void CarbonFactorExit(int entry);
    // The window lost the focus: the carbon-factor edits go into their entries.
    void Deactivate();

    // The life-cycle economics settings in use; the command line may override them for
    // one run without storing them.
    const TEconomicsSettings &Economics() const { return economics_; }
    void SetEconomics(const TEconomicsSettings &settings) { economics_ = settings.Clamped(); }

    // The company logo of the report, shared with the company logo window.
    QString LogoFileName() const { return logoFileName_; }
    void SetLogoFileName(const QString &fileName) { logoFileName_ = fileName; }
    // A logo accepted in the company logo window; ignored while custom logos are off.
    void TakeLogo(const QString &fileName);
    // "&Clear"; ignored while custom logos are off.
    void ClearLogo();

    // "Lbs" or "Kg", after the last UpdateWeightCaptions.
    QString WeightLabel() const { return weightLabel_; }
    // "HP" or "kW", as the project analysis works.
    QString PowerUnitText() const;
    // The items of the workspace's motor-power-rebate unit combo.
    QStringList MotorPowerRebateUnitItems() const;

    // Captions for the workspace; the last two announce theirs by the signals below.
    void UpdateCurrencyStrings();
    void UpdatePowerUnitCaptions();
    void UpdateWeightCaptions();

    TProject &Project() const { return project_; }
    TNrxEnergyProjectAnalysis &Analysis() const { return analysis_; }
    TParameterTable &Parameters() const { return parameters_; }
    TReg &Store() const { return store_; }
    // The input set the stored "Advanced inputs" setting asks for.
    TInputSet InputSet() const;

Q_SIGNALS:
    // The power unit captions changed (UpdatePowerUnitCaptions).
    void PowerUnitCaptionsChanged();
    // The weight unit caption changed (UpdateWeightCaptions).
    void WeightCaptionsChanged();
    // The workspace's flow-control choices 2 and 3 take these texts.
    void MethodNamesChanged(const QString &custom1, const QString &custom2);
    // "Advanced inputs" was turned on or off and stored.
    void InputSetChanged(TInputSet inputs);
    // The settings the program works with were loaded, applied or reset: the windows show
    // their captions, units and figures again.
    void SettingsChanged();

private:
    void LoadCarbonFootprint();
    void LoadCurrency();
    void LoadEconomics();
    void LoadEfficiencies();
    void LoadPreferences();
    void LoadPowerUnit();
    void LoadReportTexts();
    void LoadUnitSystem();

    void ApplyCarbonFootprint();
    void ApplyCurrency();
    void ApplyEconomics();
    void ApplyEfficiencies();
    void ApplyPreferences();
    void ApplyPowerUnit();
    void ApplyReportTexts();
    void ApplyUnitSystem();

    double TransferValue(const TMultEfficiencySettings &table, int point,
                         TEfficiencyTransfer operation);
    // ReadRealSetting with the default given as text for the store.
    double ReadRealSetting(QAnyStringView section, QAnyStringView name, const QString &defaultText);
    // The CO2 factors are in kilograms while the unit system in use is metric.
    bool Co2FactorsMetric() const;

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TParameterTable &parameters_;
    TReg &store_;
    QString logoFileName_;
    TEconomicsSettings economics_;
    QString weightLabel_ = QStringLiteral("Lbs");
};

// The process-wide program setup. Until start-up installs one bound to the windows'
// fields, a headless one over the active project and the project analysis is used.
TProgramSetup &ProgramSetup();
// Installs `setup` (not owned; it must outlive its use) and returns the one it replaces
// (nullptr for the built-in one). nullptr restores the built-in one.
TProgramSetup *SetProgramSetup(TProgramSetup *setup);

// Installs a program setup for the lifetime of a scope and restores the previous one.
class TProgramSetupScope
{
public:
    explicit TProgramSetupScope(TProgramSetup &setup);
    ~TProgramSetupScope();
    TProgramSetupScope(const TProgramSetupScope &) = delete;
    TProgramSetupScope &operator=(const TProgramSetupScope &) = delete;

private:
    TProgramSetup *previous_;
};

// The input set the "Advanced inputs" setting of `store` asks for.
TInputSet StoredInputSet(TReg &store);
