// The tariff is the project's: what step 2 commits reaches every system, a file whose
// systems disagree opens with the project's values, and a new project carries nothing of
// the last one but the tariff the user can see.
#include "DocumentWorld.h"
#include "common/TestEnvironment.h"
#include "engine/NrxEnergySystem.h"
#include "project/ParameterDefinitions.h"
#include "workspace/editor/NewSystemName.h"
#include "workspace/model/WorkspaceModel.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Method indexes that Figures passes to the analysis totals.
constexpr int Drive = 1;
constexpr int Present = 3;

QString DataFile(const char *name)
{
    // The macro must expand to a string literal, because it is joined to "/" at compile time.
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + QLatin1StringView(name);
}

class ProjectTariffTest : public ::testing::Test, protected TDocumentWorld
{
protected:
    // Opens `path` as the main window does: the document, then the workspace shows it.
    void Open(const QString &path)
    {
        // Resetting first means a failed open leaves no model, and Figures then skips ShowResults.
        model.reset();
        ASSERT_EQ(document.Open(path), TOpenResult::Opened)
            << messages.ShownTexts().join(u'\n').toStdString();
        // The model is built on the world's shared project, analysis, parameters and store, and
        // only after the document has loaded.
        model = std::make_unique<TWorkspaceModel>(project, analysis, parameters, store,
                                                  FeatureSwitches());
        model->Open(document.LoadedInfo());
    }

    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function. A
        // failed write still returns the path, and opening that path then fails.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // What step 4 shows of the project: the totals of the drive and the present system
    // and each system's cost savings.
    std::vector<double> Figures()
    {
        // Refreshes the results with ShowResults(1) before the totals are read, so the figures
        // reflect the current inputs.
        if (model)
            model->Results().ShowResults(1);
        std::vector<double> figures;
        for (int method : {Drive, Present}) {
            figures.push_back(analysis.AnnualEnergyTotal(method));
            figures.push_back(analysis.CostSavingsTotal(method));
            figures.push_back(analysis.DemandSavingsColumnTotal(method, 7));
            figures.push_back(analysis.NetCashFlowTotal(method, 7));
        }
        // System slots are counted from 1 up to SystemCount.
        for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
            figures.push_back(analysis.System(slot)->CostSavings(Drive));
        return figures;
    }

    // Saved and opened again, as a user would check it.
    std::vector<double> FiguresAfterReopening()
    {
        // Each call overwrites the same file in the fixture's directory.
        const QString path = dir.filePath(u"saved.KTRProj"_s);
        EXPECT_TRUE(document.SaveAs(path));
        // Only messages raised by reopening count, and a clean save must raise none.
        messages.Clear();
        Open(path);
        EXPECT_TRUE(messages.ShownTexts().isEmpty())
            << messages.ShownTexts().join(u'\n').toStdString();
        return Figures();
    }

    std::vector<float> Rates() const
    {
        std::vector<float> rates;
        for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
            rates.push_back(analysis.System(slot)->UtilityRate());
        return rates;
    }

    // Null until Open runs or a test builds a model itself.
    std::unique_ptr<TWorkspaceModel> model;
};

TEST_F(ProjectTariffTest, AStepTwoChangeReachesEverySystemAndSurvivesTheSave)
{
    Open(DataFile("sample-multi-system.KTRProj"));
    const std::vector<double> before = Figures();

    TUtilityEntry entry;
    entry.UtilityRate = 0.15f;
    // Entering a rate in step 2 marks the document modified and sets the same rate on every
    // system.
    EXPECT_TRUE(model->Flow().Utility().Enter(entry));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Rates(), std::vector<float>(static_cast<std::size_t>(analysis.SystemCount()), 0.15f));
    const std::vector<double> shown = Figures();
    EXPECT_NE(shown, before);
    // The figures read back after save and reopen must equal the ones shown before saving.
    EXPECT_EQ(FiguresAfterReopening(), shown);
}

TEST_F(ProjectTariffTest, EditingASystemKeepsTheProjectsTariff)
{
    Open(DataFile("sample-multi-system.KTRProj"));
    TUtilityEntry entry;
    entry.UtilityRate = 0.2f;
    model->Flow().Utility().Enter(entry);
    // Loading a system into the editor and storing it back must not bring back a rate.
    model->SelectSystem(1);
    model->Flow().UpdateSystemClick();
    model->SelectSystem(2);
    EXPECT_FLOAT_EQ(parameters.Value(ParameterId::UtilityRate), 0.2f);
    EXPECT_EQ(Rates(), std::vector<float>(static_cast<std::size_t>(analysis.SystemCount()), 0.2f));
}

TEST_F(ProjectTariffTest, AFileWhoseSystemsDisagreeOpensWithTheProjectsTariff)
{
    QFile sample(DataFile("sample-multi-system.KTRProj"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    // The first item quotes another rate and another utility; the last one is the project's.
    const qsizetype first = bytes.indexOf("URT=0.12");
    ASSERT_GE(first, 0);
    // Both replacements keep the byte length, "URT=0.12" with 8 bytes and the utility name entry
    // with 22. Only the first match changes, so the last system still carries the project's
    // values.
    bytes.replace(first, 8, "URT=0.08");
    bytes.replace(bytes.indexOf("UNM=City Power & Light"), 22, "UNM=Old Power");

    messages.Clear();
    Open(Write(u"disagreeing.KTRProj"_s, bytes));
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{u"The systems of this file had different utility rates (0.12 and 0.08); "
                          "the project's rate 0.12 is used for every system.\n"
                          "The systems of this file had different utility names (City Power & "
                          "Light and Old Power); the project's utility name City Power & Light is "
                          "used for every system."_s});
    // After opening, every system carries the project's rate, 0.12.
    EXPECT_EQ(Rates(), std::vector<float>(static_cast<std::size_t>(analysis.SystemCount()), 0.12f));
    const std::vector<double> shown = Figures();
    EXPECT_EQ(FiguresAfterReopening(), shown);
}

TEST_F(ProjectTariffTest, ANewProjectKeepsTheVisibleTariffAndNothingHidden)
{
    // The advanced set makes the demand charge and rebate part of the inputs; the assertions make
    // sure the file really sets them, so the later zero checks mean something.
    UseInputSet(TInputSet::Advanced);
    Open(DataFile("advanced-inputs.KTRProj"));
    ASSERT_GT(project.Utility.DemandCharge, 0.0f);
    ASSERT_GT(analysis.IncentiveRebate(), 0.0f);
    model->SelectSystem(1);
    const QString name = project.Utility.UtilityName;
    const float rate = project.Utility.UtilityRate;

    // Going back to the basic set hides those inputs. The new project keeps only the utility name
    // and rate.
    UseInputSet(TInputSet::Basic);
    project.ProjectType = MultiSystemProject;
    document.StartNewProject();
    TWorkspaceShowRequest request;
    request.NewProjectPending = true;
    model->Flow().ShowWorkspace(request);

    EXPECT_EQ(project.Utility.UtilityName, name);
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, rate);
    EXPECT_FLOAT_EQ(project.Utility.DemandCharge, 0.0f);
    EXPECT_FLOAT_EQ(analysis.IncentiveRebate(), 0.0f);
    EXPECT_FLOAT_EQ(parameters.Value(ParameterId::DemandCharge), 0.0f);
    EXPECT_FLOAT_EQ(parameters.Value(ParameterId::IncentiveRebate), 0.0f);
    // The editor offers the default system, not the last project's.
    EXPECT_EQ(model->Editor().Controls.SystemIndentification, QString());
    for (int id :
         {ParameterId::MotorPower, ParameterId::DrivePrice, ParameterId::DemandChargeRebate,
          ParameterId::HoursPerDay, ParameterId::NumberOfSystems})
        EXPECT_FLOAT_EQ(parameters.Value(id), static_cast<float>(parameters.Default(id))) << id;

    // Its first system computes without the last project's rebate.
    model->Editor().SetSystemName(u"Supply Fan"_s);
    model->Flow().AddSystemClick();
    ASSERT_EQ(analysis.SystemCount(), 1);
    // The first new system gets neither the old demand charge nor any rebate.
    EXPECT_FLOAT_EQ(analysis.System(1)->DemandCharge(), 0.0f);
    EXPECT_DOUBLE_EQ(analysis.RebatesTotal(Drive, 7), 0.0);
}

TEST_F(ProjectTariffTest, AddSystemOffersAFreeNameAndRefusesATakenOne)
{
    project.ProjectType = MultiSystemProject;
    document.StartNewProject();
    model =
        std::make_unique<TWorkspaceModel>(project, analysis, parameters, store, FeatureSwitches());
    // Initialise replaces Open here, because a new project has no loaded file to show.
    model->Initialise();
    model->Editor().SetSystemName(u"Supply Fan"_s);
    model->Flow().AddSystemClick();
    ASSERT_EQ(analysis.SystemCount(), 1);

    model->Systems().AddSystemClick();
    // Asking for another system offers "Supply Fan 2", since "Supply Fan" is taken.
    EXPECT_EQ(model->Editor().Controls.SystemIndentification, u"Supply Fan 2"_s);

    model->Editor().SetSystemName(u"Supply Fan"_s);
    messages.Clear();
    model->Flow().AddSystemClick();
    // A taken name is refused: the count stays 1 and one message is shown.
    EXPECT_EQ(analysis.SystemCount(), 1);
    EXPECT_EQ(messages.ShownTexts(), QStringList{SystemNameTakenText(u"Supply Fan"_s)});
}

TEST(FreeSystemNameTest, NumbersTheNameUntilItIsFree)
{
    struct TCase
    {
        QString name;
        QStringList taken;
        QString expected;
    };
    // At the 45-character limit, the base is cut to 43 characters so that " 2" still fits.
    const QString long45 = QString(45, u'x');
    const std::vector<TCase> cases = {
        {u"Supply Fan"_s, {u"Return Fan"_s}, u"Supply Fan"_s},
        {u"Supply Fan"_s, {u"Supply Fan"_s}, u"Supply Fan 2"_s},
        {u"Supply Fan"_s, {u"Supply Fan"_s, u"Supply Fan 2"_s}, u"Supply Fan 3"_s},
        {u"Pump 7"_s, {u"Pump 7"_s}, u"Pump 8"_s},
        {QString(), {QString()}, u"System 2"_s},
        {long45, {long45}, QString(43, u'x') + u" 2"_s},
    };
    // The cases show that an empty name becomes "System 2" and that a trailing number is counted
    // on, so "Pump 7" becomes "Pump 8".
    for (const TCase &c : cases)
        EXPECT_EQ(FreeSystemName(c.name, c.taken, 45), c.expected) << c.name.toStdString();
}

} // namespace
