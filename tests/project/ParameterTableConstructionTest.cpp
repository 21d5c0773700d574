/*
 * Tests how TParameterTable::Construct builds its table, either from the built-in definitions or
 * from a given list, and binds each id to a field in the workspace source or in the program setup
 * source. A successful build gives ids 1 to 98 in a fixed order, each with its owner, field name,
 * default, limits and decimals. A failure leaves the table empty, sets ErrorText() and shows that
 * same text as one error message. Helpers build single and series definitions to trigger each
 * check. The free helpers DecimalsOfScale and ConstructionMessage, and a build with no field
 * sources, are tested as well.
 */
#include "ParameterTableFixture.h"
#include "common/TestEnvironment.h"
#include "project/MultEfficiencySettings.h"

namespace {
namespace P = ParameterId;

// Both ends are included; when first is greater than last, the vector is empty.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Expected definition of one id: the owner decides which source holds the field named here.
struct TDefinitionCase
{
    int id;
    TParameterOwner owner;
    const char *field;
    double defaultValue;
    double minimum;
    double maximum;
    int decimals;
};
} // namespace

using ParameterTableConstruction = ParameterTableFixture;

TEST_F(ParameterTableConstruction, CreatesIdsOneToNinetySevenInTheirOrder)
{
    Build();
    std::vector<int> expected = {P::HoursPerDay,
                                 P::DaysPerWeek,
                                 P::WeeksPerYear,
                                 P::UtilityRate,
                                 P::UtilityAlternateRate,
                                 P::DemandCharge,
                                 P::DemandChargeRebate,
                                 P::MotorPower,
                                 P::MotorFla,
                                 P::MotorEfficiency,
                                 P::DriveEfficiency,
                                 P::DrivePrice,
                                 P::IncentiveRebate,
                                 P::DriveInstallationCost,
                                 P::NumberOfSystems};
    // FlowTime1 to FlowPercent1 + 9 is taken as one run of 20 ids: ten times, then ten
    // percentages.
    for (int id : Range(P::FlowTime1, P::FlowPercent1 + 9))
        expected.push_back(id);
    for (int id : {P::MinimumHead, P::HoursPerYear, P::Co2FactorUserDefined, P::Co2FactorCoal,
                   P::Co2FactorNaturalGas, P::Co2FactorOil})
        expected.push_back(id);
    // Five efficiency series of ten ids each: outlet damper, inlet vane, throttling valve and the
    // two custom ones.
    for (int id : Range(P::OutletDamperEfficiency1, P::Custom2Efficiency1 + 9))
        expected.push_back(id);
    for (int id : Range(P::MotorPowerRebate, P::MotorEfficiencyLostPerRewind))
        expected.push_back(id);
    expected.push_back(P::StaticHeadShare);
    // Together the rows define every id from 1 to 98 once.
    ASSERT_EQ(expected.size(), 98u);
    // Ids() must list the ids in this exact order, not just the same set.
    EXPECT_EQ(table.Ids(), expected);
    // Id 0 (None) and the id after LastParameterId mark the ends of the valid range.
    EXPECT_FALSE(table.Exists(P::None));
    EXPECT_FALSE(table.Exists(LastParameterId + 1));
    // A successful build shows no message at all.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ParameterTableConstruction, DefinitionsOfEachParameter)
{
    Build();
    const auto W = TParameterOwner::Workspace;
    const auto S = TParameterOwner::ProgramSetup;
    // Efficiency fields are named by prefix and percent, in steps of ten going down: index 0 is
    // 100, index 1 is 90, so OutletDamperEfficiency1 + 1 is "DE90", and index 9 is "DE10".
    const std::vector<TDefinitionCase> cases = {
        {P::HoursPerDay, W, "A101", 24, 1, 24, 0},
        {P::DaysPerWeek, W, "A102", 7, 1, 7, 0},
        {P::WeeksPerYear, W, "A103", 52, 1, 52, 0},
        {P::UtilityRate, W, "A104", 0.1, 0, 10, 2},
        {P::UtilityAlternateRate, W, "A105", 0.1, 0, 10, 2},
        {P::DemandCharge, W, "A106", 0, 0, 100, 2},
        {P::IncentiveRebate, W, "A107", 0, 0, 99999, 1},
        {P::MotorPower, W, "A108", 20, 0.2, 5000, 1},
        {P::MotorFla, W, "A109", 4, 0, 2000, 1},
        {P::MotorEfficiency, W, "A110", 95, 50, 100, 1},
        {P::DriveEfficiency, S, "VfdE100", 97, 50, 100, 1},
        {P::DrivePrice, W, "A112", 3000, 0, 1000000, 0},
        {P::DemandChargeRebate, W, "A113", 0, 0, 100, 2},
        {P::DriveInstallationCost, W, "A114", 0, 0, 1000000, 0},
        {P::NumberOfSystems, W, "A115", 1, 1, 100, 0},
        {P::FlowTime1, W, "A116", 1, 0, 100, 0},
        {P::FlowTime1 + 4, W, "A120", 24, 0, 100, 0},
        {P::FlowTime1 + 9, W, "A125", 0, 0, 100, 0},
        {P::FlowPercent1, W, "A126", 100, 0, 100, 0},
        {P::FlowPercent1 + 9, W, "A135", 10, 0, 100, 0},
        {P::MinimumHead, W, "A136", 10, 0, 1000, 1},
        {P::HoursPerYear, W, "A137", 8760, 0, 8760, 0},
        {P::Co2FactorUserDefined, S, "CfpLbs", 1, 0, 2, 3},
        {P::Co2FactorCoal, S, "CfpLbs1", 0.705, 0, 2, 3},
        {P::Co2FactorNaturalGas, S, "CfpLbs2", 0.419, 0, 2, 3},
        {P::Co2FactorOil, S, "CfpLbs3", 0.55, 0, 2, 3},
        {P::OutletDamperEfficiency1, S, "DE100", 1, 0, 1, 4},
        {P::OutletDamperEfficiency1 + 1, S, "DE90", 0.7683, 0, 1, 4},
        {P::OutletDamperEfficiency1 + 9, S, "DE10", 0.0033, 0, 1, 4},
        {P::InletVaneEfficiency1, S, "IvE100", 1, 0, 1, 4},
        {P::InletVaneEfficiency1 + 7, S, "IvE30", 0.091, 0, 1, 4},
        {P::InletVaneEfficiency1 + 9, S, "IvE10", 0.01, 0, 1, 4},
        {P::ThrottlingValveEfficiency1, S, "VaE100", 1, 0, 1, 4},
        {P::ThrottlingValveEfficiency1 + 8, S, "VaE20", 0.0179, 0, 1, 4},
        {P::Custom1Efficiency1, S, "C1E100", 1, 0, 1, 4},
        {P::Custom1Efficiency1 + 9, S, "C1E10", 1, 0, 1, 4},
        {P::Custom2Efficiency1, S, "C2E100", 1, 0, 1, 4},
        {P::Custom2Efficiency1 + 9, S, "C2E10", 1, 0, 1, 4},
        {P::MotorPowerRebate, W, "A192", 0, 0, 9999, 1},
        {P::DriveMotorEfficiency, W, "A193", 0, 0, 100, 1},
        {P::NumberOfTimesRewound, W, "A194", 0, 0, 10, 0},
        {P::MotorPrice, W, "A195", 0, 0, 1000000, 0},
        {P::MotorRpm, W, "A196", 0, 0, 3600, 0},
        {P::MotorEfficiencyLostPerRewind, W, "A197", 0, 0, 5, 0},
        {P::StaticHeadShare, W, "A198", 0, 0, 90, 0},
    };
    for (const TDefinitionCase &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.Owner(c.id), c.owner);
        EXPECT_EQ(table.FieldName(c.id), QLatin1String(c.field));
        EXPECT_DOUBLE_EQ(table.Default(c.id), c.defaultValue);
        // Value() is a float, so the new value is compared with the default narrowed to float;
        // right after a build, each value equals its default.
        EXPECT_FLOAT_EQ(table.Value(c.id), static_cast<float>(c.defaultValue));
        EXPECT_DOUBLE_EQ(table.Minimum(c.id), c.minimum);
        EXPECT_DOUBLE_EQ(table.Maximum(c.id), c.maximum);
        EXPECT_EQ(table.Decimals(c.id), c.decimals);
        // The field is looked up by name in the owner's source; Field(id) must return that same
        // object, and IdOfField must map it back to the id.
        const IParameterField *field =
            (c.owner == W ? workspace : setup)->Field(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(table.Field(c.id), field);
        EXPECT_EQ(table.IdOfField(field), c.id);
    }
}

// By these cases, decimals grow by one each time the scale passes a power of ten: up to 1 gives 0,
// up to 10 gives 1, up to 100 gives 2, up to 1000 gives 3, and 1001 and 10000 give 4.
TEST(ParameterDecimals, FollowTheScale)
{
    const std::vector<std::pair<double, int>> cases = {
        {0.5, 0}, {1, 0}, {2, 1}, {10, 1}, {11, 2}, {100, 2}, {1000, 3}, {1001, 4}, {10000, 4}};
    for (const auto &[scale, decimals] : cases)
        EXPECT_EQ(DecimalsOfScale(scale), decimals) << scale;
}

// An id of 0 leaves out the "; Num" part, and empty text becomes "Unknown Error"; the two rules
// apply independently.
TEST(ParameterConstructionMessage, UnknownTextAndId)
{
    EXPECT_EQ(TParameterTable::ConstructionMessage(QStringLiteral("X"), 7),
              QStringLiteral("X; Num = 7"));
    EXPECT_EQ(TParameterTable::ConstructionMessage(QStringLiteral("X"), 0), QStringLiteral("X"));
    EXPECT_EQ(TParameterTable::ConstructionMessage(QString(), 0), QStringLiteral("Unknown Error"));
    EXPECT_EQ(TParameterTable::ConstructionMessage(QString(), 12),
              QStringLiteral("Unknown Error; Num = 12"));
}

namespace {
// Builds a definition with one default; the series, owner and field keep the defaults of
// TParameterDefinition.
TParameterDefinition Single(int id, double defaultValue, double minimum, double maximum, int scale)
{
    TParameterDefinition definition;
    definition.id = id;
    definition.defaults = {defaultValue};
    definition.minimum = minimum;
    definition.maximum = maximum;
    definition.scale = scale;
    return definition;
}

// The minimum is left at its default. For an efficiency series, id holds a MethodKind instead of a
// parameter id, and the owner and field prefix are set because those series live in the setup.
TParameterDefinition Series(TParameterSeries series, int id, std::vector<double> defaults,
                            double maximum)
{
    TParameterDefinition definition;
    definition.series = series;
    definition.id = id;
    definition.defaults = std::move(defaults);
    definition.maximum = maximum;
    if (series == TParameterSeries::Efficiency) {
        definition.owner = TParameterOwner::ProgramSetup;
        definition.field = QStringLiteral("DE");
    }
    return definition;
}

// Gives one default for each of the FlowPointCount points of a series.
std::vector<double> Ten(double value)
{
    return std::vector<double>(FlowPointCount, value);
}

struct TConstructionCase
{
    const char *name;
    std::vector<TParameterDefinition> definitions;
    QString expected;
};
} // namespace

TEST_F(ParameterTableConstruction, InconsistentDefinitionsStopWithTheirErrorText)
{
    using S = TParameterSeries;
    std::vector<double> flowTooHigh = Ten(50);
    // Only the third point is above the maximum of 100, so the error names that point's id,
    // FlowTime1 + 2 (18).
    flowTooHigh[2] = 101;
    std::vector<double> efficiencyTooHigh = Ten(0.5);
    // Only the second point is above 1, so the error names OutletDamperEfficiency1 + 1 (43).
    efficiencyTooHigh[1] = 1.5;
    // Checking stops at the first bad definition: in "minimum above maximum" the valid second
    // definition is never reached, and in "default below minimum" the first one passes and Num
    // names id 5. A minimum equal to the maximum counts as invalid, as does a scale of 0, a
    // repeated id, or id 99. A flow series must start at its first index, and must have all its
    // points. Series errors have their own prefix, and only per-point errors carry a Num.
    const std::vector<TConstructionCase> cases = {
        {"minimum equals maximum",
         {Single(1, 1, 1, 1, 1)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 1")},
        {"minimum above maximum",
         {Single(1, 5, 10, 1, 1), Single(2, 1, 0, 2, 1)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 1")},
        {"default below minimum",
         {Single(2, 1, 0, 2, 1), Single(5, -1, 0, 10, 100)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 5")},
        {"default above maximum",
         {Single(5, 11, 0, 10, 100)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 5")},
        {"scale below one",
         {Single(6, 0, 0, 100, 0)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 6")},
        {"id twice",
         {Single(6, 0, 0, 100, 1), Single(6, 0, 0, 100, 1)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 6")},
        {"id beyond the table",
         {Single(99, 0, 0, 100, 1)},
         QStringLiteral("Default.NewPrm(): Invalid Parameter; Num = 99")},
        {"flow first index",
         {Series(S::Flow, P::FlowTime1 + 1, Ten(0), 100)},
         QStringLiteral("Default.New_Prm_Flow(): Invalid FirstIndex")},
        {"flow default out of range",
         {Series(S::Flow, P::FlowTime1, flowTooHigh, 100)},
         QStringLiteral("Default.New_Prm_Flow(): Invalid Parameter; Num = 18")},
        {"flow with nine defaults",
         {Series(S::Flow, P::FlowPercent1, std::vector<double>(9, 0), 100)},
         QStringLiteral("Default.New_Prm_Flow(): Invalid Parameter; Num = 26")},
        {"efficiency of a method without curve",
         {Series(S::Efficiency, MethodKind::AcrossTheLine, Ten(1), 1)},
         QStringLiteral("Default.New_Prm_Efficiency(): Invalid EfficiencyType")},
        {"efficiency of the drive",
         {Series(S::Efficiency, MethodKind::Drive, Ten(1), 1)},
         QStringLiteral("Default.New_Prm_Efficiency(): Invalid EfficiencyType")},
        {"efficiency default out of range",
         {Series(S::Efficiency, MethodKind::OutletDamper, efficiencyTooHigh, 1)},
         QStringLiteral("Default.New_Prm_Efficiency(): Invalid Parameter; Num = 43")},
    };
    for (const TConstructionCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // A field for every workspace name is given as both sources, so looking up fields cannot
        // fail first and the error comes from the definitions.
        TTextParameterFieldSource anyFields;
        for (int id = FirstParameterId; id <= LastParameterId; ++id)
            anyFields.AddField(WorkspaceFieldName(id));
        // The third argument replaces the built-in definitions with the case's list.
        EXPECT_FALSE(table.Construct(&anyFields, &anyFields, c.definitions));
        EXPECT_EQ(table.ErrorText(), c.expected);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.expected);
        EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Error);
        // A failed construction leaves no ids behind, not even those of definitions that passed.
        EXPECT_TRUE(table.Ids().empty());
    }
}

TEST_F(ParameterTableConstruction, MissingOrWrongFieldsStopWithTheirErrorText)
{
    {
        auto workspaceFields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        auto setupFields = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
        TTextParameterFieldSource partial;
        for (const QString &name : workspaceFields->FieldNames()) {
            // Only A105 is missing, which is the field of id 5, so the lookup fails with Num = 5.
            if (name != QStringLiteral("A105"))
                partial.AddField(name);
        }
        EXPECT_FALSE(table.Construct(&partial, setupFields.get()));
        EXPECT_EQ(table.ErrorText(),
                  QStringLiteral("Default.New_Prm(): FindComponent() Failed; Num = 5"));
    }
    {
        auto workspaceFields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        TTextParameterFieldSource setupFields;
        // VfdE100 exists, but as another kind of control, so finding it works and the cast to an
        // edit field fails, with Num = 11 (DriveEfficiency).
        setupFields.AddOtherControl(QStringLiteral("VfdE100"));
        for (const QString &name :
             TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup)->FieldNames()) {
            if (name != QStringLiteral("VfdE100"))
                setupFields.AddField(name);
        }
        EXPECT_FALSE(table.Construct(workspaceFields.get(), &setupFields));
        EXPECT_EQ(table.ErrorText(),
                  QStringLiteral("Default.New_Prm(): cmpEdit Type Cast Failed; Num = 11"));
    }
    // Messages are not cleared between the two blocks, so both errors are shown, in order.
    EXPECT_EQ(
        messages.ShownTexts(),
        QStringList({QStringLiteral("Default.New_Prm(): FindComponent() Failed; Num = 5"),
                     QStringLiteral("Default.New_Prm(): cmpEdit Type Cast Failed; Num = 11")}));
}

TEST_F(ParameterTableConstruction, WithoutSourcesTheLimitsStillServe)
{
    // With no sources, construction still succeeds; ids keep their limits and decimals but have no
    // fields.
    ASSERT_TRUE(table.Construct(nullptr, nullptr));
    EXPECT_EQ(table.Field(P::MotorPower), nullptr);
    EXPECT_EQ(table.Decimals(P::OutletDamperEfficiency1 + 1), 4);
    table.SetValue(P::MotorPower, 30);
    // Push and pull have no fields to work on, so the value set before them stays 30.
    table.PushValuesIntoFields();
    table.PullFieldsIntoValues();
    EXPECT_FLOAT_EQ(table.Value(P::MotorPower), 30.0f);
    // With no field to check, CheckRange reports no clamp.
    EXPECT_FALSE(table.CheckRange(P::MotorPower, {}));
}
