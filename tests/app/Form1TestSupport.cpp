/*
 * Implements the fakes and the fixture that the main-window tests share. The fakes record what the
 * form asks of the workspace and the application selection, and they write straight into
 * ActiveProject(), the global project the form also reads. SetUp resets that project, the system
 * analysis, the program setup and the settings store before it builds the form and hands it the
 * fakes. TearDown destroys the form first, then resets the same globals. WriteProjectFixture
 * builds a file through those globals and puts the project and system count back afterwards.
 */
#include "Form1TestSupport.h"

#include "app/ApplicationShell.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectFileWriter.h"
#include "project/Reg.h"

#include <QLabel>
#include <QSettings>

void TFakeWorkspace::ClearInfo()
{
    // The reset customer details count as an unsaved change to the project.
    ActiveProject().Customer = TCustomerInfo{};
    ActiveProject().MarkModified();
}

void TFakeWorkspace::LoadCustomerInfo()
{
    ShownProjectNames.push_back(ActiveProject().Customer.ProjectName);
    // Filling the fields marks the project modified, as the workspace's change handlers do.
    ActiveProject().MarkModified();
}

void TFakeWorkspace::ShowWorkspace(bool existingProject)
{
    // WhileShown runs after the show is recorded and stands in for what the user does in the modal
    // workspace; it may be left empty.
    Shows.push_back(existingProject);
    if (WhileShown)
        WhileShown();
}

void TFakeWorkspace::ShowNewProject(const TNewProjectChoice &choice)
{
    NewProjects.push_back(choice);
    // A new-project show records both the choice and a show with existingProject false.
    ShowWorkspace(false);
}

QString TFakeWorkspace::ProjectName() const
{
    return ActiveProject().Customer.ProjectName;
}

std::optional<TNewProjectChoice> TFakeApplicationSelection::Execute()
{
    ++Executions;
    // Start false models a cancelled dialog: the project type is left untouched and std::nullopt
    // is returned.
    if (!Start)
        return std::nullopt;
    ActiveProject().ProjectType = ProjectType;
    // The second value is -1 for MultiSystemProject and 0 for every other type.
    return TNewProjectChoice{ProjectType, ProjectType == MultiSystemProject ? -1 : 0};
}

std::optional<TNewProjectChoice> TFakeApplicationSelection::SetUpSingleSystemProject()
{
    ++DirectSetUps;
    ActiveProject().ProjectType = SingleSystemProject;
    return TNewProjectChoice{SingleSystemProject, 0};
}

void Form1Fixture::SetUp()
{
    // The globals are reset before the form exists, so each new form starts from an empty store
    // and a blank project.
    InitShellResources();
    ClearStore();
    ActiveProject() = TProject{};
    ProjectAnalysis().SetSystemCount(0);
    ProgramSetup().ReloadAllFromStore();
    // The messages scope is created before the form and, in TearDown, released only after the form
    // is destroyed.
    messagesScope_ = std::make_unique<TUserMessagesScope>(messages);
    form = std::make_unique<TForm1>();
    TShellWindows windows;
    windows.Workspace = &workspace;
    windows.ApplicationSelection = &selection;
    form->SetWindows(windows);
    // The default answer to the update question is a refusal; tests that count the question
    // replace this.
    form->OnAskAutomaticUpdates = [] { return false; };
}

void Form1Fixture::TearDown()
{
    // The form is destroyed before the messages scope goes and before the globals are reset.
    form.reset();
    messagesScope_.reset();
    ActiveProject() = TProject{};
    ProjectAnalysis().SetSystemCount(0);
    ProgramSetup().ReloadAllFromStore();
    ClearStore();
}

void Form1Fixture::StartNewProject(int type)
{
    selection.ProjectType = type;
    form->NewProjectClick();
}

namespace {

// A fan with a duty cycle, as the system editor would store it. Its drive motor efficiency
// input is not offered, so that stays 0 ("as the motor").
void FillSystem(TNrxEnergySystem &system, int slot)
{
    // The ten flow points fall from 100 to 10 percent, each with time 10: point 1 gives 110 - 10 =
    // 100 and point 10 gives 10.
    system.SetSystemName("System " + std::to_string(slot));
    system.SetApplicationType(0);
    system.SetFlowType(0);
    system.SetMotorPowerHp(50);
    system.SetMotorEfficiency(93.5f);
    system.SetMotorFla(60);
    system.SetMotorRpm(1750);
    system.SetDriveMotorEfficiency(0);
    system.SetDrivePrice(5000);
    system.SetDriveInstallationCost(1000);
    system.SetNumberOfSystems(1);
    system.SetDaysPerWeek(5);
    system.SetHoursPerDay(16);
    system.SetHoursPerYear(4000);
    system.SetWeeksPerYear(50);
    system.SetUtilityRate(0.10f);
    system.SetUtilityAlternateRate(0.10f);
    for (int point = 1; point <= 10; ++point) {
        system.SetFlowPercent(point, static_cast<std::int16_t>(110 - 10 * point));
        system.SetFlowTime(point, 10);
    }
}

} // namespace

void Form1Fixture::AddSystems(int count)
{
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    // Slots are numbered from 1. With 2 systems and count 3, the count grows to 5 and slots 3 to 5
    // are filled; a slot where System gives null is skipped.
    const int first = analysis.SystemCount() + 1;
    analysis.SetSystemCount(analysis.SystemCount() + count);
    for (int slot = first; slot < first + count; ++slot) {
        if (TNrxEnergySystemAnalysis *system = analysis.System(slot))
            FillSystem(*system, slot);
    }
    ActiveProject().MarkModified();
}

void Form1Fixture::AnswerFileDialog(const QString &fileName)
{
    fileDialog.QueueAnswer(fileName);
}

QString Form1Fixture::SaveAs(const QString &name)
{
    AnswerFileDialog(Path(name));
    form->SaveAsClick();
    return Path(name);
}

QString Form1Fixture::WriteProjectFixture(const QString &name, const QString &projectName, int type,
                                          int systems)
{
    TProject &project = ActiveProject();
    // The project and system count are copied so the file can be built in the shared globals and
    // those values put back afterwards.
    const TProject saved = project;
    const int savedCount = ProjectAnalysis().SystemCount();
    project.ProjectType = type;
    project.Customer.ProjectName = projectName;
    ProjectAnalysis().SetSystemCount(0);
    AddSystems(systems);
    const QString file = Path(name);
    TProgramSetup &setup = ProgramSetup();
    // The writer takes its data from the program setup's project, analysis and parameters.
    TProjectFileWriter writer(setup.Project(), setup.Analysis(), setup.Parameters());
    // EXPECT instead of ASSERT, so the restore below still runs when writing fails.
    EXPECT_TRUE(writer.Write(file));
    project = saved;
    ProjectAnalysis().SetSystemCount(savedCount);
    return file;
}

QString Form1Fixture::StatusText(const QString &panel) const
{
    const auto *label = form->findChild<QLabel *>(panel);
    // A missing panel yields a marker text rather than a null dereference, so a failed comparison
    // stays readable.
    return label != nullptr ? label->text() : QStringLiteral("<missing panel>");
}

QString Form1Fixture::StoredValue(const QString &section, const QString &name) const
{
    // The "<missing>" default keeps an absent value apart from an empty one.
    return TReg().ReadString(section, name, QStringLiteral("<missing>"));
}

void Form1Fixture::ClearStore()
{
    // Wipes every key of the user-scope settings under these organisation and application names.
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("CORVANEK"),
              QStringLiteral("WMR"))
        .clear();
}
