/*
 * Drives the formulas window through its named child widgets: typing into and leaving fields,
 * switching unit boxes and the AC choice, and pressing calculate and page buttons, then reading
 * the result labels. The fixture pins the number separators to "." and "," so formatted texts such
 * as 1,750.00 compare exactly. It routes user messages to a scripted recorder that counts beeps.
 * It also keeps one English and one metric formula book alive for the whole test, so a second
 * window built on the same book shows what the first one left.
 */
#include "tools/FormulasWindow.h"

#include "common/ScriptedUserMessages.h"
#include "engine/NumberText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class FormulasWindowTest : public ::testing::Test
{
protected:
    // Saving in the initializer and restoring in the destructor keeps the separator change from
    // leaking into later tests that read the same shared setting.
    FormulasWindowTest() : savedSeparators_(NumberSeparators()) { NumberSeparators() = {".", ","}; }
    ~FormulasWindowTest() override { NumberSeparators() = savedSeparators_; }

    // EXPECT_NE only records the failure and still returns the null pointer, so callers that go on
    // to use the child check it with ASSERT first.
    template <typename T> static T *Child(QWidget &window, const char *name)
    {
        T *child = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Shows the window and waits until it can take the keyboard focus.
    static bool ShowActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        // Key clicks go to the focused widget, so tests that type need the window active. This
        // returns false on timeout so the caller can stop.
        return QTest::qWaitForWindowActive(&window);
    }

    TScriptedUserMessages messages_;
    // Declared after messages_ because it is built from it; it stays in effect for the fixture's
    // whole lifetime.
    TUserMessagesScope scope_{messages_};
    TFormulaBook english_{TUnitSystem::English};
    TFormulaBook metric_{TUnitSystem::Metric};

private:
    TNumberSeparators savedSeparators_;
};

TEST_F(FormulasWindowTest, TypingAndLeavingAFieldRecalculatesAndReformats)
{
    TFormulasWindow window(english_, nullptr);
    ASSERT_TRUE(ShowActive(window));
    auto *speed = Child<QLineEdit>(window, "SPEED1");
    auto *result = Child<QLabel>(window, "ROTHP");
    ASSERT_TRUE(speed && result);
    EXPECT_EQ(speed->text(), QStringLiteral("1,750.00"));
    EXPECT_EQ(result->text(), QStringLiteral("3.33  HP"));

    speed->setFocus();
    speed->selectAll();
    // The minus sign and letters are swallowed by the key filter.
    QTest::keyClicks(speed, QStringLiteral("-2a000"));
    EXPECT_EQ(speed->text(), QStringLiteral("2000"));
    // Leaving the field by Tab is what triggers the recalculation and the separator formatting
    // checked below.
    QTest::keyClick(speed, Qt::Key_Tab);

    EXPECT_FALSE(speed->hasFocus());
    EXPECT_EQ(speed->text(), QStringLiteral("2,000.00"));
    // 2000 x 10 / 5252
    EXPECT_EQ(result->text(), QStringLiteral("3.81  HP"));
}

TEST_F(FormulasWindowTest, LeavingAnEfficiencyClampsItWithABeep)
{
    TFormulasWindow window(english_, nullptr);
    ASSERT_TRUE(ShowActive(window));
    auto *efficiency = Child<QLineEdit>(window, "FANEFF1");
    ASSERT_TRUE(efficiency);
    efficiency->setFocus();
    efficiency->selectAll();
    QTest::keyClicks(efficiency, QStringLiteral("0.05"));
    QTest::keyClick(efficiency, Qt::Key_Tab);
    EXPECT_EQ(efficiency->text(), QStringLiteral("0.10"));
    // Raising 0.05 to the 0.1 floor sounds exactly one beep.
    EXPECT_EQ(messages_.BeepCount(), 1);
    // 1000 x 50 / (0.1 x 33000)
    EXPECT_EQ(Child<QLabel>(window, "FANHP")->text(), QStringLiteral("15.15  HP"));
}

TEST_F(FormulasWindowTest, UnitBoxesButtonsAndChoiceRecalculate)
{
    TFormulasWindow window(english_, nullptr);
    window.show();
    auto *pressure = Child<QComboBox>(window, "PRESSURE1");
    ASSERT_TRUE(pressure);
    ASSERT_EQ(pressure->count(), 3);
    EXPECT_EQ(pressure->itemText(2), QStringLiteral("in. wg."));
    // Index 1 is psi, so the fan result matches the hand value 1000 x 50 / (0.95 x 229).
    pressure->setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>(window, "FANHP")->text(), QStringLiteral("229.83  HP"));

    auto *choice = Child<QComboBox>(window, "SELAC");
    ASSERT_TRUE(choice);
    // CURR5 starts disabled because the first AC choice calculates amperes.
    EXPECT_FALSE(Child<QLineEdit>(window, "CURR5")->isEnabled());
    // Index 5 is VoltAmperes: 460 x 150 x 1.732 / 1000 = 119.508, shown as 119.51 KVA. CURR5 then
    // becomes editable while HP5 is switched off.
    choice->setCurrentIndex(5);
    EXPECT_EQ(Child<QLabel>(window, "ACC")->text(), QStringLiteral("119.51  KVA"));
    EXPECT_TRUE(Child<QLineEdit>(window, "CURR5")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(window, "HP5")->isEnabled());

    Child<QLineEdit>(window, "AMPS")->setText(QStringLiteral("0"));
    Child<QPushButton>(window, "CALC10")->click();
    // Zero amperes divides by zero, so the label shows Error instead of a number while the field
    // is still reformatted.
    EXPECT_EQ(Child<QLabel>(window, "O1")->text(), QStringLiteral("Error"));
    EXPECT_EQ(Child<QLineEdit>(window, "AMPS")->text(), QStringLiteral("0.00"));
}

TEST_F(FormulasWindowTest, ValuesAndUnitsLastBeyondTheWindow)
{
    {
        TFormulasWindow window(metric_, nullptr);
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Useful Formulas (Metric Units)"));
        // For metric units index 2 is kPa, which yields the 175.26 kW pump result read back from
        // the second window.
        Child<QComboBox>(window, "PRESSURE2")->setCurrentIndex(2);
        Child<QLineEdit>(window, "POLES")->setText(QStringLiteral("5"));
        Child<QPushButton>(window, "CALC8")->click();
        EXPECT_EQ(Child<QLineEdit>(window, "POLES")->text(), QStringLiteral("6"));
        Child<QTabWidget>(window, "PageControl1")->setCurrentIndex(3);
    }
    // A new window on the same book, built after the first is destroyed, starts from the values
    // and unit choices stored there.
    TFormulasWindow again(metric_, nullptr);
    again.show();
    EXPECT_EQ(Child<QComboBox>(again, "PRESSURE2")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(again, "POLES")->text(), QStringLiteral("6"));
    // 50 x 120 / 6
    EXPECT_EQ(Child<QLabel>(again, "SPD")->text(), QStringLiteral("1,000.00  RPM"));
    EXPECT_EQ(Child<QLabel>(again, "PUMPHP")->text(), QStringLiteral("175.26  kW"));
}

TEST_F(FormulasWindowTest, PageButtonsStopAtTheEnds)
{
    TFormulasWindow window(english_, nullptr);
    window.show();
    auto *pages = Child<QTabWidget>(window, "PageControl1");
    auto *back = Child<QPushButton>(window, "GoBack");
    auto *next = Child<QPushButton>(window, "NextPage");
    ASSERT_TRUE(pages && back && next);
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Horse Power"));
    back->click();
    EXPECT_EQ(pages->currentIndex(), 0);
    // Six clicks from page 0 would pass the last index 4, so this shows the button stops there.
    for (int i = 0; i < 6; ++i)
        next->click();
    EXPECT_EQ(pages->currentIndex(), 4);
    EXPECT_EQ(pages->tabText(4), QStringLiteral("Power AC"));
    back->click();
    EXPECT_EQ(pages->currentIndex(), 3);
    Child<QPushButton>(window, "CloseWindow")->click();
    EXPECT_FALSE(window.isVisible());

    // Opening again modally starts on the first page.
    int pageWhenShown = -1;
    // The zero-delay timer fires once the modal loop inside ExecOnFirstPage is running. It records
    // the page and rejects the dialog so the call returns instead of waiting for a user.
    QTimer::singleShot(0, &window, [&] {
        pageWhenShown = pages->currentIndex();
        window.reject();
    });
    window.ExecOnFirstPage();
    EXPECT_EQ(pageWhenShown, 0);
}
} // namespace
