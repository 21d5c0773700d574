// The workspace under the two input sets: with "Advanced inputs" every input it adds can
// be entered and reaches the system, and a window set up with one set takes the other
// when the next project starts.
#include "WindowControls.h"
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/UserMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QRect>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace WindowControls;
using namespace Qt::StringLiterals;

class AdvancedInputsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        UseInputSet(TInputSet::Basic);
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages);
        splash_ = std::make_unique<TLoading>(QStringList{u"wattmere"_s});
        shell_ = std::make_unique<TApplicationShell>(*splash_);
        ASSERT_TRUE(shell_->CreateWindows());
        shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    }

    void TearDown() override
    {
        shell_.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
    }

    // New Project for a single fan system under `inputs`, with `steps` run inside the
    // workspace's modal show past the welcome; "No" to saving the project before.
    void NewProject(TInputSet inputs, const std::function<void(QWidget &)> &steps)
    {
        UseInputSet(inputs);
        // Straight to a single-system project, without the selection window.
        FeatureSwitches().Disable(TFeature::MultiSystemProjects);
        if (ProjectDocument().IsActive() && ProjectDocument().IsModified())
            messages.QueueAnswer(TMessageAnswer::No);
        WhileWorkspaceShown([this] { shell_->MainWindow().NewProjectClick(); }, steps);
    }

    static void ShowStep(QWidget &workspace, int step)
    {
        if (auto *steps = Control<QTabWidget>(workspace, u"PageControl1"_s))
            steps->setCurrentIndex(step - 1);
    }

    // Shown where the window puts it: the control and every panel up to the page of its
    // place, whichever step is active.
    static bool Shown(QWidget &workspace, const QString &page, const QString &name)
    {
        auto *root = Control<QWidget>(workspace, page);
        auto *control = Control<QWidget>(workspace, name);
        return root != nullptr && control != nullptr && control->isVisibleTo(root);
    }

    static bool Editable(QWidget &workspace, const QString &name)
    {
        auto *edit = Control<QLineEdit>(workspace, name);
        return edit != nullptr && !edit->isReadOnly() && edit->focusPolicy() == Qt::StrongFocus;
    }

    static QStringList Entries(QWidget &workspace, const QString &name)
    {
        QStringList texts;
        if (auto *list = Control<QComboBox>(workspace, name)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        return texts;
    }

    // Where each named, visible widget of steps 2 to 4 stands in the window.
    static QMap<QString, QRect> Geometries(QWidget &workspace)
    {
        QMap<QString, QRect> places;
        for (int step : {2, 3, 4}) {
            ShowStep(workspace, step);
            QApplication::processEvents();
            for (QWidget *widget : workspace.findChildren<QWidget *>()) {
                if (widget->objectName().isEmpty() || !widget->isVisible())
                    continue;
                QRect place(widget->mapTo(&workspace, QPoint(0, 0)), widget->size());
                // A scrolled step-3 page keeps the widest width it was given, so only its
                // rows are compared there.
                if (step == 3)
                    place = QRect(0, place.y(), 0, place.height());
                places.insert(widget->objectName() + u'@' + QString::number(step), place);
            }
        }
        return places;
    }

    TForm1 &MainWindow() { return shell_->MainWindow(); }

    TScriptedUserMessages messages;

private:
    TFeatureSwitches savedSwitches_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    std::unique_ptr<TApplicationShell> shell_;
};

// The input each switch of the advanced set adds: where it shows, what is typed or
// chosen there, and what the system (or project) holds after the step is left.
TEST_F(AdvancedInputsWindowTest, EveryAdvancedInputIsShownAndReachesTheSystem)
{
    const QString step2 = u"Step2"_s;
    const QString editor = u"SystemEditor"_s;
    const QString calculation = u"SystemCalculationContent"_s;
    struct TCase
    {
        TFeature feature;
        QString page;
        QStringList shown;
        std::function<void(QWidget &)> enter;
        std::function<void(const TNrxEnergySystem &)> check;
    };
    const TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    const std::vector<TCase> cases{
        {TFeature::CoolingTower,
         editor,
         {u"AppType"_s},
         [](QWidget &w) {
             auto *list = Control<QComboBox>(w, u"AppType"_s);
             ASSERT_EQ(Entries(w, u"AppType"_s),
                       QStringList({u"Fan"_s, u"Pump"_s, u"Cooling Tower"_s}));
             list->setCurrentIndex(2);
         },
         [](const TNrxEnergySystem &s) { EXPECT_EQ(s.ApplicationType(), 2); }},
        {TFeature::DriveMotorEfficiency,
         editor,
         {u"pnlStp3_EditSyst_DrivMotrEffc"_s, u"A193"_s},
         [](QWidget &w) { Type(w, u"A193"_s, u"95"_s); },
         [](const TNrxEnergySystem &s) { EXPECT_FLOAT_EQ(s.DriveMotorEfficiency(), 95.0f); }},
        {TFeature::FlowPointLabels,
         editor,
         {u"pnlStp3_EditSyst_FlowPercLabl"_s, u"ccbStp3_EditSyst_FlowPercLabl1"_s},
         [](QWidget &w) {
             Control<QComboBox>(w, u"ccbStp3_EditSyst_FlowPercLabl1"_s)
                 ->setEditText(u"Summer peak"_s);
         },
         [](const TNrxEnergySystem &s) { EXPECT_EQ(s.FlowPercentLabel(1), "Summer peak"); }},
        {TFeature::FlowPercentInputs,
         editor,
         {u"A126"_s},
         [](QWidget &w) {
             EXPECT_TRUE(Editable(w, u"A126"_s));
             Type(w, u"A126"_s, u"95"_s);
         },
         [](const TNrxEnergySystem &s) { EXPECT_EQ(s.FlowPercent(1), 95); }},
        {TFeature::EfficiencyLostPerRewind,
         editor,
         {u"pnlStp3_EditSyst_MotrEffcLostPerRwnd"_s},
         [](QWidget &w) { Type(w, u"A197"_s, u"2"_s); },
         [](const TNrxEnergySystem &s) {
             EXPECT_FLOAT_EQ(s.MotorEfficiencyLostPerRewind(), 2.0f);
         }},
        {TFeature::TimesRewound,
         editor,
         {u"pnlStp3_EditSyst_MotrNumbOfTimeRwnd"_s},
         [](QWidget &w) { Type(w, u"A194"_s, u"3"_s); },
         [](const TNrxEnergySystem &s) { EXPECT_FLOAT_EQ(s.NumberOfTimesRewound(), 3.0f); }},
        {TFeature::NumberOfSystems,
         editor,
         {u"pnlStp3_EditSyst_NumbOfSyst"_s},
         [](QWidget &w) { Type(w, u"A115"_s, u"12"_s); },
         [](const TNrxEnergySystem &s) { EXPECT_EQ(s.NumberOfSystems(), 12); }},
        {TFeature::AlternateRate,
         step2,
         {u"pnlStp2_AltrRate"_s, u"A105"_s},
         [](QWidget &w) {
             Type(w, u"A105"_s, u"0.06"_s);
             Control<QCheckBox>(w, u"Peak100"_s)->setChecked(true);
             Control<QCheckBox>(w, u"Peak90"_s)->setChecked(true);
         },
         [](const TNrxEnergySystem &s) {
             EXPECT_FLOAT_EQ(s.UtilityAlternateRate(), 0.06f);
             EXPECT_TRUE(s.IsPeak(1));
             EXPECT_TRUE(s.IsPeak(2));
             EXPECT_FALSE(s.IsPeak(3));
         }},
        {TFeature::DemandCharge,
         step2,
         {u"pnlStp2_DmndChrg"_s, u"pnlStp2_DmndChrgUnit"_s},
         [](QWidget &w) {
             Type(w, u"A106"_s, u"12.50"_s);
             Control<QComboBox>(w, u"KvaKw"_s)->setCurrentIndex(1);
         },
         [](const TNrxEnergySystem &s) {
             EXPECT_FLOAT_EQ(s.DemandCharge(), 12.5f);
             EXPECT_EQ(s.DemandChargeUnit(), 1);
         }},
        {TFeature::DemandChargeRebate,
         editor,
         {u"pnlStp3_EditSyst_UtilDmndChrgRebt"_s},
         [](QWidget &w) { Type(w, u"A113"_s, u"40"_s); },
         [](const TNrxEnergySystem &s) { EXPECT_FLOAT_EQ(s.DemandChargeRebate(), 40.0f); }},
        {TFeature::UtilityRebate,
         step2,
         {u"pnlStp2_UtilRebt"_s},
         [&](QWidget &w) {
             EXPECT_TRUE(Shown(w, calculation, u"lblStp4_SystCalc_InctNote"_s));
             Type(w, u"A107"_s, u"25000"_s);
         },
         [&](const TNrxEnergySystem &) { EXPECT_FLOAT_EQ(analysis.IncentiveRebate(), 25000.0f); }},
        {TFeature::UtilityRebateInterval,
         step2,
         {u"Incentive01"_s, u"Incentive02"_s},
         [](QWidget &w) { Control<QAbstractButton>(w, u"Incentive02"_s)->click(); },
         [&](const TNrxEnergySystem &) { EXPECT_EQ(analysis.IncentiveRebateInterval(), 0); }},
        {TFeature::RebatePerSystem,
         editor,
         {u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s},
         [](QWidget &w) {
             ASSERT_EQ(Entries(w, u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s).size(), 2);
             Control<QComboBox>(w, u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s)->setCurrentIndex(1);
             Type(w, u"A192"_s, u"200"_s);
         },
         [](const TNrxEnergySystem &s) {
             EXPECT_EQ(s.MotorPowerRebatePer(), 1);
             EXPECT_FLOAT_EQ(s.MotorPowerRebate(), 200.0f);
         }},
    };
    // The table holds the whole set, once each.
    ASSERT_EQ(cases.size(), AdvancedInputFeatures().size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].feature, AdvancedInputFeatures()[i]);

    NewProject(TInputSet::Advanced, [&](QWidget &workspace) {
        for (const TCase &c : cases) {
            SCOPED_TRACE(static_cast<int>(c.feature));
            for (const QString &name : c.shown)
                EXPECT_TRUE(Shown(workspace, c.page, name)) << name.toStdString();
            ShowStep(workspace, c.page == step2 ? 2 : 3);
            c.enter(workspace);
        }
        // Leaving step 3 stores the editor into the system.
        ShowStep(workspace, 3);
        Click(workspace, u"Continue"_s);
    });
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 1);
    const TNrxEnergySystem &system = *ProjectAnalysis().System(1);
    for (const TCase &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.feature));
        c.check(system);
    }
}

// The window is set up once per run; the next new project shows the set chosen since,
// and the basic set brings back the basic layout to the pixel.
TEST_F(AdvancedInputsWindowTest, TheNextProjectFollowsAChangedInputSet)
{
    // Each input with the page of its place.
    const std::vector<std::pair<QString, QString>> advanced{
        {u"Step2"_s, u"pnlStp2_AltrRate"_s},
        {u"Step2"_s, u"pnlStp2_DmndChrg"_s},
        {u"Step2"_s, u"pnlStp2_UtilRebt"_s},
        {u"SystemEditor"_s, u"pnlStp3_EditSyst_DrivMotrEffc"_s},
        {u"SystemEditor"_s, u"pnlStp3_EditSyst_NumbOfSyst"_s},
        {u"SystemEditor"_s, u"pnlStp3_EditSyst_FlowPercLabl"_s},
        {u"SystemEditor"_s, u"pnlStp3_EditSyst_UtilAltrRate"_s},
        {u"SystemCalculationContent"_s, u"lblStp4_SystCalc_InctNote"_s},
    };
    auto expectSet = [&](QWidget &workspace, bool on) {
        for (const auto &[page, name] : advanced)
            EXPECT_EQ(Shown(workspace, page, name), on) << name.toStdString();
        EXPECT_EQ(Editable(workspace, u"A126"_s), on);
        EXPECT_EQ(Entries(workspace, u"AppType"_s).contains(u"Cooling Tower"_s), on);
        EXPECT_EQ(Entries(workspace, u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s).size(),
                  on ? 2 : 1);
    };

    QMap<QString, QRect> basic;
    NewProject(TInputSet::Basic, [&](QWidget &workspace) {
        expectSet(workspace, false);
        basic = Geometries(workspace);
    });
    NewProject(TInputSet::Advanced, [&](QWidget &workspace) {
        ShowStep(workspace, 3);
        expectSet(workspace, true);
        // The application of the new project may be a cooling tower now.
        Control<QComboBox>(workspace, u"AppType"_s)->setCurrentIndex(2);
        EXPECT_TRUE(Shown(workspace, u"SystemEditor"_s, u"pnlStp3_EditSyst_WetBulbTemp"_s));
    });
    EXPECT_EQ(ProjectAnalysis().System(1)->ApplicationType(), 2);
    NewProject(TInputSet::Basic, [&](QWidget &workspace) {
        expectSet(workspace, false);
        const QMap<QString, QRect> now = Geometries(workspace);
        EXPECT_EQ(now.keys(), basic.keys());
        for (auto it = basic.cbegin(); it != basic.cend(); ++it) {
            const QRect was = it.value();
            const QRect is = now.value(it.key());
            EXPECT_EQ(is, was) << it.key().toStdString() << ": " << is.x() << ',' << is.y() << ' '
                               << is.width() << 'x' << is.height() << " was " << was.x() << ','
                               << was.y() << ' ' << was.width() << 'x' << was.height();
        }
    });
}

// Program setup opened from inside the workspace can turn the set off while a project is
// shown: the project goes on as it was laid out, its values stay, and a save that would
// lose its cooling tower is refused rather than made.
TEST_F(AdvancedInputsWindowTest, TurningTheSetOffWhileAProjectIsShownKeepsItsValues)
{
    NewProject(TInputSet::Advanced, [&](QWidget &workspace) {
        ShowStep(workspace, 3);
        Control<QComboBox>(workspace, u"AppType"_s)->setCurrentIndex(2);
        Control<QComboBox>(workspace, u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s)
            ->setCurrentIndex(1);
        Type(workspace, u"A115"_s, u"12"_s);
        UseInputSet(TInputSet::Basic);
        Click(workspace, u"Continue"_s);
        ShowStep(workspace, 4);
        ShowStep(workspace, 3);
        ShowStep(workspace, 4);
    });
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 1);
    const TNrxEnergySystem &system = *ProjectAnalysis().System(1);
    EXPECT_EQ(system.ApplicationType(), 2);
    EXPECT_EQ(system.MotorPowerRebatePer(), 1);
    EXPECT_EQ(system.NumberOfSystems(), 12);

    const std::size_t before = messages.Shown().size();
    MainWindow().btnSaveClick();
    ASSERT_GT(messages.Shown().size(), before);
    EXPECT_TRUE(messages.Shown().back().text.contains(u"Cooling Tower"_s))
        << messages.Shown().back().text.toStdString();
    EXPECT_TRUE(ProjectDocument().FileName().isEmpty());
}

// What the advanced set held in the last project (a demand charge, a utility rebate, a
// system's own rebate) is neither shown nor counted in the next project under the basic
// set; the visible tariff comes along.
TEST_F(AdvancedInputsWindowTest, ANewProjectUnderTheBasicSetCarriesNoHiddenValues)
{
    NewProject(TInputSet::Advanced, [&](QWidget &workspace) {
        ShowStep(workspace, 2);
        Type(workspace, u"A104"_s, u"0.1873"_s);
        Type(workspace, u"A106"_s, u"14.80"_s);
        Type(workspace, u"A107"_s, u"2500"_s);
        ShowStep(workspace, 3);
        Type(workspace, u"SystemIndentification"_s, u"Supply Fan"_s);
        Type(workspace, u"A113"_s, u"45"_s);
        ShowStep(workspace, 4);
    });
    ASSERT_FLOAT_EQ(ProjectAnalysis().IncentiveRebate(), 2500.0f);
    ASSERT_FLOAT_EQ(ProjectAnalysis().System(1)->DemandCharge(), 14.8f);

    NewProject(TInputSet::Basic, [&](QWidget &workspace) {
        EXPECT_EQ(Control<QLineEdit>(workspace, u"A104"_s)->text(), u"0.1873"_s);
        EXPECT_EQ(Control<QLineEdit>(workspace, u"A106"_s)->text(), u"0.00"_s);
        EXPECT_EQ(Control<QLineEdit>(workspace, u"A107"_s)->text(), u"0.0"_s);
        EXPECT_EQ(Control<QLineEdit>(workspace, u"A113"_s)->text(), u"0.00"_s);
        EXPECT_EQ(Control<QLineEdit>(workspace, u"SystemIndentification"_s)->text(), QString());
        ShowStep(workspace, 4);
    });
    const TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    EXPECT_FLOAT_EQ(ActiveProject().Utility.UtilityRate, 0.1873f);
    EXPECT_FLOAT_EQ(analysis.IncentiveRebate(), 0.0f);
    EXPECT_FLOAT_EQ(analysis.System(1)->DemandCharge(), 0.0f);
    EXPECT_FLOAT_EQ(analysis.System(1)->DemandChargeRebate(), 0.0f);
    EXPECT_DOUBLE_EQ(analysis.RebatesTotal(1, 7), 0.0);
}

} // namespace
