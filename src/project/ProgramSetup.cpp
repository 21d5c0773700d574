/*
 * Moves the program setup window's controls and number edits into the project analysis, the
 * parameter table and the settings store, and back again. Efficiency tables travel point by point
 * between default texts, edit texts, current values, the store and the analysis curves through
 * TransferEfficiencyTable, with TMultEfficiencySettings::ForKind naming each kind's entries. Every
 * write to the store goes through the Write* wrappers, which drop it while the project's own
 * settings are active. ApplyFileSettings sets that flag and opens a read-only store scope before
 * it calls ApplySettings. CO2 factor edits are read, clamped to their parameter limits with a
 * beep, and converted between lb and kg when the unit system changes.
 */
#include "project/ProgramSetup.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "project/Co2FactorUnits.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectFileStagedSettings.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "project/UserMessages.h"

namespace {

// Feature switches that the setup obeys.

QString Normalized(const QString &text)
{
    // Every text stored by StoreEfficiencyTable and ReadRealSetting passes through here, so the
    // store receives NormalizeNumberText's form rather than the text as the edit shows it.
    return QString::fromStdString(NormalizeNumberText(text.toStdString()));
}

// Edit texts are parsed with flags 0, while store texts are parsed with NumberFixed in
// ReadRealSetting. The caller's `fallback` is passed straight to ParseFloat.
float ParseLocal(const QString &text, float fallback)
{
    return ParseFloat(text.toStdString(), 0, fallback);
}

} // namespace

// Only references are held, so the project, analysis, table and store must outlive this object.
TProgramSetup::TProgramSetup(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                             TParameterTable &parameters, TReg &store, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), parameters_(parameters),
      store_(store)
{
}

QString TProgramSetup::EditText(int entry) const
{
    // A parameter without a bound field reads as an empty text here, and SetEditText drops the
    // write.
    const IParameterField *field = parameters_.Field(entry);
    return field ? field->Text() : QString();
}

void TProgramSetup::SetEditText(int entry, const QString &text)
{
    if (IParameterField *field = parameters_.Field(entry))
        field->SetText(text);
}

void TProgramSetup::ShowEntryValue(int entry, double value)
{
    // The value is set first because ShowValue formats the current value into the field.
    parameters_.SetValue(entry, static_cast<float>(value));
    parameters_.ShowValue(entry);
}

void TProgramSetup::ShowEfficiencyTable(
    int kind, const std::array<double, TMultEfficiencySettings::PointCount> &values)
{
    const TMultEfficiencySettings table = TMultEfficiencySettings::ForKind(kind, parameters_);
    // An invalid table for the kind makes the call do nothing.
    if (!table.IsValid())
        return;
    // The drive kind fills only its first entry from values[0]; every other kind fills all
    // PointCount points in order.
    if (kind == MethodKind::Drive) {
        ShowEntryValue(table.Entries[0], values[0]);
        return;
    }
    for (int i = 0; i < TMultEfficiencySettings::PointCount; ++i)
        ShowEntryValue(table.Entries[i], values[i]);
}

QString TProgramSetup::MethodName(int kind) const
{
    switch (kind) {
    case MethodKind::Custom1:
        // A custom title left empty, as an opened file without one leaves it, falls back to
        // "Custom 1" or "Custom 2".
        return Controls.CustomTitle1.isEmpty() ? QStringLiteral("Custom 1") : Controls.CustomTitle1;
    case MethodKind::Custom2:
        return Controls.CustomTitle2.isEmpty() ? QStringLiteral("Custom 2") : Controls.CustomTitle2;
    case MethodKind::InletVane:
        return QStringLiteral("Inlet Vane");
    case MethodKind::AcrossTheLine:
        return QStringLiteral("None (Across-the-Line)");
    case MethodKind::OutletDamper:
        return QStringLiteral("Outlet Damper");
    case MethodKind::ThrottlingValve:
        return QStringLiteral("Throttling Valve");
    case MethodKind::Drive:
        return QStringLiteral("Adjustable Frequency Drive");
    default:
        return QString();
    }
}

double TProgramSetup::TransferValue(const TMultEfficiencySettings &table, int point,
                                    TEfficiencyTransfer operation)
{
    // `point` counts from 1, so point 1 uses Entries[0] and DefaultTexts[0].
    const int entry = table.Entries[point - 1];
    switch (operation) {
    case TEfficiencyTransfer::Defaults: {
        const auto current =
            static_cast<float>(analysis_.CurveValue(table.Application, table.Method, point));
        // The curve's current value is the fallback, so a default text that cannot be read leaves
        // that point of the curve as it was.
        return ParseLocal(table.DefaultTexts[point - 1], current);
    }
    case TEfficiencyTransfer::Edits:
        // An edit that cannot be read puts 0 into the curve.
        return ParseLocal(EditText(entry), 0.0f);
    case TEfficiencyTransfer::Parameters:
        return parameters_.Value(entry);
    case TEfficiencyTransfer::Store:
        return ReadRealSetting(SettingSection::Efficiency, table.StoreName(point), entry);
    case TEfficiencyTransfer::Show:
        // Show is handled by the caller before it asks for a value, so 0 is never used for it.
        break;
    }
    return 0;
}

void TProgramSetup::TransferEfficiencyTable(int kind, TEfficiencyTransfer operation)
{
    const TMultEfficiencySettings table = TMultEfficiencySettings::ForKind(kind, parameters_);
    if (!table.IsValid())
        return;
    for (int point = 1; point <= TMultEfficiencySettings::PointCount; ++point) {
        const int entry = table.Entries[point - 1];
        // Show runs in the reverse direction: the curve fills the entries and edits, and nothing
        // is copied to other curves.
        if (operation == TEfficiencyTransfer::Show) {
            ShowEntryValue(entry, analysis_.CurveValue(table.Application, table.Method, point));
            continue;
        }
        const double value = TransferValue(table, point, operation);
        analysis_.SetCurveValue(table.Application, table.Method, value, point);
        // With Parameters the value came from the entry itself, so the entry is not set again.
        if (operation != TEfficiencyTransfer::Parameters)
            parameters_.SetValue(entry, static_cast<float>(value));
    }
    if (operation == TEfficiencyTransfer::Show)
        return;
    // Copying starts only after all points are set, so each target gets the complete curve; a 0 in
    // CopyTo marks an unused slot.
    for (int target : table.CopyTo) {
        if (target != 0)
            analysis_.CopyCurve(target, table.Application, table.Method);
    }
}

void TProgramSetup::StoreEfficiencyTable(int kind, TEfficiencySource source)
{
    const TMultEfficiencySettings table = TMultEfficiencySettings::ForKind(kind, parameters_);
    if (!table.IsValid())
        return;
    for (int point = 1; point <= TMultEfficiencySettings::PointCount; ++point) {
        const int entry = table.Entries[point - 1];
        // Edits stores the text as typed; Parameters stores the current value formatted with the
        // decimals DecimalsFor gives.
        const QString text = source == TEfficiencySource::Edits ? EditText(entry)
                                                                : parameters_.FormattedValue(entry);
        // Written through WriteString, so nothing is stored while the project's own settings are
        // active.
        WriteString(SettingSection::Efficiency, table.StoreName(point), Normalized(text));
    }
}

double TProgramSetup::ReadRealSetting(QAnyStringView section, QAnyStringView name, int entry)
{
    // The entry's default text is normalized so that the stored default has the same form as other
    // stored texts.
    return ReadRealSetting(section, name, Normalized(parameters_.DefaultText(entry)));
}

double TProgramSetup::ReadRealSetting(QAnyStringView section, QAnyStringView name,
                                      const QString &defaultText)
{
    const QString text = store_.ReadString(section, name, defaultText);
    // -1 works as the marker for unreadable text, so a stored value of exactly -1 is also replaced
    // by the default. For example, a stored "abc" with the default "0.95" writes "0.95" back and
    // returns 0.95.
    const float value = ParseFloat(text.toStdString(), NumberFixed, -1.0f);
    if (value != -1.0f)
        return value;
    // The write-back is dropped while project settings are active, and the default is still
    // returned.
    WriteString(section, name, defaultText);
    return ParseFloat(defaultText.toStdString(), NumberFixed, 0.0f);
}

void TProgramSetup::WriteBool(TSettingKey key, bool value)
{
    if (!project_.ProjectSettingsActive)
        store_.WriteBool(key, value);
}

void TProgramSetup::WriteInteger(TSettingKey key, int value)
{
    if (!project_.ProjectSettingsActive)
        store_.WriteInteger(key, value);
}

void TProgramSetup::WriteString(TSettingKey key, const QString &value)
{
    if (!project_.ProjectSettingsActive)
        store_.WriteString(key, value);
}

void TProgramSetup::WriteString(QAnyStringView section, QAnyStringView name, const QString &value)
{
    if (!project_.ProjectSettingsActive)
        store_.WriteString(section, name, value);
}

bool TProgramSetup::Co2FactorsMetric() const
{
    // DimensionMode 1 is the metric system, as UpdateWeightCaptions and ApplyFileSettings also
    // read it.
    return project_.Globals.DimensionMode == 1;
}

double TProgramSetup::DefaultCo2Factor(int entry, bool metric) const
{
    const double pounds = parameters_.Default(entry);
    // The table's default is taken as pounds and passed through Co2FactorLbToKg for metric.
    return metric ? Co2FactorLbToKg(pounds) : pounds;
}

bool TProgramSetup::ConvertCo2FactorEdits()
{
    const bool metric = Controls.Metric;
    // No conversion is needed when the chosen system is already the one in use, so the user is not
    // asked.
    if (metric == Co2FactorsMetric())
        return false;
    const QString question = metric
                                 ? QStringLiteral("Convert the CO2 factors from lb to kg per kWh?")
                                 : QStringLiteral("Convert the CO2 factors from kg to lb per kWh?");
    if (UserMessages().Ask(TMessageKind::Confirmation, question, TMessageButtons::YesNo,
                           TMessageAnswer::Yes) != TMessageAnswer::Yes)
        return false;
    bool clamped = false;
    // Only the edits change here; the entries keep their values until the edits are read back into
    // them.
    for (int entry : Co2FactorIds) {
        // What the edit shows is what "&Ok" would take, in the unit shown beside it.
        const float shown = ParseLocal(EditText(entry), parameters_.Value(entry));
        bool outside = false;
        // TRangeInputs{} keeps the plain limits, because the kW and per-unit adjustments concern
        // other parameters.
        const float converted = parameters_.ClampToRange(
            entry, static_cast<float>(Co2FactorInUnit(shown, metric)), TRangeInputs{}, outside);
        clamped = clamped || outside;
        SetEditText(entry, parameters_.FormatValue(entry, converted));
    }
    // A single beep covers every factor that was clamped.
    if (clamped)
        UserMessages().Beep();
    return true;
}

void TProgramSetup::ResetCarbonFootprint()
{
    const bool metric = Co2FactorsMetric();
    for (int entry : Co2FactorIds)
        SetEditText(entry, parameters_.FormatValue(entry, DefaultCo2Factor(entry, metric)));
}

void TProgramSetup::ResetCustomEfficiency()
{
    // Defaults sets the curves and the entries' values; the Show pass that follows puts those
    // values into the edits.
    for (int kind : {MethodKind::Custom1, MethodKind::Custom2})
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Defaults);
    for (int kind : {MethodKind::Custom1, MethodKind::Custom2})
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Show);
    Controls.Cust1Select = false;
    Controls.Cust2Select = false;
    project_.Globals.Custom1Selected = false;
    project_.Globals.Custom2Selected = false;
    Controls.CustomTitle1 = QStringLiteral("Custom 1");
    Controls.CustomTitle2 = QStringLiteral("Custom 2");
    project_.Globals.Custom1Title = Controls.CustomTitle1;
    project_.Globals.Custom2Title = Controls.CustomTitle2;
    // The workspace's flow-control choices take the restored names.
    Q_EMIT MethodNamesChanged(MethodName(MethodKind::Custom1), MethodName(MethodKind::Custom2));
    Q_EMIT SettingsChanged();
}

void TProgramSetup::ResetEfficiencySetup()
{
    constexpr std::array kinds{MethodKind::Drive, MethodKind::OutletDamper, MethodKind::InletVane,
                               MethodKind::ThrottlingValve};
    for (int kind : kinds)
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Defaults);
    for (int kind : kinds)
        TransferEfficiencyTable(kind, TEfficiencyTransfer::Show);
    Q_EMIT SettingsChanged();
}

void TProgramSetup::CarbonFactorExit(int entry)
{
    // Ids that are not CO2 factors are ignored.
    if (!IsCo2FactorId(entry))
        return;
    // Text that cannot be read becomes the built-in default, in the unit in use.
    const auto fallback = static_cast<float>(DefaultCo2Factor(entry, Co2FactorsMetric()));
    const float typed = ParseLocal(EditText(entry), fallback);
    bool clamped = false;
    const float value = parameters_.ClampToRange(entry, typed, TRangeInputs{}, clamped);
    if (clamped)
        UserMessages().Beep();
    // Unlike TParameterTable::CheckRange, this also sets the entry's value. The project is marked
    // modified even when the value is unchanged.
    ShowEntryValue(entry, value);
    project_.MarkModified();
}

void TProgramSetup::Deactivate()
{
    // Text that cannot be read stores 0.
    for (int entry : Co2FactorIds)
        parameters_.SetValue(entry, ParseLocal(EditText(entry), 0.0f));
}

void TProgramSetup::TakeLogo(const QString &fileName)
{
    if (IsDisabled(TFeature::CustomLogo))
        return;
    // The file name, the control and its hint are set together, so the logo window and the report
    // agree.
    logoFileName_ = fileName;
    Controls.LogoFileN = fileName;
    Controls.LogoFileNHint = fileName;
}

void TProgramSetup::ClearLogo()
{
    if (IsDisabled(TFeature::CustomLogo))
        return;
    logoFileName_.clear();
    Controls.LogoFileN.clear();
    Controls.LogoFileNHint.clear();
}

QString TProgramSetup::PowerUnitText() const
{
    return analysis_.PowerUnitKw() ? QStringLiteral("kW") : QStringLiteral("HP");
}

QStringList TProgramSetup::MotorPowerRebateUnitItems() const
{
    const QString symbol = project_.CurrencySymbol();
    QStringList items{symbol + QLatin1Char('/') + PowerUnitText()};
    // The "/system" item exists only while that feature is enabled; the per-power-unit item is
    // always first.
    if (!IsDisabled(TFeature::RebatePerSystem))
        items.append(symbol + QStringLiteral("/system"));
    return items;
}

void TProgramSetup::UpdateCurrencyStrings()
{
    project_.UpdateCurrencyStrings();
}

void TProgramSetup::UpdatePowerUnitCaptions()
{
    Q_EMIT PowerUnitCaptionsChanged();
}

void TProgramSetup::UpdateWeightCaptions()
{
    // The new label is set before the signal, so handlers read the new caption through
    // WeightLabel.
    weightLabel_ =
        project_.Globals.DimensionMode == 1 ? QStringLiteral("Kg") : QStringLiteral("Lbs");
    Q_EMIT WeightCaptionsChanged();
}

void TProgramSetup::ApplyFileSettings(const TStagedFileSettings &settings)
{
    // The power unit, the currency and the unit system are the program's before the rest
    // is applied, so that the apply compares against them when it decides whether the
    // project changed.
    if (settings.PowerUnitKw)
        analysis_.SetPowerUnitKw(*settings.PowerUnitKw);
    if (settings.CurrencyMode)
        project_.Globals.CurrencyMode = *settings.CurrencyMode;
    if (settings.DimensionMode)
        project_.Globals.DimensionMode = *settings.DimensionMode;
    if (settings.CustomCurrency)
        project_.Globals.CustomCurrency = *settings.CustomCurrency;

    // A table is shown only when the file holds it and its feature switch is not disabled.
    const auto showTable = [this, &settings](TEfficiencyTable table, int kind,
                                             TFeature featureSwitch) {
        const auto &values = settings.Efficiency[static_cast<std::size_t>(table)];
        if (values && !IsDisabled(featureSwitch))
            ShowEfficiencyTable(kind, *values);
    };
    showTable(TEfficiencyTable::Custom1, MethodKind::Custom1, TFeature::CustomControls);
    showTable(TEfficiencyTable::Custom2, MethodKind::Custom2, TFeature::CustomControls);
    showTable(TEfficiencyTable::InletVane, MethodKind::InletVane, TFeature::InletVane);
    showTable(TEfficiencyTable::OutletDamper, MethodKind::OutletDamper, TFeature::OutletDamper);
    showTable(TEfficiencyTable::ThrottlingValve, MethodKind::ThrottlingValve,
              TFeature::ThrottlingValve);
    if (settings.DriveEfficiency && !IsDisabled(TFeature::DriveEfficiency))
        ShowEntryValue(ParameterId::DriveEfficiency, *settings.DriveEfficiency);

    // The titles are assigned even when empty; MethodName then falls back to the default names.
    Controls.CustomTitle1 = settings.Custom1Title;
    Controls.CustomTitle2 = settings.Custom2Title;
    if (settings.Custom1Selected)
        Controls.Cust1Select = *settings.Custom1Selected;
    if (settings.Custom2Selected)
        Controls.Cust2Select = *settings.Custom2Selected;
    if (settings.PowerUnitKw)
        Controls.Kw = *settings.PowerUnitKw;
    // The control is metric only for DimensionMode 1; any other mode clears it.
    if (settings.DimensionMode)
        Controls.Metric = *settings.DimensionMode == 1;
    if (settings.CurrencyMode)
        Controls.Currency = *settings.CurrencyMode;
    if (settings.CustomCurrency)
        Controls.CurrCustom = *settings.CustomCurrency;
    if (settings.CarbonMode)
        Controls.Carbon = *settings.CarbonMode;
    if (settings.CarbonFootprintTitle)
        Controls.CfpDes = *settings.CarbonFootprintTitle;
    // The i-th factor of the file goes to the i-th CO2 id, and factors the file lacks keep their
    // current values.
    for (std::size_t i = 0; i < settings.Co2Factors.size(); ++i) {
        if (settings.Co2Factors[i])
            ShowEntryValue(Co2FactorIds[i], *settings.Co2Factors[i]);
    }

    // The file's settings belong to the project: the store must keep the user's defaults,
    // and the preferences that the apply writes besides are the store's own already.
    project_.ProjectSettingsActive = true;
    // The scope covers only ApplySettings. ProjectSettingsActive stays true afterwards, so later
    // project-setting writes are still dropped.
    const TReadOnlyStoreScope readOnly(store_);
    ApplySettings();
}
