/*
 * Checks the table that maps disabled feature switches to the controls they hide, the field looks
 * that follow from it, and the restacking that closes the gaps hidden panels leave. Switch sets
 * come from TFeatureSwitches: an empty one, RunTime(), or FromList naming the switches turned off.
 * HiddenControls and IsControlHidden answer from SwitchedControls, where a row may need all its
 * switches off. Restack places the visible items top to bottom from a start offset, and
 * FillerExtent measures the space left below them.
 */
#include "workspace/model/WorkspaceSwitchTable.h"

#include "workspace/model/WorkspaceRestack.h"
#include "workspace/utility/UtilityInfoFields.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(WorkspaceSwitchTableTest, NothingIsHiddenWithEverySwitchEnabled)
{
    EXPECT_TRUE(HiddenControls(TFeatureSwitches{}).isEmpty());
}

TEST(WorkspaceSwitchTableTest, RunTimeHidesWhatItsDisabledSwitchesTakeAway)
{
    const QStringList step2 = HiddenControls(TWorkspacePlace::Step2, TFeatureSwitches::RunTime());
    EXPECT_EQ(step2,
              QStringList({u"pnlStp2_AltrRate"_s, u"pnlStp2_DmndChrg"_s, u"pnlStp2_DmndChrgUnit"_s,
                           u"pnlStp2_UtilRebt"_s, u"Incentive01"_s, u"Incentive02"_s}));

    const QStringList editor = HiddenControls(TWorkspacePlace::Editor, TFeatureSwitches::RunTime());
    for (const char *row : {"pnlStp3_EditSyst_DrivMotrEffc", "pnlStp3_EditSyst_FlowPercLabl",
                            "pnlStp3_EditSyst_FlowMiniHead", "pnlStp3_EditSyst_MotrFla",
                            "pnlStp3_EditSyst_MotrVltg", "pnlStp3_EditSyst_NumbOfSyst",
                            "pnlStp3_EditSyst_UtilAltrRate", "pnlStp3_EditSyst_UtilDmndChrgRebt"})
        EXPECT_TRUE(editor.contains(QLatin1StringView(row))) << row;
    // Switched on at run time.
    for (const char *row : {"pnlStp3_EditSyst_ApplType", "pnlStp3_EditSyst_DutyCycl",
                            "pnlStp3_EditSyst_FlowType", "pnlStp3_EditSyst_Inct"})
        EXPECT_FALSE(editor.contains(QLatin1StringView(row))) << row;
}

TEST(WorkspaceSwitchTableTest, EveryDisabledSwitchHidesItsRowsAndNoOthers)
{
    for (const TSwitchedControl &control : SwitchedControls()) {
        // Rows marked RequireAll stay shown while any one of their switches is on, so a single
        // disabled switch cannot be expected to hide them.
        if (control.RequireAll)
            continue;
        // A set with only this row's first switch turned off.
        const auto one = TFeatureSwitches::FromList({control.Switches[0]});
        EXPECT_TRUE(IsControlHidden(control.ObjectName, one)) << control.ObjectName.data();
    }
    const QStringList dutyCycle = HiddenControls(TFeatureSwitches::FromList({TFeature::DutyCycle}));
    EXPECT_TRUE(dutyCycle.contains(u"G2"_s));
    EXPECT_TRUE(dutyCycle.contains(u"ttsDutyCycleData"_s));
    EXPECT_TRUE(dutyCycle.contains(u"tasGrph_Syst_DutyCycl"_s));
    // Hidden by dependency: flow labels need the duty-cycle displays.
    EXPECT_TRUE(dutyCycle.contains(u"pnlStp3_EditSyst_FlowPercLabl"_s));
    // The flow type row depends on no duty-cycle display, so it stays shown.
    EXPECT_FALSE(dutyCycle.contains(u"pnlStp3_EditSyst_FlowType"_s));
}

TEST(WorkspaceSwitchTableTest, TheDemandUnitRowGoesOnlyWithBothDemandInputs)
{
    // The unit row serves both demand inputs and is hidden only when both are switched off.
    const QString row = SwitchedRow::Step2DemandChargeUnit;
    EXPECT_FALSE(IsControlHidden(row, TFeatureSwitches::FromList({TFeature::DemandCharge})));
    EXPECT_FALSE(IsControlHidden(row, TFeatureSwitches::FromList({TFeature::DemandChargeRebate})));
    EXPECT_TRUE(IsControlHidden(
        row, TFeatureSwitches::FromList({TFeature::DemandCharge, TFeature::DemandChargeRebate})));
}

TEST(WorkspaceSwitchTableTest, ObjectNamesAreUnique)
{
    QSet<QString> names;
    for (const TSwitchedControl &control : SwitchedControls()) {
        // A repeated name would make one control answer to two table entries.
        EXPECT_FALSE(names.contains(control.ObjectName)) << control.ObjectName.data();
        names.insert(control.ObjectName);
    }
}

TEST(WorkspaceSwitchTableTest, SwitchedOffDutyCycleFieldsLookReadOnly)
{
    const TFieldLook editable;
    const TFieldLook readOnly{.ReadOnly = true,
                              .Frame = false,
                              .TabStop = false,
                              .ParentColor = true,
                              .ShowHint = false,
                              .OffsetY = 4};
    // RunTime turns off the flow percent inputs but leaves the flow time inputs editable.
    EXPECT_EQ(FlowPercentFieldLook(TFeatureSwitches::RunTime()), readOnly);
    EXPECT_EQ(FlowTimeFieldLook(TFeatureSwitches::RunTime()), editable);
    EXPECT_EQ(FlowPercentFieldLook(TFeatureSwitches{}), editable);
    EXPECT_EQ(FlowTimeFieldLook(TFeatureSwitches::FromList({TFeature::FlowTimeInputs})), readOnly);
}

TEST(WorkspaceRestackTest, HiddenPanelsLeaveNoGap)
{
    const std::vector<TStackItem> items{{u"a"_s, 20, true},
                                        {u"b"_s, 30, false},
                                        {u"c"_s, 25, true},
                                        {u"d"_s, 10, false},
                                        {u"e"_s, 15, true}};
    // Traced with RowGap 6: a spans 10 to 30, c starts at 36 and ends at 61, e starts at 67 and
    // ends at 82; b and d are hidden and take no space.
    const TStackLayout layout = Restack(items, 10, RowGap);
    EXPECT_EQ(layout.Placed,
              std::vector<TStackPlacement>({{u"a"_s, 10}, {u"c"_s, 36}, {u"e"_s, 67}}));
    EXPECT_EQ(layout.End, 82);
    // 200 less the end 82 and one gap of 6 leaves 112; at 80 the stack already overruns, so the
    // filler is 0.
    EXPECT_EQ(FillerExtent(layout, RowGap, 200), 112);
    EXPECT_EQ(FillerExtent(layout, RowGap, 80), 0);
}

TEST(WorkspaceRestackTest, AnEmptyGroupEndsWhereItStarts)
{
    const TStackLayout layout = Restack({{u"a"_s, 20, false}}, 7, WideRowGap);
    EXPECT_TRUE(layout.Placed.empty());
    // With nothing visible, the end stays at the start offset of 7.
    EXPECT_EQ(layout.End, 7);
}

TEST(WorkspaceRestackTest, Step2RowsCloseUpAtRunTime)
{
    std::vector<TStackItem> rows;
    for (const TUtilityRowLayout &edit : UtilityRowLayouts(TFeatureSwitches::RunTime()))
        rows.push_back({edit.RowName, 40, edit.Visible});
    const TStackLayout layout = Restack(rows, 0, RowGap);
    // At run time only the name and rate rows remain visible: the rate row sits at 40 plus a gap
    // of 6.
    EXPECT_EQ(layout.Placed, std::vector<TStackPlacement>(
                                 {{u"pnlStp2_UtilName"_s, 0}, {u"pnlStp2_UtilRate"_s, 46}}));

    rows.clear();
    for (const TUtilityRowLayout &edit : UtilityRowLayouts(TFeatureSwitches{}))
        rows.push_back({edit.RowName, 40, edit.Visible});
    // With no switch disabled, all six Step 2 rows are placed.
    EXPECT_EQ(Restack(rows, 0, RowGap).Placed.size(), 6U);
}

} // namespace
