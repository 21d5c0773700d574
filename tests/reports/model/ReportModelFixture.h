#pragma once

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"
#include "reports/model/ReportChartPictures.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/charts/ChartDescription.h"
#include "workspace/model/WorkspaceModel.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// What the provider answered for one record of a run.
struct TRecordAnswers
{
    int record = 0;
    int slot = 0;
    QMap<QString, QString> variables;
    QMap<QString, QString> textObjects;
};

// Remembers the chart pictures written, in order; fails from the picture `failAt` on.
class TRecordingPictures final : public IReportChartPictures
{
public:
    bool Write(int number, const TChartDescription &chart) override
    {
        written.push_back(number);
        charts.push_back(chart.objectName);
        return number != failAt;
    }

    std::vector<int> written;
    QStringList charts;
    int failAt = 0;
};

// A fan as the tests build it: 100 % drive efficiency and a present-control curve of 0.8
// make its figures easy to check; every field not named keeps the record's default.
struct TTestSystem
{
    std::string name;
    int application = 0; // 0 fan, 1 pump, 2 cooling tower
    float hp = 10;
    // Hours per day, days per week and weeks per year; hours per year when `perYear`.
    int hoursPerDay = 24;
    int daysPerWeek = 7;
    int weeksPerYear = 52;
    bool perYear = false;
    int hoursPerYear = 0;
    // The yearly (0) or one-time (1) system incentive.
    int incentiveInterval = 1;
    float incentive = 0;
    // Per kW of demand saved and month.
    float demandCharge = 0;
};

// The report over a workspace without windows: its own project (the process-wide project
// analysis, reset), the built-in parameter table over plain-text fields, a program setup
// over a settings store in a private file, and the provider. Runtime feature switches and
// English separators; messages scripted.
class ReportModelFixture : public ::testing::Test
{
protected:
    ReportModelFixture();
    ~ReportModelFixture() override;

    void SetUp() override { ASSERT_TRUE(constructed) << parameters.ErrorText().toStdString(); }

    // Puts the systems into slots 1, 2 ... (a project of several is a multi-system one)
    // and opens the workspace on them.
    void OpenProject(const std::vector<TTestSystem> &systems);
    TNrxEnergySystem &System(int slot) { return *analysis.System(slot); }
    // The workspace's parts as the report reads them.
    TReportWorkspace Parts() { return ReportWorkspaceOf(*workspace, *setup); }

    // A whole run as the engine drives it: per record every text object's BeforePrint,
    // then every variable's Value.
    std::vector<TRecordAnswers> Run(const TReportLayoutChoices &layout = {});
    // The answers of one record: the run stops after it.
    TRecordAnswers FirstRecord(const TReportLayoutChoices &layout = {});

    TFeatureSwitches savedSwitches = FeatureSwitches();
    TNumberSeparators savedSeparators = NumberSeparators();
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    TProject project;
    TNrxEnergyProjectAnalysis &analysis;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields;
    std::unique_ptr<TTextParameterFieldSource> setupFields;
    TParameterTable parameters;
    bool constructed = false;
    QTemporaryDir storeDir;
    std::unique_ptr<TReg> store;
    std::unique_ptr<TProgramSetup> setup;
    std::unique_ptr<TWorkspaceModel> workspace;
    std::unique_ptr<TReportDataProvider> provider;
};
