/*
 * Tests TUtilityInfoStep, which shows the utility values and incentive in number fields and writes
 * them back on Commit. It also tests the row layouts that describe those fields. Load fills the
 * fields and emits signals from the project, the analysis and a TLoadedProjectInfo without marking
 * the project modified. Commit compares the fields with the stored values, and it writes them back
 * and marks the project only when a value really changed. Restore puts in the defaults and commits
 * them at once. The layout tests check captions, object names, parameter ids and which rows the
 * run-time switches hide.
 */
#include "workspace/utility/UtilityInfoStep.h"

#include "WorkspaceModelFixture.h"
#include "workspace/utility/UtilityInfoFields.h"

namespace {

using namespace Qt::StringLiterals;
using namespace ParameterId;

class UtilityInfoStepTest : public WorkspaceModelFixture
{
protected:
    // An opened project's utility values, as the document took them from the file.
    void OpenProject()
    {
        // The values are set directly, so nothing here marks the project modified.
        project.Utility.UtilityName = u"City Power"_s;
        project.Utility.UtilityRate = 0.12f;
        project.Utility.UtilityAlternateRate = 0.08f;
        project.Utility.DemandCharge = 11.5f;
        // Unit 1 is KVA, as the Load test's DemandChargeUnit check shows.
        project.Utility.DemandChargeUnit = 1;
        analysis.SetIncentiveRebate(2500.0f);
        // Interval 0 is read as not one-time, and a one-time rebate is stored as 1 further down.
        analysis.SetIncentiveRebateInterval(0);
        // These rebate values come from the loaded info rather than the project.
        loaded.DemandChargeRebate = 3.25f;
        loaded.MotorPowerRebate = 40.0f;
        loaded.MotorPowerRebateInterval = 0;
        loaded.MotorPowerRebatePer = 1;
    }

    TLoadedProjectInfo loaded;
    TUtilityInfoStep step{project, analysis, parameters};
};

TEST_F(UtilityInfoStepTest, LoadShowsTheProjectsValuesAndLeavesItUnmodified)
{
    OpenProject();
    QString name;
    bool editorOneTime = true;
    int editorUnit = -1;
    // The lambdas capture the locals by reference to catch what Load emits.
    QObject::connect(&step, &TUtilityInfoStep::UtilityNameChanged,
                     [&](const QString &text) { name = text; });
    QObject::connect(&step, &TUtilityInfoStep::EditorIncentiveLoaded, [&](bool oneTime, int unit) {
        editorOneTime = oneTime;
        editorUnit = unit;
    });

    step.Load(loaded);
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(name, u"City Power"_s);
    EXPECT_EQ(step.DemandChargeUnit(), DemandChargeUnitKva);
    EXPECT_FALSE(step.IncentiveOneTime());
    EXPECT_FALSE(editorOneTime);
    EXPECT_EQ(editorUnit, 1);
    EXPECT_EQ(FieldText(UtilityRate), u"0.12"_s);
    EXPECT_EQ(FieldText(UtilityAlternateRate), u"0.08"_s);
    // The demand charge shows two decimals, and the incentive one decimal with grouping, so 2500
    // becomes 2,500.0.
    EXPECT_EQ(FieldText(DemandCharge), u"11.50"_s);
    EXPECT_EQ(FieldText(IncentiveRebate), u"2,500.0"_s);
    EXPECT_EQ(FieldText(DemandChargeRebate), u"3.25"_s);
    EXPECT_EQ(FieldText(MotorPowerRebate), u"40.0"_s);
    // Load also places the loaded motor rebate into the parameters.
    EXPECT_FLOAT_EQ(parameters.Value(MotorPowerRebate), 40.0f);

    // Committing what was just loaded is no change.
    EXPECT_FALSE(step.Commit());
    EXPECT_FALSE(project.Modified);
}

TEST_F(UtilityInfoStepTest, RestoreShowsTheBuiltInDefaults)
{
    OpenProject();
    step.Load(loaded);
    parameters.SetValue(UtilityRate, 0.12f);

    // Restore resets the utility values but not the motor rebate, which still shows 40.0 at the
    // end.
    step.Restore();
    EXPECT_TRUE(step.IncentiveOneTime());
    EXPECT_EQ(step.DemandChargeUnit(), DemandChargeUnitKw);
    // The utility name is emptied, not taken from a system.
    EXPECT_EQ(step.UtilityName(), QString());
    // Unlike Load, Restore marks the project modified.
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(FieldText(UtilityAlternateRate), u"0.10"_s);
    EXPECT_EQ(FieldText(DemandCharge), u"0.00"_s);
    EXPECT_EQ(FieldText(DemandChargeRebate), u"0.00"_s);
    EXPECT_EQ(FieldText(IncentiveRebate), u"0.0"_s);
    EXPECT_EQ(FieldText(UtilityRate), u"0.10"_s);
    // What the step shows is committed at once: the project takes the defaults.
    EXPECT_FLOAT_EQ(parameters.Value(UtilityRate), 0.10f);
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, 0.10f);
    EXPECT_FLOAT_EQ(project.Utility.DemandCharge, 0.0f);
    EXPECT_EQ(FieldText(MotorPowerRebate), u"40.0"_s);
}

TEST_F(UtilityInfoStepTest, CommitMarksTheProjectOnlyOnARealChange)
{
    // Without OpenProject the project keeps its defaults, where the rate is 0.1.
    step.Load(loaded);
    ASSERT_FALSE(project.Modified);

    // The same value typed differently is no change.
    SetFieldText(UtilityRate, u"0.1"_s);
    // Commit returns whether anything changed.
    EXPECT_FALSE(step.Commit());
    EXPECT_FALSE(project.Modified);

    SetFieldText(UtilityRate, u"0.15"_s);
    EXPECT_TRUE(step.Commit());
    EXPECT_TRUE(project.Modified);
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, 0.15f);
    EXPECT_FLOAT_EQ(parameters.Value(UtilityRate), 0.15f);
}

TEST_F(UtilityInfoStepTest, EveryStepTwoValueReachesTheProject)
{
    step.Load(loaded);
    SetFieldText(UtilityAlternateRate, u"0.07"_s);
    SetFieldText(DemandCharge, u"12.00"_s);
    SetFieldText(IncentiveRebate, u"1,000.0"_s);
    step.SetDemandChargeUnit(DemandChargeUnitKva);
    step.SetIncentiveOneTime(false);
    // Field texts and setters stay in the step until Commit.
    EXPECT_FALSE(project.Modified);

    EXPECT_TRUE(step.Commit());
    EXPECT_FLOAT_EQ(project.Utility.UtilityAlternateRate, 0.07f);
    EXPECT_FLOAT_EQ(project.Utility.DemandCharge, 12.0f);
    // KVA is stored as 1.
    EXPECT_EQ(project.Utility.DemandChargeUnit, 1);
    EXPECT_FLOAT_EQ(analysis.IncentiveRebate(), 1000.0f);
    EXPECT_EQ(analysis.IncentiveRebateInterval(), 0);

    // Cleared by hand, so the next Commit shows that a change of interval alone counts.
    project.Modified = false;
    step.SetIncentiveOneTime(true);
    EXPECT_TRUE(step.Commit());
    EXPECT_EQ(analysis.IncentiveRebateInterval(), 1);
    EXPECT_TRUE(project.Modified);
}

TEST_F(UtilityInfoStepTest, AValueBeyondTheEditsDecimalsIsKept)
{
    project.Utility.UtilityRate = 0.12345f;
    step.Load(loaded);
    // Shown rounded to 0.1235, yet committing that text does not overwrite the stored 0.12345.
    EXPECT_EQ(FieldText(UtilityRate), u"0.1235"_s);
    EXPECT_FALSE(step.Commit());
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, 0.12345f);
}

TEST_F(UtilityInfoStepTest, TheUtilityNameIsKeptAsTyped)
{
    step.SetUtilityName(u"City Power"_s);
    // The name goes to the project at once, without Commit.
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(project.Utility.UtilityName, u"City Power"_s);
    step.SetUtilityName(QString(50, u'x'));
    // 50 characters are cut to 45, the row's MaxLength.
    EXPECT_EQ(project.Utility.UtilityName.size(), 45);
}

TEST(UtilityInfoFieldsTest, RowsAtRunTimeAndWithEverySwitch)
{
    // A default TFeatureSwitches gives all six rows, each visible.
    const std::vector<TUtilityRowLayout> all = UtilityRowLayouts(TFeatureSwitches{});
    ASSERT_EQ(all.size(), 6U);
    const char *captions[] = {
        "Utility:",        "Cost per kWh:",  "Alternate Rate:",
        "Utility Rebate:", "Demand Charge:", "Demand Charges and Rebates are per:"};
    const char *fields[] = {"UtilityName", "A104", "A105", "A107", "A106", "KvaKw"};
    // 0 for the two rows with no numeric parameter: the name and the KvaKw choice.
    const int ids[] = {0, UtilityRate, UtilityAlternateRate, IncentiveRebate, DemandCharge, 0};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Caption, QString::fromLatin1(captions[i]));
        EXPECT_EQ(all[i].ObjectName, QLatin1StringView(fields[i]));
        EXPECT_EQ(all[i].ParameterId, ids[i]);
        EXPECT_TRUE(all[i].Visible);
    }
    EXPECT_EQ(all[0].MaxLength, 45);
    EXPECT_EQ(all[0].Filter, TKeyFilterKind::Text);
    EXPECT_EQ(all[1].Filter, TKeyFilterKind::Number);
    EXPECT_EQ(all[2].Description,
              QStringList({u"Alternative rate, e.g, a \"night rate\", \"off-peak rate\", "
                           u"\"summer rate\", etc. "_s,
                           u"When the utility charges a different rate at certain times of the "
                           u"day or year."_s}));
    EXPECT_EQ(all[3].Description.first(), u"Some utilities offer a one-time or yearly incentive "
                                          u"for customers that install a drive system."_s);
    EXPECT_EQ(all[4].Description.last(), u"but also for the maximum demand. (Average maximum "
                                         u"power drawn over the billing period). "_s);

    const std::vector<TUtilityRowLayout> runTime = UtilityRowLayouts(TFeatureSwitches::RunTime());
    std::vector<bool> visible;
    for (const TUtilityRowLayout &row : runTime)
        visible.push_back(row.Visible);
    // At run time only the name and the rate are shown. The other four rows and the rebate
    // interval are hidden.
    EXPECT_EQ(visible, std::vector<bool>({true, true, false, false, false, false}));
    EXPECT_FALSE(RebateIntervalVisible(TFeatureSwitches::RunTime()));
}

TEST(UtilityInfoFieldsTest, WithoutTheIntervalChoiceTheRebateTextSaysOneTimeOnly)
{
    const auto noInterval = TFeatureSwitches::FromList({TFeature::UtilityRebateInterval});
    // With this switch list the rebate row stays visible but its interval choice does not, and the
    // text drops "or yearly".
    const TUtilityRowLayout rebate = UtilityRowLayouts(noInterval)[3];
    EXPECT_TRUE(rebate.Visible);
    EXPECT_EQ(rebate.Description.first(), u"Some utilities offer a one-time incentive for "
                                          u"customers that install a drive system."_s);
    EXPECT_FALSE(RebateIntervalVisible(noInterval));
    // KVA is the second item, at index 1, the value stored for KVA in the tests above.
    EXPECT_EQ(DemandChargeUnitItems(), QStringList({u"KW"_s, u"KVA"_s}));
}

} // namespace
