/*
 * Checks the layout of the system editor's panel on step 3: which rows, columns and groups show
 * under a set of feature switches and an application, how the shown ones stack with the panel's
 * gaps, and how unit changes rewrite the wet-bulb and power labels. Each test starts from the
 * fixture's window under the run-time switches, and may rebuild it with CreateWindow before
 * looking controls up by their object names through Control. Positions come from widget geometry;
 * controls with different parents are first mapped into one common widget so their coordinates
 * compare.
 */
#include "SystemEditorPanelFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

namespace Id = ParameterId;

// Adds layout lookups to the fixture and keeps no state of its own.
class SystemEditorPanelLayoutTest : public SystemEditorPanelFixture
{
protected:
    // The visible rows of a group, top to bottom.
    std::vector<QWidget *> VisibleRows(const QGroupBox *group)
    {
        // Only widget items of the group's own layout count; a spacer or nested layout item gives
        // a null widget and is skipped.
        std::vector<QWidget *> rows;
        for (int i = 0; i < group->layout()->count(); ++i) {
            QWidget *row = group->layout()->itemAt(i)->widget();
            if (row != nullptr && row->isVisible())
                rows.push_back(row);
        }
        // Sorting by y makes the order follow the screen rather than the layout's item order, so
        // the gap checks below compare rows that are really neighbours.
        std::sort(rows.begin(), rows.end(),
                  [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        return rows;
    }

    // isVisible is false when any ancestor is hidden, so a control inside a hidden group or row
    // reads as not shown.
    bool Shown(const QString &name) { return Control<QWidget>(name)->isVisible(); }
};

// Under the run-time switches most rows are hidden; the rest close up with the group's
// gap, and the groups of the left column follow one another with theirs.
TEST_F(SystemEditorPanelLayoutTest, HiddenRowsLeaveNoGaps)
{
    struct TCase
    {
        const char16_t *group;
        std::vector<const char16_t *> rows;
    };
    // Each group lists one control name per visible row, top to bottom; the i-th row after sorting
    // must contain the i-th name.
    const TCase cases[] = {
        {u"pnlStp3_EditSyst_SystData",
         {u"SystemIndentification", u"AppType", u"FanFlowControl", u"A198"}},
        {u"pnlStp3_EditSyst_MotrData", {u"A108", u"A110"}},
        {u"pnlStp3_EditSyst_DrivData", {u"A112", u"A114"}},
    };
    // Carries the group checked last, so each group after the first is measured from the one above
    // it in this list.
    const QGroupBox *previous = nullptr;
    for (const TCase &c : cases) {
        auto *group = Control<QGroupBox>(QString::fromUtf16(c.group));
        ASSERT_NE(group, nullptr);
        const std::vector<QWidget *> rows = VisibleRows(group);
        // A wrong count stops the test here, since the per-row checks below index c.rows by each
        // row's position.
        ASSERT_EQ(rows.size(), c.rows.size()) << QString::fromUtf16(c.group).toStdString();
        const QMargins margins = group->layout()->contentsMargins();
        // The first row sits right under the layout's top margin, so nothing hidden above it
        // leaves a space.
        EXPECT_EQ(rows.front()->y(), group->contentsRect().top() + margins.top());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NE(rows[i]->findChild<QWidget *>(QString::fromUtf16(c.rows[i])), nullptr)
                << QString::fromUtf16(c.rows[i]).toStdString();
            if (i > 0) {
                // QRect::bottom is the last pixel row, hence the +1: a row 20 high at y 10 ends at
                // 29, so the next row starts at 30 + RowGap.
                EXPECT_EQ(rows[i]->y(),
                          rows[i - 1]->geometry().bottom() + 1 + TSystemEditorPanel::RowGap);
            }
        }
        // The last row plus the bottom margin reaches the group's contents bottom, meaning the
        // group shrank to its visible rows.
        EXPECT_EQ(rows.back()->geometry().bottom() + margins.bottom(),
                  group->contentsRect().bottom());
        if (previous != nullptr) {
            // Groups stack with GroupGap between them, measured the same way as rows.
            EXPECT_EQ(group->y(), previous->geometry().bottom() + 1 + TSystemEditorPanel::GroupGap);
        }
        previous = group;
    }
    EXPECT_FALSE(Shown(QStringLiteral("pnlStp3_EditSyst_DrivSele")));
    EXPECT_FALSE(Shown(QStringLiteral("pnlStp3_EditSyst_DrivInfo")));
}

// Rows, columns and groups that a disabled switch takes away are hidden under their
// design names; with every switch enabled they all show.
TEST_F(SystemEditorPanelLayoutTest, SwitchesHideRowsByName)
{
    // Under the run-time switches each of these is hidden; under AllEnabled each is shown.
    const char16_t *switchedOff[] = {
        u"pnlStp3_EditSyst_DrivMotrEffc",
        u"pnlStp3_EditSyst_MotrEffcLostPerRwnd",
        u"pnlStp3_EditSyst_MotrNumbOfTimeRwnd",
        u"pnlStp3_EditSyst_MotrPric",
        u"pnlStp3_EditSyst_MotrRpm",
        u"pnlStp3_EditSyst_MotrFla",
        u"pnlStp3_EditSyst_MotrVltg",
        u"pnlStp3_EditSyst_NumbOfSyst",
        u"pnlStp3_EditSyst_UtilDmndChrgRebt",
        u"pnlStp3_EditSyst_FlowPercLabl",
        u"pnlStp3_EditSyst_UtilAltrRate",
    };
    // These show under both sets of switches.
    const char16_t *alwaysOn[] = {u"pnlStp3_EditSyst_ApplType", u"pnlStp3_EditSyst_FlowType",
                                  u"pnlStp3_EditSyst_DutyCycl", u"pnlStp3_EditSyst_Inct"};
    // The window is rebuilt on each pass, so the second pass reads a new form rather than the
    // first one changed.
    for (bool runTime : {true, false}) {
        CreateWindow(runTime ? TFeatureSwitches::RunTime() : AllEnabled());
        for (const char16_t *name : switchedOff)
            EXPECT_EQ(Shown(QString::fromUtf16(name)), !runTime)
                << QString::fromUtf16(name).toStdString();
        for (const char16_t *name : alwaysOn)
            EXPECT_TRUE(Shown(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString();
    }
}

// The duty-cycle columns follow one another with the column gap, whichever are shown.
TEST_F(SystemEditorPanelLayoutTest, DutyCycleColumnsCloseUpLeftToRight)
{
    CreateWindow(AllEnabled());
    const QStringList columns{QStringLiteral("pnlStp3_EditSyst_FlowPercLabl"),
                              QStringLiteral("pnlStp3_EditSyst_WetBulbTemp"),
                              QStringLiteral("pnlStp3_EditSyst_UtilAltrRate"),
                              QStringLiteral("pnlStp3_EditSyst_FlowPercAndFlowTime")};
    // A cooling tower adds the wet-bulb column, so four columns show for it and three for a fan;
    // hidden columns are skipped so the gap is measured between the ones that remain.
    for (int code : {ApplicationCode::Fan, ApplicationCode::CoolingTower}) {
        editor->SelectApplication(code);
        const QWidget *previous = nullptr;
        int shown = 0;
        for (const QString &name : columns) {
            const QWidget *column = Control<QWidget>(name);
            if (!column->isVisible())
                continue;
            ++shown;
            if (previous != nullptr) {
                EXPECT_EQ(column->x(), previous->geometry().right() + 1 + DutyCycleText::ColumnGap)
                    << name.toStdString();
            }
            previous = column;
        }
        EXPECT_EQ(shown, code == ApplicationCode::CoolingTower ? 4 : 3);
    }
    // Each row's cells share its height, so the columns read across.
    for (int level = 1; level <= 10; ++level) {
        const auto y = [this](const QString &name) {
            QWidget *control = Control<QWidget>(name);
            // Mapping each centre into the form puts controls of different columns, which have
            // different parents, on one vertical axis.
            return control->mapTo(form.get(), control->rect().center()).y();
        };
        // A row is found by its time-share edit: level 1 gives A116 and level 10 gives A125; its
        // alt box is Peak(110 − 10·level), from Peak100 at level 1 down to Peak10 at level 10.
        const int row = y(QStringLiteral("A1%1").arg(15 + level));
        EXPECT_EQ(y(QStringLiteral("ccbStp3_EditSyst_FlowPercLabl%1").arg(level)), row);
        EXPECT_EQ(y(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(level)), row);
        EXPECT_EQ(y(QStringLiteral("Peak%1").arg(110 - 10 * level)), row);
    }
}

// Switched-off duty-cycle inputs show their values as text that cannot be typed in.
TEST_F(SystemEditorPanelLayoutTest, SwitchedOffDutyCycleFieldsAreDisplayOnly)
{
    // Runs under SetUp's run-time switches, where the flow inputs are switched off while the time
    // shares stay editable.
    for (int level = 1; level <= 10; ++level) {
        QLineEdit *flow = Field(Id::FlowPercent(level));
        EXPECT_TRUE(flow->isReadOnly());
        EXPECT_FALSE(flow->hasFrame());
        EXPECT_EQ(flow->toolTip(), QString());
        // Without tab focus, tabbing skips the flows and moves between the time shares only.
        EXPECT_EQ(flow->focusPolicy() & Qt::TabFocus, 0);
        QLineEdit *time = Field(Id::FlowTime(level));
        EXPECT_FALSE(time->isReadOnly());
        EXPECT_EQ(time->toolTip(), QStringLiteral("Enter duty cycle percentage, total 100%"));
        // Three characters are enough for any share up to 100.
        EXPECT_EQ(time->maxLength(), 3);
        // The flow stays on the row of its time share.
        EXPECT_EQ(flow->geometry().center().y(), time->geometry().center().y());
    }
    // The level 4 flow reads 70, the same number as that row's alt box, Peak70.
    EXPECT_EQ(Field(Id::FlowPercent(4))->text(), QStringLiteral("70"));
    // The flow-label, alt-box and wet-bulb columns are hidden in this mode; one control of each is
    // checked.
    for (const char16_t *hidden :
         {u"ccbStp3_EditSyst_FlowPercLabl1", u"Peak100", u"lblStp3_EditSyst_WetBulbTemp1"})
        EXPECT_FALSE(Shown(QString::fromUtf16(hidden))) << QString::fromUtf16(hidden).toStdString();
}

// A log gives the time shares at the standard flow levels: "From Log…" is offered
// whenever the time shares can be typed, whether or not the flow levels can.
TEST_F(SystemEditorPanelLayoutTest, FromLogIsOfferedWhileTheTimeSharesCanBeTyped)
{
    struct TCase
    {
        const char *name;
        TFeatureSwitches switches;
        bool offered;
    };
    // The third case builds its switches from a list naming only FlowTimeInputs, which leaves the
    // time shares fixed, so the button is hidden.
    const TCase cases[] = {
        {"basic", TFeatureSwitches::RunTime(TInputSet::Basic), true},
        {"advanced", TFeatureSwitches::RunTime(TInputSet::Advanced), true},
        {"time shares fixed", TFeatureSwitches::FromList({TFeature::FlowTimeInputs}), false},
    };
    for (const TCase &c : cases) {
        CreateWindow(c.switches);
        EXPECT_EQ(Shown(QStringLiteral("FromLogButton")), c.offered) << c.name;
    }
}

// The application decides the flow-control list, the minimum-head row and the wet-bulb
// column.
TEST_F(SystemEditorPanelLayoutTest, ApplicationChoosesListsAndColumns)
{
    CreateWindow(AllEnabled());
    auto *appType = Control<QComboBox>(QStringLiteral("AppType"));
    // The combo's indices are the application codes: setting index c.code below is read back as
    // that code from the editor.
    ASSERT_EQ(appType->count(), 3);
    struct TCase
    {
        int code;
        bool fan;
        bool pump;
        bool head;
        bool wetBulb;
    };
    // Only the pump shows the pump list and the A136 row, only the fan shows the fan list, and
    // only the cooling tower shows the wet-bulb column.
    const TCase cases[] = {
        {ApplicationCode::Pump, false, true, true, false},
        {ApplicationCode::CoolingTower, false, false, false, true},
        {ApplicationCode::Fan, true, false, false, false},
    };
    for (const TCase &c : cases) {
        // Only the combo is changed; the next check shows the editor's selection follows it.
        appType->setCurrentIndex(c.code);
        EXPECT_EQ(editor->Controls.AppType.SelectedCode(-1), c.code);
        EXPECT_EQ(Shown(QStringLiteral("FanFlowControl")), c.fan) << c.code;
        EXPECT_EQ(Shown(QStringLiteral("PumpFlowControl")), c.pump) << c.code;
        EXPECT_EQ(Shown(QStringLiteral("A136")), c.head) << c.code;
        for (int level = 1; level <= 10; ++level) {
            EXPECT_EQ(Shown(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(level)), c.wetBulb)
                << c.code;
        }
    }
    // In Fahrenheit the tenth band has no upper bound and reads as above 80.
    appType->setCurrentIndex(ApplicationCode::CoolingTower);
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblStp3_EditSyst_WetBulbTemp10"))->text(),
              QStringLiteral("> 80"));
    // The wet-bulb column stands between the flow labels and the "Alt." boxes.
    const auto x = [this](const char16_t *name) {
        QWidget *control = Control<QWidget>(QString::fromUtf16(name));
        // Left edges in form coordinates, so controls in different columns compare.
        return control->mapTo(form.get(), QPoint(0, 0)).x();
    };
    // Left to right: flow labels, wet bulb, alt boxes, then A126 and A116.
    EXPECT_LT(x(u"ccbStp3_EditSyst_FlowPercLabl1"), x(u"lblStp3_EditSyst_WetBulbTemp1"));
    EXPECT_LT(x(u"lblStp3_EditSyst_WetBulbTemp1"), x(u"Peak100"));
    EXPECT_LT(x(u"Peak100"), x(u"A126"));
    EXPECT_LT(x(u"A126"), x(u"A116"));
}

// With metric units the same wet-bulb bands read in degrees Celsius, whole in their
// labels, and the column takes its Fahrenheit width again with English units.
TEST_F(SystemEditorPanelLayoutTest, WetBulbBandsReadInTheProjectsUnitSystem)
{
    CreateWindow(AllEnabled());
    Control<QComboBox>(QStringLiteral("AppType"))->setCurrentIndex(ApplicationCode::CoolingTower);
    auto *column = Control<QWidget>(QStringLiteral("pnlStp3_EditSyst_WetBulbTemp"));
    auto *band4 = Control<QLabel>(QStringLiteral("lblStp3_EditSyst_WetBulbTemp4"));
    // The column's caption is found by its text; an empty string means no label starts with Wet
    // Bulb.
    const auto title = [column] {
        for (const QLabel *label : column->findChildren<QLabel *>()) {
            if (label->text().startsWith(QStringLiteral("Wet Bulb")))
                return label->text();
        }
        return QString();
    };
    // Saved so the end of the test can check that English units restore the Fahrenheit width.
    const int fahrenheitWidth = band4->width();
    ASSERT_EQ(title(), QStringLiteral("Wet Bulb Temp. (F)"));

    // The setup's captions reach the editor as its incentive units are renamed.
    project.Globals.DimensionMode = 1;
    // With DimensionMode set to 1, the refresh re-reads the unit system and rewrites the caption
    // and every band.
    editor->RefreshIncentiveUnitTexts();
    EXPECT_EQ(title(), QStringLiteral("Wet Bulb Temp. (C)"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("lblStp3_EditSyst_WetBulbTemp1"))->text(),
              QStringLiteral("< 4.4"));
    // The 51 - 55 band in Fahrenheit converts as (51 − 32)·5/9 ≈ 10.56 and (55 − 32)·5/9 ≈ 12.78,
    // shown to one decimal.
    EXPECT_EQ(band4->text(), QStringLiteral("10.6 - 12.8"));
    for (int level = 1; level <= 10; ++level) {
        auto *band = Control<QLabel>(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(level));
        // The longer Celsius texts must still fit each label's width, so no band is cut off.
        EXPECT_LE(band->fontMetrics().horizontalAdvance(band->text()), band->width()) << level;
    }

    project.Globals.DimensionMode = 0;
    editor->RefreshIncentiveUnitTexts();
    EXPECT_EQ(title(), QStringLiteral("Wet Bulb Temp. (F)"));
    EXPECT_EQ(band4->text(), QStringLiteral("51 - 55"));
    EXPECT_EQ(band4->width(), fahrenheitWidth);
}

// Every control of the editor stays inside the window's step page, whichever rows show.
TEST_F(SystemEditorPanelLayoutTest, EverythingFitsTheStepPage)
{
    // Both switch sets, and the two applications that add content: the pump adds the A136 row, the
    // cooling tower the wet-bulb column.
    for (const TFeatureSwitches &switches : {TFeatureSwitches::RunTime(), AllEnabled()}) {
        CreateWindow(switches);
        for (int code : {ApplicationCode::Pump, ApplicationCode::CoolingTower}) {
            editor->SelectApplication(code);
            QWidget *page = form->StepPage(3);
            const QRect room = page->rect();
            for (QWidget *control : panel->findChildren<QWidget *>()) {
                if (!control->isVisible())
                    continue;
                // Each visible control's rectangle, taken in page coordinates, must lie wholly
                // inside the page.
                const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
                EXPECT_TRUE(room.contains(place))
                    << control->objectName().toStdString() << " application " << code;
            }
        }
    }
}

// The power label starts in HP; once the analysis uses kW, the project is metric and the panel
// refreshes, it reads kW and the pressure label kPa.
TEST_F(SystemEditorPanelLayoutTest, UnitLabelsFollowTheProject)
{
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Power_Label_01"))->text(), QStringLiteral("HP"));
    analysis.SetPowerUnitKw(true);
    project.Globals.DimensionMode = 1;
    panel->Refresh();
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Power_Label_01"))->text(), QStringLiteral("kW"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("MinHeadExt"))->text(), QStringLiteral("kPa"));
}

} // namespace
