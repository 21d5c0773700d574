/*
 * Drives the new-project dialog TAppSel2 through its buttons and checks its combo list of
 * applications, the choice it records and what it writes into the active project. Feature switches
 * decide which applications are listed and whether the list is shown. The input set in force when
 * the dialog is shown decides which ones that showing offers. One start button gives a
 * single-system project with the chosen application, the other a multi-system one; cancel and
 * Escape change nothing. Captions, hints, mnemonics, button room and the help topic are checked
 * too.
 */
#include "workspace/window/AppSel2.h"

#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "project/Project.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {
class AppSel2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The switches and the active project are global state the dialog reads and writes, so
        // they are saved and reset here.
        saved = FeatureSwitches();
        ActiveProject() = TProject{};
    }
    void TearDown() override
    {
        // The dialog goes first, then the switches and project are put back, leaving nothing
        // behind for the next test.
        dialog.reset();
        FeatureSwitches() = saved;
        ActiveProject() = TProject{};
    }

    // Sets the switches first and then builds a new dialog, replacing and so destroying any
    // earlier one.
    void Create(std::initializer_list<TFeature> disabled)
    {
        FeatureSwitches() = TFeatureSwitches::FromList(disabled);
        dialog = std::make_unique<TAppSel2>();
    }
    QComboBox *List() { return dialog->findChild<QComboBox *>(QStringLiteral("SystemSelect")); }
    void Click(const QString &name)
    {
        auto *button = dialog->findChild<QPushButton *>(name);
        // A failed ASSERT here only returns from Click, so the calling test carries on.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    TFeatureSwitches saved;
    std::unique_ptr<TAppSel2> dialog;
};

TEST_F(AppSel2Test, ListOffersTheApplicationsTheSwitchesAllow)
{
    struct TCase
    {
        std::initializer_list<TFeature> disabled;
        QStringList texts;
        // Item data is the application's code, which stays fixed whatever is hidden. For example,
        // Pump is 1 even when Fan is gone.
        std::vector<int> codes;
    };
    const TCase cases[] = {
        {{},
         {QStringLiteral("Fan"), QStringLiteral("Pump"), QStringLiteral("Cooling Tower")},
         {0, 1, 2}},
        {{TFeature::CoolingTower}, {QStringLiteral("Fan"), QStringLiteral("Pump")}, {0, 1}},
        {{TFeature::Fan, TFeature::CoolingTower}, {QStringLiteral("Pump")}, {1}},
        {{TFeature::Pump}, {QStringLiteral("Fan"), QStringLiteral("Cooling Tower")}, {0, 2}},
        {{TFeature::CoolingTower, TFeature::Fan, TFeature::Pump}, {}, {}},
    };
    for (const TCase &c : cases) {
        Create(c.disabled);
        QComboBox *list = List();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), c.texts.size());
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->itemText(i), c.texts[i]);
            EXPECT_EQ(list->itemData(i).toInt(), c.codes[static_cast<std::size_t>(i)]);
        }
        // Even an empty list stays shown here; in these tests only the ApplicationChoice switch
        // hides it.
        EXPECT_FALSE(list->isHidden());
    }
}

// The dialog is created once; each showing offers what the input set of the moment does.
TEST_F(AppSel2Test, EveryShowingOffersTheApplicationsOfTheInputSetThen)
{
    // Run-time switches and a single dialog for both cases, so the list has to be rebuilt on each
    // show.
    FeatureSwitches() = TFeatureSwitches::RunTime();
    dialog = std::make_unique<TAppSel2>();
    struct TCase
    {
        TInputSet inputs;
        QStringList texts;
    };
    const QStringList basic{QStringLiteral("Fan"), QStringLiteral("Pump")};
    const TCase cases[] = {
        {TInputSet::Advanced, basic + QStringList{QStringLiteral("Cooling Tower")}},
        {TInputSet::Basic, basic},
    };
    for (const TCase &c : cases) {
        UseInputSet(c.inputs);
        dialog->show();
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i)
            texts << List()->itemText(i);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(List()->currentIndex(), 0);
        // Picks the last entry. Its code equals its index here: 2 for Cooling Tower under
        // Advanced, 1 for Pump under Basic, as the last check expects.
        List()->setCurrentIndex(List()->count() - 1);
        Click(QStringLiteral("BitBtn1"));
        ASSERT_TRUE(dialog->Choice());
        EXPECT_EQ(dialog->Choice()->Application, static_cast<int>(c.texts.size()) - 1);
    }
}

TEST_F(AppSel2Test, ListIsHiddenWithoutApplicationChoice)
{
    Create({TFeature::ApplicationChoice});
    // Turning ApplicationChoice off hides the list.
    EXPECT_TRUE(List()->isHidden());
    // The hidden list still decides the application: the first one.
    EXPECT_TRUE(dialog->SetUpSingleSystemProject());
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->Application, 0);
}

TEST_F(AppSel2Test, SingleSystemStartTakesTheSelectedApplication)
{
    Create({TFeature::CoolingTower});
    // The project starts as multi-system so the test can see the start button turn it into
    // single-system.
    ActiveProject().ProjectType = MultiSystemProject;
    dialog->show();
    EXPECT_EQ(List()->currentIndex(), 0);
    // With Cooling Tower off the list is Fan, Pump; index 1 is Pump, code 1.
    List()->setCurrentIndex(1);
    Click(QStringLiteral("BitBtn1"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
    EXPECT_EQ(dialog->Choice(), (TNewProjectChoice{SingleSystemProject, 1}));

    // Every show starts again from the first entry, without a choice.
    dialog->show();
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_FALSE(dialog->Choice());
    dialog->reject();
}

TEST_F(AppSel2Test, SingleSystemStartFailsWithoutApplications)
{
    // All three applications off leaves the list empty, so the start button has nothing to start
    // with and the dialog stays open.
    Create({TFeature::CoolingTower, TFeature::Fan, TFeature::Pump});
    dialog->show();
    Click(QStringLiteral("BitBtn1"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Choice());
    EXPECT_FALSE(dialog->SetUpSingleSystemProject());
    EXPECT_FALSE(dialog->Choice());
    dialog->reject();
}

TEST_F(AppSel2Test, MultiSystemStart)
{
    Create({});
    dialog->show();
    // BitBtn2 records no application, shown as -1.
    Click(QStringLiteral("BitBtn2"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ActiveProject().ProjectType, MultiSystemProject);
    EXPECT_EQ(dialog->Choice(), (TNewProjectChoice{MultiSystemProject, -1}));
}

TEST_F(AppSel2Test, CancelAndEscapeSetNothing)
{
    Create({});
    // Both ways out are tried on the same dialog, showing it again before each.
    for (const bool escape : {false, true}) {
        dialog->show();
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            Click(QStringLiteral("ESCCANCEL"));
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->Choice());
        // The type is still the single-system value the fresh project from SetUp holds.
        EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
    }
}

TEST_F(AppSel2Test, HelpAsksForTheNewProjectTopic)
{
    Create({});
    // The spy has to exist before the click to catch the signal.
    QSignalSpy help(dialog.get(), &TAppSel2::HelpRequested);
    Click(QStringLiteral("HelpButton"));
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toString(), QStringLiteral("NEW_PROJECT"));
}

TEST_F(AppSel2Test, CaptionsAndHints)
{
    Create({});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wattmere"));
    struct TCase
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
    };
    // An empty hint means the button has no tooltip.
    const TCase cases[] = {
        {u"BitBtn1", u"&Start", u"Start Estimation"},
        {u"BitBtn2", u"S&tart", u""},
        {u"ESCCANCEL", u"&Cancel", u"Go Back to the main menu"},
        {u"HelpButton", u"&Help", u""},
    };
    for (const TCase &c : cases) {
        auto *button = dialog->findChild<QPushButton *>(QString::fromUtf16(c.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(c.hint));
    }
}
// Each start button has a key of its own: Alt+S the single-system project, Alt+T the
// multi-system one; no two buttons of the window share a key.
TEST_F(AppSel2Test, EachStartButtonHasAKeyOfItsOwn)
{
    Create({});
    QMap<QString, QString> byKey;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
        // QKeySequence::mnemonic turns the letter after the ampersand into Alt plus that key:
        // "&Start" gives Alt+S, "S&tart" Alt+T, "&Cancel" Alt+C. A button without a marked letter
        // fails at once.
        const QString key = QKeySequence::mnemonic(button->text()).toString();
        ASSERT_FALSE(key.isEmpty()) << button->objectName().toStdString();
        // Mapping each key to a button name lets a clash report both buttons.
        EXPECT_FALSE(byKey.contains(key))
            << key.toStdString() << ": " << byKey.value(key).toStdString() << ", "
            << button->objectName().toStdString();
        byKey.insert(key, button->objectName());
    }
    EXPECT_EQ(byKey.value(QKeySequence(Qt::ALT | Qt::Key_S).toString()), QStringLiteral("BitBtn1"));
    EXPECT_EQ(byKey.value(QKeySequence(Qt::ALT | Qt::Key_T).toString()), QStringLiteral("BitBtn2"));
}

// At a large font every caption is long; no button may cut its caption or let it touch
// the button's edges.
TEST_F(AppSel2Test, LongCaptionsKeepRoomInsideTheirButtons)
{
    const QFont previous = QApplication::font();
    QFont large = previous;
    large.setPointSize(28);
    // The font is set before the dialog is created, so its buttons are laid out for it.
    QApplication::setFont(large);
    Create({});
    dialog->show();
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    // Exactly the four buttons of the caption table.
    ASSERT_EQ(buttons.size(), 4);
    for (const QPushButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QFontMetrics metrics = button->fontMetrics();
        // The ampersand is not drawn, so it is removed before measuring.
        const int caption = metrics.horizontalAdvance(button->text().remove(u'&'));
        // At least two average character widths must remain between the caption's width and the
        // button's.
        EXPECT_GE(button->width() - caption, 2 * metrics.averageCharWidth());
    }
    dialog->hide();
    // Puts back the application-wide font for later tests.
    QApplication::setFont(previous);
}

} // namespace
