#include "Form1TestSupport.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"

#include <QFile>

namespace {

const QString SaveQuestion = QStringLiteral("Save active project?");
const QString Saved = QStringLiteral("Project Saved!");

QByteArray Content(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Saving while "Advanced inputs" is off, for a project that holds a demand charge.
class Form1AdvancedSaveTest : public Form1Fixture
{
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        saved_ = FeatureSwitches();
        // The slots outlive the tests of other suites too, which leave values in them.
        ProjectAnalysis().System(1)->SetDefaults();
    }
    void TearDown() override
    {
        FeatureSwitches() = saved_;
        // The slots outlive the test; the next one fills only some fields of them.
        ProjectAnalysis().System(1)->SetDefaults();
        Form1Fixture::TearDown();
    }

    static void UseSet(TInputSet inputs) { FeatureSwitches() = TFeatureSwitches::RunTime(inputs); }

    // A project with a demand charge saved under the advanced set, then the setting turned
    // off and the project changed; returns its file.
    QString SavedWithDemandCharge()
    {
        UseSet(TInputSet::Advanced);
        StartNewProject(MultiSystemProject);
        AddSystems(1);
        ActiveProject().Utility.DemandCharge = 7.5f;
        ProjectAnalysis().System(1)->SetDemandCharge(7.5f);
        const QString file = SaveAs(QStringLiteral("plant.KTRProj"));
        // No question while the set keeps every value.
        EXPECT_EQ(messages.ShownTexts(), QStringList{Saved});
        UseSet(TInputSet::Basic);
        ActiveProject().Customer.ProjectName = QStringLiteral("Renamed");
        ActiveProject().MarkModified();
        messages.Clear();
        return file;
    }

private:
    TFeatureSwitches saved_;
};

TEST_F(Form1AdvancedSaveTest, NoKeepsTheOldFileAndStopsTheClose)
{
    const QString file = SavedWithDemandCharge();
    const QByteArray before = Content(file);

    messages.QueueAnswer(TMessageAnswer::No);
    form->btnSaveClick();
    messages.QueueAnswer(TMessageAnswer::Yes);
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(form->CloseActiveProject());

    EXPECT_EQ(Content(file), before);
    EXPECT_TRUE(ActiveProject().ProjectActive);
    EXPECT_TRUE(ActiveProject().Modified);
    ASSERT_EQ(messages.Shown().size(), 3u);
    const auto &question = messages.Shown()[0];
    EXPECT_EQ(question.kind, TMessageKind::Warning);
    EXPECT_EQ(question.buttons, TMessageButtons::YesNo);
    EXPECT_EQ(question.text,
              QStringLiteral("This project holds values that are kept only with \"Advanced "
                             "inputs\" on (Program Setup, Preferences): Demand Charge. While it "
                             "is off, the saved file opens without them.\n\nSave the project "
                             "anyway?"));
    EXPECT_EQ(messages.Shown()[1].text, SaveQuestion);
    EXPECT_EQ(messages.Shown()[2].text, question.text);
}

TEST_F(Form1AdvancedSaveTest, YesSavesAsEver)
{
    const QString file = SavedWithDemandCharge();
    messages.QueueAnswer(TMessageAnswer::Yes);

    form->btnSaveClick();

    EXPECT_TRUE(Content(file).contains("Renamed"));
    EXPECT_FALSE(ActiveProject().Modified);
    EXPECT_EQ(messages.ShownTexts().size(), 2);
    EXPECT_EQ(messages.ShownTexts().last(), Saved);
}

TEST_F(Form1AdvancedSaveTest, AFileOpenedWithTheSettingOffNamesWhatItLostOnSave)
{
    const QString file = SavedWithDemandCharge();
    ActiveProject().Modified = false;
    form->CloseActiveProject();
    ASSERT_TRUE(form->OpenProjectFile(file, false));
    messages.Clear();
    // Declined before the name is asked for.
    messages.QueueAnswer(TMessageAnswer::No);
    form->SaveAsClick();

    EXPECT_EQ(fileDialog.Asked(), 1);
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral(
                  "The file's values of Demand Charge were left out when it was opened with "
                  "\"Advanced inputs\" off; saving now removes them from the file.\n\nSave the "
                  "project anyway?")});
}

TEST_F(Form1AdvancedSaveTest, ACoolingTowerIsNotSavedWithoutTheSetting)
{
    const QString file = SavedWithDemandCharge();
    const QByteArray before = Content(file);
    ProjectAnalysis().System(1)->SetApplicationType(2);

    form->btnSaveClick();

    EXPECT_EQ(Content(file), before);
    EXPECT_TRUE(ActiveProject().Modified);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::Ok);
    EXPECT_TRUE(messages.Shown()[0].text.contains(QStringLiteral("Cooling Tower")));
}

// A cooling tower saved with the setting on, opened with it off: the reader's line is
// followed by why and where to turn the setting on, and nothing opens.
TEST_F(Form1AdvancedSaveTest, ACoolingTowerFileSaysHowToOpenIt)
{
    UseSet(TInputSet::Advanced);
    StartNewProject(MultiSystemProject);
    AddSystems(1);
    ProjectAnalysis().System(1)->SetApplicationType(2);
    const QString file = SaveAs(QStringLiteral("tower.KTRProj"));
    ActiveProject().Modified = false;
    form->CloseActiveProject();
    UseSet(TInputSet::Basic);
    messages.Clear();

    EXPECT_FALSE(form->OpenProjectFile(file, true));

    EXPECT_FALSE(ActiveProject().ProjectActive);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const QStringList lines = messages.Shown()[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << messages.Shown()[0].text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Application Type Error: LINE ")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("The file holds a Cooling Tower system, which only "
                                       "\"Advanced inputs\" offers. Turn on \"Advanced inputs\" "
                                       "(Program Setup, Preferences) and open the file again."));
}

} // namespace
