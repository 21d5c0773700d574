/*
 * Builds the report fixture by resetting the process-wide project analysis and installing runtime
 * switches and default separators over saved copies. It then builds a parameter table, settings
 * store, program setup, workspace model and report data provider in that order, each over the ones
 * before it. OpenProject fills the analysis slots and opens the workspace, Run drives the provider
 * record by record, and FirstRecord runs the summary layout. The destructor removes the provider
 * and workspace first and restores the saved globals.
 */
#include "ReportModelFixture.h"

#include "common/FlatCurveAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProjectInfo.h"
#include "reports/model/ReportTextObjects.h"
#include "reports/model/ReportVariables.h"

namespace {

// Returns the reinitialized process-wide analysis with no systems, so no slots from an earlier
// test remain; it is called from the member initializer because the fixture holds the analysis by
// reference.
TNrxEnergyProjectAnalysis &ResetAnalysis()
{
    InitProjectAnalysis();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    UseFlatCurvesAndCo2FactorTwo(analysis);
    analysis.SetSystemCount(0);
    return analysis;
}

} // namespace

ReportModelFixture::ReportModelFixture() : analysis(ResetAnalysis())
{
    // The saved copies come from the header's member initializers, which run before this body
    // overwrites the globals.
    FeatureSwitches() = TFeatureSwitches::RunTime();
    NumberSeparators() = TNumberSeparators{};
    workspaceFields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    setupFields = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
    constructed = parameters.Construct(workspaceFields.get(), setupFields.get());
    store = std::make_unique<TReg>(storeDir.filePath(QStringLiteral("store.ini")));
    // The setup takes the store, so the store is created first.
    setup = std::make_unique<TProgramSetup>(project, analysis, parameters, *store);
    setup->Controls.L1 = true;
    workspace =
        std::make_unique<TWorkspaceModel>(project, analysis, parameters, *store, FeatureSwitches());
    // Comes last because Parts reads both the workspace and the setup.
    provider = std::make_unique<TReportDataProvider>(Parts());
}

ReportModelFixture::~ReportModelFixture()
{
    // The provider goes before the workspace it was built from, and the analysis is emptied again
    // because it outlives the fixture.
    provider.reset();
    workspace.reset();
    analysis.SetSystemCount(0);
    FeatureSwitches() = savedSwitches;
    NumberSeparators() = savedSeparators;
}

void ReportModelFixture::OpenProject(const std::vector<TTestSystem> &systems)
{
    const int count = static_cast<int>(systems.size());
    // One system, or none, makes a single-system project.
    project.ProjectType = count > 1 ? MultiSystemProject : SingleSystemProject;
    project.ProjectActive = true;
    analysis.SetSystemCount(count);
    for (int slot = 1; slot <= count; ++slot) {
        const TTestSystem &test = systems[static_cast<std::size_t>(slot - 1)];
        TNrxEnergySystem &system = System(slot);
        system.SetDefaults();
        system.SetSystemName(test.name);
        system.SetApplicationType(test.application);
        system.SetMotorPowerHp(test.hp);
        system.SetMotorEfficiency(74.57f);
        system.SetHoursPerDay(static_cast<std::int16_t>(test.hoursPerDay));
        system.SetDaysPerWeek(static_cast<std::int16_t>(test.daysPerWeek));
        system.SetWeeksPerYear(static_cast<std::int16_t>(test.weeksPerYear));
        system.SetHoursSelection(test.perYear ? 1 : 0);
        system.SetHoursPerYear(static_cast<std::int16_t>(test.hoursPerYear));
        system.SetUtilityRate(0.1f);
        system.SetUtilityAlternateRate(0.1f);
        system.SetDrivePrice(1000);
        system.SetMotorPowerRebate(test.incentive);
        system.SetMotorPowerRebateInterval(static_cast<std::int16_t>(test.incentiveInterval));
        system.SetDemandCharge(test.demandCharge);
    }
    project.Utility.UtilityRate = 0.1f;
    project.Utility.UtilityAlternateRate = 0.1f;
    // The tariff is the project's: the first system's demand charge stands for all.
    project.Utility.DemandCharge = systems.empty() ? 0.0f : systems.front().demandCharge;
    workspace->Open(TLoadedProjectInfo{});
}

std::vector<TRecordAnswers> ReportModelFixture::Run(const TReportLayoutChoices &layout)
{
    std::vector<TRecordAnswers> records;
    provider->StartRun(layout);
    provider->First();
    // More records than systems would mean the end test failed.
    while (!provider->Eof() && records.size() <= static_cast<std::size_t>(MaxSystems)) {
        TRecordAnswers answers;
        answers.record = provider->Record();
        answers.slot = provider->RecordSlot();
        for (const QString &name : ReportTextObjectNames())
            answers.textObjects.insert(name, provider->BeforePrint(name).text.value_or(QString()));
        for (const QString &name : ReportVariableNames())
            answers.variables.insert(name, provider->Value(name));
        records.push_back(answers);
        provider->Next();
    }
    return records;
}

TRecordAnswers ReportModelFixture::FirstRecord(const TReportLayoutChoices &layout)
{
    TReportLayoutChoices summary = layout;
    summary.estimationPage = true;
    summary.fullReport = false;
    const std::vector<TRecordAnswers> records = Run(summary);
    return records.empty() ? TRecordAnswers{} : records.front();
}
