// "From Log…" in the system editor: the log window reads a file and its "Apply" fills the
// duty-cycle fields, which the editor's store then takes into the system.
#include "workspace/editor/DutyLogWindow.h"

#include "SystemEditorPanelFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace Id = ParameterId;

namespace {

// Adds helpers that write a log file into a temporary folder and open it through the editor's
// "From Log…" button, so each test goes the way a user does.
class DutyLogWindowTest : public SystemEditorPanelFixture
{
protected:
    // Every call writes to the same log.csv. The QFile closes as it goes out of scope on return,
    // so the bytes are on disk before the window reads them.
    QString WriteLog(const QByteArray &bytes)
    {
        QFile file(dir_.filePath(QStringLiteral("log.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Clicks "From Log…" with `path` as the file chosen and waits for the window to
    // have read it.
    TDutyLogWindow *OpenLog(const QString &path)
    {
        // Replaces the file dialog so the click picks path without asking.
        panel->SetLogFileChooser([path](QWidget *) { return path; });
        QTest::mouseClick(Control<QPushButton>(QStringLiteral("FromLogButton")), Qt::LeftButton);
        auto *window = panel->findChild<TDutyLogWindow *>();
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return nullptr;
        // The read may finish after the click returns. The wait ends on either outcome, a result
        // or a message, which covers both accepted and refused logs.
        EXPECT_TRUE(QTest::qWaitFor([window] {
            return window->Result().has_value() ||
                   !window->findChild<QLabel *>(QStringLiteral("lblDutyLog_Message"))
                        ->text()
                        .isEmpty();
        }));
        return window;
    }

    // Removed with all its files when the fixture ends.
    QTemporaryDir dir_;
};

// Two hours at 100 %, one at 50 %, one off: 8760 x 3 / 4 = 6570 hours a year.
const QByteArray AhuLog = "AHU-2 supply fan speed\n"
                          "Timestamp,Speed (rpm)\n"
                          "2026-03-01 00:00,1480\n"
                          "2026-03-01 01:00,1480\n"
                          "2026-03-01 02:00,740\n"
                          "2026-03-01 03:00,0\n";

TEST_F(DutyLogWindowTest, ApplyFillsTheFieldsAndTheStoreTakesThem)
{
    TDutyLogWindow *window = OpenLog(WriteLog(AhuLog));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Result().has_value());
    EXPECT_TRUE(window->isModal());
    // Ticking this box makes Apply fill the hours per year as well.
    window->findChild<QCheckBox *>(QStringLiteral("chkDutyLog_HoursPerYear"))->setChecked(true);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnDutyLog_Apply")),
                      Qt::LeftButton);

    // Three of the four rows run: 1480 rpm maps to the 100 % level and 740 to 50 %. Two of the
    // three running hours give 67 at level 1 and one gives 33 at level 6; the off row only lowers
    // the yearly hours.
    EXPECT_EQ(Field(Id::FlowTime(1))->text(), QStringLiteral("67"));
    EXPECT_EQ(Field(Id::FlowTime(6))->text(), QStringLiteral("33"));
    EXPECT_EQ(Field(Id::FlowPercent(10))->text(), QStringLiteral("10"));
    // Shown with a thousands separator.
    EXPECT_EQ(Field(Id::HoursPerYear)->text(), QStringLiteral("6,570"));
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("YearSelect2"))->isChecked());
    EXPECT_TRUE(editor->ValidateDutyCycle(true));

    const TEditorUtilityLink step2;
    ASSERT_TRUE(editor->StoreEditorIntoSystem(1, step2));
    const TNrxEnergySystem &system = *analysis.System(1);
    const std::array<int, 10> expected{67, 0, 0, 0, 0, 33, 0, 0, 0, 0};
    for (int level = 1; level <= 10; ++level) {
        // Levels run from 100 % at level 1 down in steps of 10 to 10 % at level 10.
        EXPECT_EQ(system.FlowPercent(level), 110 - 10 * level) << level;
        EXPECT_EQ(system.FlowTime(level), expected[static_cast<std::size_t>(level - 1)]) << level;
    }
    // The checked second year option is stored as selection 1.
    EXPECT_EQ(system.HoursSelection(), 1);
    EXPECT_EQ(system.HoursPerYear(), 6570);
}

TEST_F(DutyLogWindowTest, ARefusedLogSaysWhyAndChangesNothing)
{
    const QString before = Field(Id::FlowTime(1))->text();
    // A single data row is too few to build a duty cycle from.
    TDutyLogWindow *window = OpenLog(WriteLog("Timestamp,Speed\n2026-03-01 00:00,0\n"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Result().has_value());
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("lblDutyLog_Message"))
                    ->text()
                    .startsWith(QStringLiteral("Fewer than 2 usable rows")));
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("btnDutyLog_Apply"))->isEnabled());
    window->reject();
    // Rejecting the window leaves the field as it was.
    EXPECT_EQ(Field(Id::FlowTime(1))->text(), before);
}

TEST_F(DutyLogWindowTest, ShowsWhatItSkippedBeforeApply)
{
    // The n/a row is the file's third line, counting the header, and one of three data lines,
    // hence 33 %. The other two rows still make a result.
    TDutyLogWindow *window = OpenLog(WriteLog("Timestamp,Speed\n2026-03-01 00:00,1480\n"
                                              "2026-03-01 01:00,n/a\n2026-03-01 02:00,740\n"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Result().has_value());
    // Skipped rows only warn, so Apply stays enabled.
    EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("btnDutyLog_Apply"))->isEnabled());
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblDutyLog_Message"))->text(),
              QStringLiteral("Warning: 1 of 3 data lines (33 %) were skipped: line 3: no number."));
    window->reject();
}

} // namespace
