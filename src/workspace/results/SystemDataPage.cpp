/*
 * Describes the step-3 main system data page as plain data: groups of rows, each row naming a
 * caption label and its value labels, with visibility flags. BuildSystemDataPage derives the flags
 * from the feature switches and, when a system is given, from its application type and hours
 * selection. With no system, every row the switches offer stays visible; that is the full design
 * the window builds its widgets from. Names are built from fixed prefixes so the window can find
 * its labels by name. Group and Row search linearly and return the first match.
 */
#include "workspace/results/SystemDataPage.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/systemstree/SystemDataNames.h"

namespace {

// This prefix is shared by every caption label and value label on the page.
const QString Prefix = QStringLiteral("lblStp3_ProjMgmt_");

// The caption label is Prefix plus the name, and its single value label adds "_Valu". For example,
// "MotrRpm" gives lblStp3_ProjMgmt_MotrRpm and lblStp3_ProjMgmt_MotrRpm_Valu.
TSystemDataRow Row(const QString &name, const QString &caption, bool visible = true)
{
    return {Prefix + name, caption, {Prefix + name + QStringLiteral("_Valu")}, visible};
}

TSystemDataGroup Group(const QString &name, const QString &caption,
                       std::vector<TSystemDataRow> rows, bool visible = true)
{
    // Only the duty-cycle group fills in columns; the others leave them empty.
    return {QStringLiteral("pnlStp3_ProjMgmt_") + name, caption, std::move(rows), {}, visible};
}

TSystemDataGroup DutyCycleGroup(const TFeatureSwitches &switches)
{
    TSystemDataGroup group = Group(QStringLiteral("DutyCycl"), QStringLiteral("Duty Cycle:"), {},
                                   !switches.IsDisabled(TFeature::DutyCycle));
    // The four columns match the four value names of each row, in order. Flow and time are always
    // visible; rate and label follow their switches.
    group.columns = {{QStringLiteral("Rate"), !switches.IsDisabled(TFeature::AlternateRate)},
                     {QStringLiteral("Label"), !switches.IsDisabled(TFeature::FlowPointLabels)},
                     {QStringLiteral("Flow (%)"), true},
                     {QStringLiteral("Time (%)"), true}};
    // There is one row per operating point, numbered from 1 through PointCount.
    for (int level = 1; level <= TNrxEnergySystem::PointCount; ++level) {
        const QString n = QString::number(level);
        const QString value = QStringLiteral("_Valu");
        // The caption is zero-padded, so level 3 gives "03.". The value names end in the level and
        // then "_Valu", for example lblStp3_ProjMgmt_FlowPerc3_Valu.
        group.rows.push_back({Prefix + QStringLiteral("DutyCycl") + n,
                              QString::asprintf("%02d.", level),
                              {Prefix + QStringLiteral("UtilAltrRate") + n + value,
                               Prefix + QStringLiteral("FlowPercLabl") + n + value,
                               Prefix + QStringLiteral("FlowPerc") + n + value,
                               Prefix + QStringLiteral("FlowTime") + n + value},
                              true});
    }
    return group;
}

} // namespace

const TSystemDataGroup *TSystemDataPage::Group(const QString &name) const
{
    // The returned pointer points into `groups`, so it is valid only while the page is unchanged.
    for (const TSystemDataGroup &group : groups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

const TSystemDataRow *TSystemDataPage::Row(const QString &captionName) const
{
    // Groups and rows are searched in page order, and the first caption-name match wins.
    for (const TSystemDataGroup &group : groups) {
        for (const TSystemDataRow &row : group.rows) {
            if (row.captionName == captionName)
                return &row;
        }
    }
    return nullptr;
}

TSystemDataPage BuildSystemDataPage(const TNrxEnergySystem *system,
                                    const TFeatureSwitches &switches)
{
    // A feature counts as offered unless the switches disable it.
    auto offered = [&switches](TFeature feature) { return !switches.IsDisabled(feature); };
    const bool known = system != nullptr;
    const int application = known ? system->ApplicationType() : -1;
    // Without a system this is false, so the page uses the per-day layout, with days and weeks
    // shown.
    const bool hoursPerYear = known && system->HoursSelection() == 1;

    bool flowControl = offered(TFeature::FlowControlChoice);
    // The flow-control row needs the feature offered, and for a known system it also needs the
    // application not to be a cooling tower.
    if (flowControl && known)
        flowControl = application != CoolingTowerApplication;
    // Fans and pumps; a cooling tower has no static head.
    const bool staticHead = !known || application != CoolingTowerApplication;
    bool minimumHead = offered(TFeature::MinimumHead);
    // For a known system, the minimum head row appears only for a pump. Without a system, only the
    // switch decides.
    if (minimumHead && known)
        minimumHead = application == PumpApplication;

    TSystemDataPage page;
    // Groups are listed in display order. The drive-motor efficiency row takes its caption and its
    // visibility from the same switch. The first hours row switches its caption between per year
    // and per day, and the days and weeks rows are hidden for per year.
    page.groups = {
        Group(QStringLiteral("SystData"), QStringLiteral("System Data:"),
              {Row(QStringLiteral("SystIden"), QStringLiteral("Name:")),
               Row(QStringLiteral("ApplType"), QStringLiteral("Type:"),
                   offered(TFeature::ApplicationChoice)),
               Row(QStringLiteral("FlowType"), QStringLiteral("Flow Control:"), flowControl),
               Row(QStringLiteral("StatHeadShar"), QStringLiteral("Static Head:"), staticHead),
               Row(QStringLiteral("FlowMiniHead"), QStringLiteral("Minimum Head:"), minimumHead)}),
        Group(QStringLiteral("MotrData"), QStringLiteral("Motor Data:"),
              {Row(QStringLiteral("MotrPowr"), QStringLiteral("Power:")),
               Row(QStringLiteral("MotrEffc"), QStringLiteral("Efficiency:")),
               Row(QStringLiteral("MotrVltg"), QStringLiteral("Voltage:"),
                   offered(TFeature::MotorVoltage)),
               Row(QStringLiteral("MotrFla"), QStringLiteral("FLA:"), offered(TFeature::MotorFla)),
               Row(QStringLiteral("DrivMotrEffc"),
                   offered(TFeature::DriveMotorEfficiency)
                       ? WorkspaceText::DriveMotorEfficiencyCaption
                       : WorkspaceText::HiddenDriveMotorEfficiencyCaption,
                   offered(TFeature::DriveMotorEfficiency)),
               Row(QStringLiteral("MotrNumbOfTimeRwnd"), QStringLiteral("Times Rewound:"),
                   offered(TFeature::TimesRewound)),
               Row(QStringLiteral("MotrRpm"), QStringLiteral("RPM:"), offered(TFeature::MotorRpm)),
               Row(QStringLiteral("MotrEffcLostPerRwnd"), QStringLiteral("Eff. Lost/Rewind:"),
                   offered(TFeature::EfficiencyLostPerRewind))}),
        Group(
            QStringLiteral("DrivData"), QStringLiteral("Adjustable Frequency Drive Data:"),
            {Row(QStringLiteral("DrivPric"), QStringLiteral("Drive Cost:")),
             Row(QStringLiteral("DrivInstCost"), QStringLiteral("Install Cost:")),
             Row(QStringLiteral("UtilDmndChrgRebt"), QStringLiteral("Utility Rebate:"),
                 offered(TFeature::DemandChargeRebate)),
             Row(QStringLiteral("NumbOfSyst"), QStringLiteral("# Systems:"),
                 offered(TFeature::NumberOfSystems)),
             Row(QStringLiteral("MotrPric"), QStringLiteral(":"), offered(TFeature::MotorPrice))}),
        // The drive selection has no visible function; its group stays hidden.
        Group(QStringLiteral("DrivSele"), QStringLiteral("Adjustable Frequency Drive Selection:"),
              {Row(QStringLiteral("CataNumb"), QStringLiteral("Catalog #:"), false)}, false),
        Group(
            QStringLiteral("HorsOfOper"), QStringLiteral("Hours of Operation:"),
            {Row(QStringLiteral("HorsPerDayOrYear"), hoursPerYear
                                                         ? QStringLiteral("Hours per Year:")
                                                         : QStringLiteral("Hours per Day:")),
             Row(QStringLiteral("DaysPerWeek"), QStringLiteral("Days per Week:"), !hoursPerYear),
             Row(QStringLiteral("WeekPerYear"), QStringLiteral("Weeks per Year:"), !hoursPerYear)}),
        Group(QStringLiteral("Inct"), QStringLiteral("Incentive:"),
              {Row(QStringLiteral("UtilMotrPowrRebt"), QStringLiteral("Utility Incentive:"))}),
        DutyCycleGroup(switches),
    };
    return page;
}
