/*
 * Checks the coded lists the editors fill from. Each entry pairs a shown text with the code that
 * is stored, and the feature switches decide which entries appear. In these cases FromList
 * switches off the features it lists, while default switches leave every entry in. The run-time
 * switches drop the cooling tower, the custom controls and the per-system incentive.
 * FlowControlText maps a stored application and flow-type code to the text these lists offer.
 * TEditorChoice holds one list and a selection that can be addressed by code or by index.
 */
#include "workspace/editor/EditorLists.h"

#include "common/TestEnvironment.h"
#include "project/ProjectInfo.h"
#include "workspace/editor/EditorChoice.h"
#include "workspace/systemstree/SystemDataNames.h"

#include <gtest/gtest.h>

// Lets failure messages show an entry.
void PrintTo(const TCodedEntry &entry, std::ostream *os)
{
    *os << '{' << entry.text.toStdString() << ", " << entry.code << '}';
}

namespace {

// These titles become the texts of codes 2 and 3 whenever custom controls are offered.
const QString Custom1 = QStringLiteral("My Curve");
const QString Custom2 = QStringLiteral("Other Curve");

// Default-constructed switches, which in every case here offer every entry.
TFeatureSwitches AllEnabled()
{
    return TFeatureSwitches();
}

// Codes stay 0, 1 and 2 whichever entries are left out, so a stored code keeps its meaning under
// any switches.
TEST(EditorListsTest, ApplicationsOfARunningProgramLeaveOutTheCoolingTower)
{
    EXPECT_EQ(AppTypeEntries(TFeatureSwitches::RunTime()),
              (TCodedEntries{{QStringLiteral("Fan"), 0}, {QStringLiteral("Pump"), 1}}));
    EXPECT_EQ(AppTypeEntries(AllEnabled()), (TCodedEntries{{QStringLiteral("Fan"), 0},
                                                           {QStringLiteral("Pump"), 1},
                                                           {QStringLiteral("Cooling Tower"), 2}}));
}

// Listing one application removes only that one; the others keep their codes.
TEST(EditorListsTest, EachApplicationHasItsOwnSwitch)
{
    EXPECT_EQ(AppTypeEntries(TFeatureSwitches::FromList({TFeature::Fan})),
              (TCodedEntries{{QStringLiteral("Pump"), 1}, {QStringLiteral("Cooling Tower"), 2}}));
    EXPECT_EQ(AppTypeEntries(TFeatureSwitches::FromList({TFeature::Pump})),
              (TCodedEntries{{QStringLiteral("Fan"), 0}, {QStringLiteral("Cooling Tower"), 2}}));
}

// "None" comes first but has code 4, so list order is display order, not code order. Switching off
// InletVane removes code 0 alone. Switching off FlowControlChoice leaves only "None".
TEST(EditorListsTest, FanFlowControls)
{
    const QString none = QStringLiteral("None (Across-the-Line)");
    EXPECT_EQ(FanFlowControlEntries(TFeatureSwitches::RunTime(), Custom1, Custom2),
              (TCodedEntries{{none, 4},
                             {QStringLiteral("Inlet Vane"), 0},
                             {QStringLiteral("Outlet Damper"), 1}}));
    EXPECT_EQ(FanFlowControlEntries(AllEnabled(), Custom1, Custom2),
              (TCodedEntries{{none, 4},
                             {QStringLiteral("Inlet Vane"), 0},
                             {QStringLiteral("Outlet Damper"), 1},
                             {Custom1, 2},
                             {Custom2, 3}}));
    EXPECT_EQ(
        FanFlowControlEntries(TFeatureSwitches::FromList({TFeature::InletVane}), Custom1, Custom2),
        (TCodedEntries{
            {none, 4}, {QStringLiteral("Outlet Damper"), 1}, {Custom1, 2}, {Custom2, 3}}));
    // Without the flow-control choice the methods that depend on it go as well.
    EXPECT_EQ(FanFlowControlEntries(TFeatureSwitches::FromList({TFeature::FlowControlChoice}),
                                    Custom1, Custom2),
              (TCodedEntries{{none, 4}}));
}

// Pumps have no code 1, and the custom controls still take codes 2 and 3, as they do for fans.
TEST(EditorListsTest, PumpFlowControls)
{
    const QString none = QStringLiteral("None (Across-the-Line)");
    EXPECT_EQ(PumpFlowControlEntries(TFeatureSwitches::RunTime(), Custom1, Custom2),
              (TCodedEntries{{none, 4}, {QStringLiteral("Throttling Valve"), 0}}));
    EXPECT_EQ(PumpFlowControlEntries(AllEnabled(), Custom1, Custom2),
              (TCodedEntries{
                  {none, 4}, {QStringLiteral("Throttling Valve"), 0}, {Custom1, 2}, {Custom2, 3}}));
}

// The name a system's flow control goes by wherever it is shown: the entry of its
// application's list under the switches, the custom ones under the project's titles.
TEST(EditorListsTest, FlowControlTextNamesWhatTheListsOffer)
{
    // The same project titles serve both the on and off switches; only the custom controls differ
    // between them.
    TProjectGlobals globals;
    globals.Custom1Title = Custom1;
    globals.Custom2Title = Custom2;
    const TFeatureSwitches on = AllEnabled();
    const TFeatureSwitches off = TFeatureSwitches::FromList({TFeature::CustomControls});
    // One code pair with its expected text, first with custom controls on and then off. Custom
    // codes show the project's titles only while custom controls are on, and otherwise give empty
    // text. Unknown pairs, such as pump code 1 or application 3, give empty text.
    struct TCase
    {
        int application;
        int flowType;
        QString withCustom;
        QString withoutCustom;
    };
    const QString none = QStringLiteral("None (Across-the-Line)");
    const std::vector<TCase> cases = {
        {0, 0, QStringLiteral("Inlet Vane"), QStringLiteral("Inlet Vane")},
        {0, 1, QStringLiteral("Outlet Damper"), QStringLiteral("Outlet Damper")},
        {0, 2, Custom1, QString()},
        {0, 3, Custom2, QString()},
        {0, 4, none, none},
        {1, 0, QStringLiteral("Throttling Valve"), QStringLiteral("Throttling Valve")},
        {1, 1, QString(), QString()},
        {1, 2, Custom1, QString()},
        {1, 3, Custom2, QString()},
        {1, 4, none, none},
        {2, 0, QStringLiteral("Bypass"), QStringLiteral("Bypass")},
        {3, 0, QString(), QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.application << '/' << c.flowType);
        EXPECT_EQ(FlowControlText(c.application, c.flowType, globals, on), c.withCustom);
        EXPECT_EQ(FlowControlText(c.application, c.flowType, globals, off), c.withoutCustom);
    }
}

// The boolean picks kW or HP after the currency. The per-system unit, code 1, appears only with
// every feature on.
TEST(EditorListsTest, IncentiveUnitsFollowCurrencyAndPowerUnit)
{
    EXPECT_EQ(IncentiveUnitEntries(TFeatureSwitches::RunTime(), QStringLiteral("$"), false),
              (TCodedEntries{{QStringLiteral("$/HP"), 0}}));
    EXPECT_EQ(IncentiveUnitEntries(TFeatureSwitches::RunTime(), QStringLiteral("\u20AC"), true),
              (TCodedEntries{{QStringLiteral("\u20AC/kW"), 0}}));
    EXPECT_EQ(IncentiveUnitEntries(AllEnabled(), QStringLiteral("CHF"), false),
              (TCodedEntries{{QStringLiteral("CHF/HP"), 0}, {QStringLiteral("CHF/system"), 1}}));
}

// Three fixed classes with codes 0 to 2, whatever the switches.
TEST(EditorListsTest, VoltageClasses)
{
    EXPECT_EQ(VoltageClassEntries(), (TCodedEntries{{QStringLiteral("208"), 0},
                                                    {QStringLiteral("240"), 1},
                                                    {QStringLiteral("480"), 2}}));
}

// With nothing selected, SelectedCode returns the fallback it is given. In the run-time fan list,
// code 1 sits at index 2, after "None" and "Inlet Vane". Selecting code 3, which is not offered,
// or index 3, which is past the three entries, leaves the current selection as it was.
TEST(EditorChoiceTest, SelectingAMissingCodeKeepsTheSelection)
{
    TEditorChoice choice;
    choice.SetEntries(FanFlowControlEntries(TFeatureSwitches::RunTime(), Custom1, Custom2));
    EXPECT_EQ(choice.SelectedCode(-7), -7);
    choice.SelectCode(1);
    EXPECT_EQ(choice.SelectedIndex(), 2);
    choice.SelectCode(3); // a custom method this build does not offer
    EXPECT_EQ(choice.SelectedCode(-7), 1);
    EXPECT_EQ(choice.SelectedText(), QStringLiteral("Outlet Damper"));
    choice.SelectIndex(3);
    EXPECT_EQ(choice.SelectedIndex(), 2);
}

// SetTextOfCode renames the entry in place and keeps it selected. SetEntries replaces the list and
// drops any selection.
TEST(EditorChoiceTest, RenamingKeepsTheSelectionAndRefillingClearsIt)
{
    TEditorChoice choice;
    choice.SetEntries(FanFlowControlEntries(AllEnabled(), Custom1, Custom2));
    choice.SelectCode(2);
    choice.SetTextOfCode(2, QStringLiteral("Renamed"));
    EXPECT_EQ(choice.SelectedText(), QStringLiteral("Renamed"));
    choice.SetEntries(VoltageClassEntries());
    EXPECT_FALSE(choice.HasSelection());
}

} // namespace
