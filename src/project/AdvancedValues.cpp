/*
 * Works out which inputs would be lost when a project is saved and reread under the current
 * switches, and words the dialogs and warnings about it. A value counts as lost when its key is
 * skipped now but kept by the advanced set, and it differs from what skipping leaves, compared as
 * the file would write it or as the reader would store it. ValuesDroppedOnSave checks the
 * project's own values and each system record. SkippedValueMatters checks one value read from a
 * file by storing it into a shared trial record. The resulting key lists feed TAdvancedValuesLoss
 * and the message builders.
 */
#include "project/AdvancedValues.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectFileKeyValues.h"
#include "project/ProjectFileText.h"
#include "project/ProjectInfo.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

constexpr int Points = TNrxEnergySystem::PointCount;

// A record the reader's way of storing a skipped value is tried on.
TNrxEnergySystem &TrialRecord()
{
    // One record is made on the first call and reused; its single caller sets its defaults before
    // each use, so nothing carries over between calls.
    static const std::unique_ptr<TNrxEnergySystem> record = [] {
        bool created = false;
        return std::make_unique<TNrxEnergySystem>(created);
    }();
    return *record;
}

// Amounts count as the file holds them.
bool AmountMatters(const TItemKeyInfo &info, float value, float skipped,
                   const TParameterTable &parameters)
{
    // The record's setters refuse a negative amount, so reading it gives the default too.
    if (value < 0)
        return false;
    // Amounts are compared as the file would write them, so values that print alike count as
    // equal. A value matters only when it differs both from what skipping leaves and from the
    // parameter default.
    const QString written = FileAmountText(value, info.Entry, parameters);
    return written != FileAmountText(skipped, info.Entry, parameters) &&
           written != FileAmountText(static_cast<float>(parameters.Default(info.Entry)), info.Entry,
                                     parameters);
}

// The value of a key of the project alone that skipping leaves: the staging record's.
float SkippedProjectValue(TItemKey key)
{
    // URI's skipped value is the interval of a default-constructed TLoadedProjectInfo; every other
    // project key is left at 0.
    return key == TItemKey::URI ? TLoadedProjectInfo{}.IncentiveRebateInterval : 0.0f;
}

bool FieldValueMatters(const TItemKeyInfo &info, const TNrxEnergySystem &system,
                       float motorEfficiency, const TParameterTable &parameters)
{
    // A field matters when it differs from DefaultItemRecord. Amounts go through AmountMatters at
    // point 0 only. Other fields are checked at point 0, or at points 1 to PointCount for
    // per-point fields, and the check stops at the first difference.
    const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
    const TNrxEnergySystem &defaults = DefaultItemRecord();
    if (field.Kind == TSystemFieldKind::Amount) {
        const float value = field.Amount(system, 0);
        // 0 means "as the motor": equal to the motor's, the value changes nothing.
        if (info.Key == TItemKey::DME &&
            FileAmountText(value, info.Entry, parameters) ==
                FileAmountText(motorEfficiency, info.Entry, parameters))
            return false;
        return AmountMatters(info, value, field.Amount(defaults, 0), parameters);
    }
    const int first = field.PerPoint ? 1 : 0;
    const int last = field.PerPoint ? Points : 0;
    for (int point = first; point <= last; ++point) {
        if (field.Kind == TSystemFieldKind::Text) {
            // Labels come back upper-cased whatever the set.
            const QString text = QString::fromStdString(field.Text(system, point));
            if (text.compare(QString::fromStdString(field.Text(defaults, point)),
                             Qt::CaseInsensitive) != 0)
                return true;
        } else if (field.Integer(system, point) != field.Integer(defaults, point)) {
            return true;
        }
    }
    return false;
}

// `value` stored into `record` as the reader stores a key's value; false when the reader
// would not take it at all.
bool StoreAsRead(const TItemKeyInfo &info, const QString &value, TNrxEnergySystem &record)
{
    const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
    // Each format is parsed as the reader parses it; an empty number is refused, while a text is
    // stored even when empty.
    switch (info.Format) {
    case TItemKeyFormat::Text:
        field.SetText(record, 0, value.toStdString());
        return true;
    case TItemKeyFormat::Integer:
    case TItemKeyFormat::Flag:
        if (value.isEmpty())
            return false;
        field.SetInteger(record, 0, ParseFileInteger(value));
        return true;
    case TItemKeyFormat::Real: {
        if (value.isEmpty())
            return false;
        float number = 0;
        ParseFileReal(value, number);
        field.SetAmount(record, 0, number);
        return true;
    }
    default:
        break;
    }
    // Formats not handled above go to the list-key store, and its answer is returned.
    return StoreListKeyValue(info, value, record);
}

bool ProjectValueMatters(const TItemKeyInfo &info, const TProject &project,
                         const TNrxEnergyProjectAnalysis &analysis,
                         const TParameterTable &parameters)
{
    const float skipped = SkippedProjectValue(info.Key);
    // Only these four project keys are compared; any other gives false.
    switch (info.Key) {
    case TItemKey::ART:
        return AmountMatters(info, project.Utility.UtilityAlternateRate, skipped, parameters);
    case TItemKey::DCH:
        return AmountMatters(info, project.Utility.DemandCharge, skipped, parameters);
    case TItemKey::URB:
        return AmountMatters(info, analysis.IncentiveRebate(), skipped, parameters);
    case TItemKey::URI:
        // Written "1" for one-time, "0" for any other interval.
        return (analysis.IncentiveRebateInterval() != 0 ? 1.0f : 0.0f) != skipped;
    default:
        return false;
    }
}

// A system the reader refuses for its application under the process-wide switches.
bool ApplicationRefused(const TNrxEnergySystem &system, const TParameterTable &parameters)
{
    // Runs the ATP key's acceptance check on the system's application number as text, the form the
    // reader sees it in.
    return !ItemKeyValueAccepted(ItemKeyInfo(TItemKey::ATP),
                                 QString::number(system.ApplicationType()), parameters);
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

const QString AdvancedInputs = Quoted(QStringLiteral("Advanced inputs"));
const QString WhereToTurnOn = QStringLiteral("(Program Setup, Preferences)");

} // namespace

void AddItemKey(TItemKeyList &keys, TItemKey key)
{
    // Binary insertion keeps the list sorted and free of duplicates, provided it was sorted
    // before.
    const auto place = std::lower_bound(keys.begin(), keys.end(), key);
    if (place == keys.end() || *place != key)
        keys.insert(place, key);
}

bool KeptByAdvancedInputs(TItemKey key)
{
    // The advanced switch set is built once and kept for the rest of the program.
    static const TFeatureSwitches advanced = TFeatureSwitches::RunTime(TInputSet::Advanced);
    return !IsItemKeySkipped(ItemKeyInfo(key), advanced);
}

bool SkippedValueMatters(const TItemKeyInfo &info, const QString &value,
                         const TNrxEnergySystem &record, const TParameterTable &parameters)
{
    // Keys with no record field belong to the project alone.
    if (!info.Field) {
        if (value.isEmpty())
            return false;
        if (info.Format == TItemKeyFormat::Real) {
            // Real keys are compared as file-written amounts, in the same way as the project's own
            // values.
            float number = 0;
            ParseFileReal(value, number);
            return AmountMatters(info, number, SkippedProjectValue(info.Key), parameters);
        }
        // The interval reads as one-time for 1 and as yearly for anything else.
        return (ParseFileInteger(value) == 1 ? 1.0f : 0.0f) != SkippedProjectValue(info.Key);
    }
    TNrxEnergySystem &trial = TrialRecord();
    // The reset leaves this value as the only difference from the defaults; DME is then judged
    // against the given record's motor efficiency, not the trial's.
    trial.SetDefaults();
    return StoreAsRead(info, value, trial) &&
           FieldValueMatters(info, trial, record.MotorEfficiency(), parameters);
}

TItemKeyList ValuesDroppedOnSave(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                                 const TParameterTable &parameters)
{
    TItemKeyList dropped;
    // ATP goes in once if any system's application would be refused; one such system is enough, so
    // the scan stops there.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        const TNrxEnergySystem *system = analysis.System(slot);
        if (system != nullptr && ApplicationRefused(*system, parameters)) {
            AddItemKey(dropped, TItemKey::ATP);
            break;
        }
    }
    for (const TItemKeyInfo &info : ItemKeys()) {
        // Only keys that the current switches skip on reading but the advanced set keeps can be
        // lost.
        if (!IsItemKeySkipped(info) || !KeptByAdvancedInputs(info.Key))
            continue;
        bool matters = info.Scope == TItemKeyScope::Project &&
                       ProjectValueMatters(info, project, analysis, parameters);
        // Systems are checked only for keys tied to a record field, and only until one system's
        // value matters; empty slots are passed over.
        for (int slot = 1; !matters && info.Field && slot <= analysis.SystemCount(); ++slot) {
            const TNrxEnergySystem *system = analysis.System(slot);
            // Each system's own motor efficiency is passed, so a DME equal to it counts as
            // unchanged.
            matters = system != nullptr &&
                      FieldValueMatters(info, *system, system->MotorEfficiency(), parameters);
        }
        if (matters)
            AddItemKey(dropped, info.Key);
    }
    return dropped;
}

bool TAdvancedValuesLoss::Unsavable() const
{
    // ATP in the project's list marks a system the reader would refuse, so the saved file could
    // not be opened.
    return std::find(Project.begin(), Project.end(), TItemKey::ATP) != Project.end();
}

QString AdvancedValueName(TItemKey key)
{
    // The names of the window's inputs rather than the file's labels ("Is Peak").
    switch (key) {
    case TItemKey::ATP:
        return QStringLiteral("Cooling Tower application");
    case TItemKey::DME:
        return QStringLiteral("Drive Motor Efficiency");
    case TItemKey::PRS:
        return QStringLiteral("Alt. rate points");
    case TItemKey::FTC:
        return QStringLiteral("Flow Percentages");
    case TItemKey::FPL:
        return QStringLiteral("Flow Point Labels");
    case TItemKey::MEL:
        return QStringLiteral("Efficiency Lost per Rewind");
    case TItemKey::MNR:
        return QStringLiteral("Times Rewound");
    case TItemKey::ART:
        return QStringLiteral("Alternate Rate");
    case TItemKey::DCH:
        return QStringLiteral("Demand Charge");
    case TItemKey::DMR:
        return QStringLiteral("Demand Charge Rebate");
    case TItemKey::URB:
        return QStringLiteral("Utility Rebate");
    case TItemKey::URI:
        return QStringLiteral("Yearly Utility Rebate");
    case TItemKey::URP:
        return QStringLiteral("Incentive per System");
    default:
        // Keys without a window name fall back to their file label.
        return QString(ItemKeyInfo(key).Label);
    }
}

QString AdvancedValueNames(const TItemKeyList &keys)
{
    QStringList names;
    for (const TItemKey key : keys)
        names += AdvancedValueName(key);
    return names.join(QStringLiteral(", "));
}

QString SaveWithoutAdvancedValuesQuestion(const TAdvancedValuesLoss &loss)
{
    QStringList paragraphs;
    // The writer writes every key, so the project's values reach the file; it is reading
    // it while the set is basic that gives them up.
    if (!loss.Project.empty())
        paragraphs += QStringLiteral("This project holds values that are kept only with %1 on "
                                     "%2: %3. While it is off, the saved file opens without them.")
                          .arg(AdvancedInputs, WhereToTurnOn, AdvancedValueNames(loss.Project));
    if (!loss.File.empty())
        paragraphs += QStringLiteral("The file's values of %1 were left out when it was opened "
                                     "with %2 off; saving now removes them from the file.")
                          .arg(AdvancedValueNames(loss.File), AdvancedInputs);
    // Each list gets its paragraph only when it is non-empty; the question always comes last, and
    // blank lines separate the paragraphs.
    paragraphs += QStringLiteral("Save the project anyway?");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString SaveNeedsAdvancedInputsText()
{
    return QStringLiteral("This project cannot be saved while %1 is off %2: it holds a Cooling "
                          "Tower system, and the saved file would not open. Turn on %1 and save "
                          "again; nothing has been saved.")
        .arg(AdvancedInputs, WhereToTurnOn);
}

bool ApplicationNeedsAdvancedInputs(int applicationType)
{
    static const TFeatureSwitches advanced = TFeatureSwitches::RunTime(TInputSet::Advanced);
    const TFeature offeredBy = ApplicationFeature(applicationType);
    // True only when the application's feature is disabled under the current switches yet enabled
    // in the advanced set; an application tied to no feature never needs it.
    return offeredBy != TFeature::None && IsDisabled(offeredBy) && !advanced.IsDisabled(offeredBy);
}

QString OpenNeedsAdvancedInputsText(TAdvancedInputsSwitch where)
{
    // The command-line wording names the --advanced option; the other wording points to the
    // preferences.
    if (where == TAdvancedInputsSwitch::CommandLine)
        return QStringLiteral("The file holds a Cooling Tower system, which is read only with "
                              "--advanced. Run the command again with --advanced.");
    return QStringLiteral("The file holds a Cooling Tower system, which only %1 offers. Turn on "
                          "%1 %2 and open the file again.")
        .arg(AdvancedInputs, WhereToTurnOn);
}

QString AdvancedValuesDroppedWarning(const TAdvancedValuesLoss &loss)
{
    // One list: the values of the project are lost when the file written is read without
    // --advanced, those of the input file were not read.
    TItemKeyList keys = loss.Project;
    // Merged through AddItemKey, so a key in both lists is named once, provided loss.Project is
    // sorted.
    for (const TItemKey key : loss.File)
        AddItemKey(keys, key);
    return QStringLiteral("Warning: without --advanced these values are lost: %1. Run the command "
                          "with --advanced to keep them.")
        .arg(AdvancedValueNames(keys));
}
