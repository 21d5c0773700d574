// Every file that opens saves, and the saved file opens as the same project: the values
// the older generations and absent keys leave behind are written so that they come back.
#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileWriter.h"

#include <QFile>
#include <array>
#include <memory>
#include <vector>

namespace {

// Joins the data directory and `name` by string-literal concatenation, so the macro must expand to
// a plain string literal for the slash to attach at compile time.
QString DataFile(const QString &name)
{
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + name;
}

// What an open project computes with and shows.
struct TOpenedProject
{
    // The bytes the writer produced for this open project; ExpectRoundTrip compares them between
    // the first and second pass.
    QByteArray converted;
    TCustomerInfo customer;
    TUtilityInfo utility;
    TProjectGlobals globals;
    bool multiSystem = false;
    bool powerUnitKw = false;
    std::int32_t carbonMode = 0;
    // One factor for each carbon mode 0 to 3, filled in that order by Co2Factor.
    std::array<double, 4> co2Factors{};
    // Flattened as 3 applications × 7 methods × 10 points = 210 values, application outermost and
    // point innermost, so two snapshots compare element by element only because both pushes use
    // the same nesting.
    std::vector<double> curves;
    float incentiveRebate = 0;
    std::int16_t incentiveRebateInterval = 0;
    // Owned copies rather than references, because the slots belong to the process-wide analysis
    // and the next open fills them again.
    std::vector<std::unique_ptr<TNrxEnergySystem>> systems;
    // Five values per method 1 to 3 (energy, cost, CO2, payback, net cash flow at 7), 15 in all,
    // in the push order below.
    std::vector<double> totals;
};

class ProjectFileConvertTest : public ProjectFileTest
{
protected:
    // Opens `path` as the main window does, takes down what the project holds and the
    // file it saves, and closes it again.
    TOpenedProject OpenAndConvert(const QString &path)
    {
        TOpenedProject opened;
        TProjectDocument document(setup_);
        // EXPECT rather than ASSERT: a failed open still returns a snapshot, so the mismatch shows
        // in the comparisons that follow.
        EXPECT_EQ(document.Open(path), TOpenResult::Opened);
        opened.customer = project_.Customer;
        opened.utility = project_.Utility;
        opened.globals = project_.Globals;
        opened.multiSystem = project_.IsMultiSystem();
        opened.powerUnitKw = analysis_.PowerUnitKw();
        opened.carbonMode = analysis_.CarbonMode();
        for (int mode = 0; mode < 4; ++mode)
            opened.co2Factors[static_cast<std::size_t>(mode)] = analysis_.Co2Factor(mode);
        for (int application = 1; application <= 3; ++application) {
            for (int method = 1; method <= 7; ++method) {
                for (int point = 1; point <= 10; ++point)
                    opened.curves.push_back(analysis_.CurveValue(application, method, point));
            }
        }
        opened.incentiveRebate = analysis_.IncentiveRebate();
        opened.incentiveRebateInterval = analysis_.IncentiveRebateInterval();
        // Slots are 1-based up to SystemCount; a project with no systems leaves `systems` empty.
        for (int slot = 1; slot <= analysis_.SystemCount(); ++slot) {
            bool created = false;
            auto copy = std::make_unique<TNrxEnergySystem>(created);
            // Assign copies the slot's state into the new record, so later opens cannot change
            // this snapshot.
            copy->Assign(&Slot(slot));
            opened.systems.push_back(std::move(copy));
        }
        for (int method = 1; method <= 3; ++method) {
            opened.totals.push_back(analysis_.AnnualEnergyTotal(method));
            opened.totals.push_back(analysis_.CostSavingsTotal(method));
            opened.totals.push_back(analysis_.Co2SavingsTotal(method));
            opened.totals.push_back(analysis_.PaybackTotal(method));
            opened.totals.push_back(analysis_.NetCashFlowTotal(method, 7));
        }

        // The save check must allow saving here, otherwise `converted` would not be what a save
        // from the main window writes.
        EXPECT_EQ(document.CheckSave(), TSaveCheck::Allowed);
        TProjectFileWriter writer(project_, analysis_, parameters_);
        // A fixed date makes the date line the same on both passes, so the byte comparison does
        // not depend on the day the test runs.
        writer.SetDate(QDate(2024, 3, 5));
        // Content gives the file bytes without touching the disk; ExpectRoundTrip writes them
        // itself.
        opened.converted = writer.Content();
        // Closing leaves the document closed, so the second call of OpenAndConvert starts from the
        // same state as the first.
        document.Close();
        return opened;
    }

    static void ExpectSame(const TOpenedProject &first, const TOpenedProject &second)
    {
        EXPECT_EQ(second.customer, first.customer);
        EXPECT_EQ(second.utility, first.utility);
        EXPECT_EQ(second.globals, first.globals);
        EXPECT_EQ(second.multiSystem, first.multiSystem);
        EXPECT_EQ(second.powerUnitKw, first.powerUnitKw);
        EXPECT_EQ(second.carbonMode, first.carbonMode);
        EXPECT_EQ(second.co2Factors, first.co2Factors);
        EXPECT_EQ(second.curves, first.curves);
        EXPECT_EQ(second.incentiveRebate, first.incentiveRebate);
        EXPECT_EQ(second.incentiveRebateInterval, first.incentiveRebateInterval);
        // ASSERT because the loop below indexes `second.systems` by the length of `first.systems`
        // and would run past a shorter vector.
        ASSERT_EQ(second.systems.size(), first.systems.size());
        for (std::size_t i = 0; i < first.systems.size(); ++i) {
            bool compared = false;
            // SameAs compares every field of the two records; the failure names the system
            // 1-based.
            EXPECT_TRUE(second.systems[i]->SameAs(first.systems[i].get(), compared))
                << "system " << i + 1;
        }
        EXPECT_EQ(second.totals, first.totals);
    }

    // Opens `path`, saves it, opens the saved file and saves that again.
    void ExpectRoundTrip(const QString &path)
    {
        const TOpenedProject original = OpenAndConvert(path);
        // An empty conversion stops the test before an empty file is written and reopened.
        ASSERT_FALSE(original.converted.isEmpty());
        const QString converted = Path(QStringLiteral("converted.KTRProj"));
        {
            QFile file(converted);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(original.converted);
        }
        const TOpenedProject reopened = OpenAndConvert(converted);
        // Equal bytes mean the writer is a fixed point: what it writes opens to a project it
        // writes identically.
        EXPECT_EQ(reopened.converted, original.converted);
        ExpectSame(original, reopened);
        // Covers both opens and both save checks; any message shown is joined with '|' into the
        // failure text.
        EXPECT_TRUE(messages_.Shown().empty()) << messages_.ShownTexts().join(u'|').toStdString();
    }
};

// Head begins a file in the key-line layout with HP power, currency mode 1, dimension mode 0 and
// project type 1; OldHead begins the older layout that the Old cases and their [DATA ENERGY SAVER]
// section use.
const QString Head = QStringLiteral(
    "[FILE INFO]\n[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n");
const QString OldHead = QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[APPLICATION]\nFAN\n");

QString Item(const QString &keys)
{
    // Every item made here carries the same APP, ATP, FLW, MHP and MEF lines ahead of the case's
    // own keys.
    return QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan\nATP=0\nFLW=0\nMHP=50.0\nMEF=93.0\n") +
           keys + QStringLiteral("[SYSTEM ITEM END]\n");
}

// The ten lines of the old duty cycle.
QString OldDutyCycle(const std::array<int, 10> &shares)
{
    QString lines;
    // P010 to P019; for example, i = 0 with shares[0] = 150 gives "P010=A1-01=150;", the number
    // zero-padded to three digits.
    for (int i = 0; i < 10; ++i)
        lines +=
            QStringLiteral("P%1=A1-01=%2;\n").arg(10 + i, 3, 10, QLatin1Char('0')).arg(shares[i]);
    return lines;
}

TEST_F(ProjectFileConvertTest, EveryFileThatOpensSavesAndOpensTheSame)
{
    struct TCase
    {
        const char *name;
        QString text;
    };
    const std::vector<TCase> cases = {
        // Hours per year: the daily hours are absent and keep the record's 0.
        {"HoursPerYearOnly", Head + Item(QStringLiteral("HSL=1\nHPY=4000\nURT=0.10\n"))},
        // Daily hours in use with one of them absent: no hours at all.
        {"DailyHoursIncomplete", Head + Item(QStringLiteral("HSL=0\nDPW=5\nWPY=50\n"))},
        {"NoKeysAtAll", Head + QStringLiteral("[SYSTEM ITEM START]\n[SYSTEM ITEM END]\n")},
        {"NegativeFlowShare", Head + Item(QStringLiteral("DTC=-10,50,60,0,0,0,0,0,0,0;\n"))},
        {"NegativeFlowPercent",
         Head + Item(QStringLiteral("FTC=100,-90,80,70,60,50,40,30,20,10;\n"))},
        // The old parameter section checks nothing.
        {"OldValuesBeyondTheLimits",
         OldHead +
             QStringLiteral("[DATA ENERGY SAVER]\nP001=A1-01=30;\nP002=A1-01=9;\n"
                            "P003=A1-01=60;\nP004=A1-01=12.5;\nP005=A1-01=6000;\n"
                            "P006=A1-01=150;\nP008=A1-01=10000;\nP009=A1-01=2000000;\n"
                            "P073=A1-01=5;\nP074=A1-01=4.5;\nP076=A1-01=3.25;\n"
                            "P077=A1-01=9;\nP078=A1-01=7;\n") +
             OldDutyCycle({150, -5, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"OldNegativeAndZeroHours",
         OldHead + QStringLiteral("[DATA ENERGY SAVER]\nP001=A1-01=-3;\nP002=A1-01=0;\n") +
             OldDutyCycle({20, 20, 20, 20, 20, 20, 0, 0, 0, 0})},
        {"OldItems", QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[SYSTEM ITEM START]\n"
                                    "APP=First\n[SYSTEM ITEM END]\n[SYSTEM ITEM START]\n"
                                    "APP=Second\nMHP=30.0\n[SYSTEM ITEM END]\n")},
        // Texts that are blank once cut to their length, titles emptied, the whole zip line.
        {"Texts", Head +
                      QStringLiteral("[TITLE]\n                              Boss\n"
                                     "[CUSTOM CURRENCY]\n   CHF\n[CUSTOM1 TITLE]\n"
                                     "[CUSTOM2 TITLE]\n     \n[ZIP]\n"
                                     "Springfield, IL 62701-1234, United States\n") +
                      Item(QStringLiteral("HPD=8\n"))},
        {"OldInfoBlock", QStringLiteral("[INFO]\nAl\n   \nCo\n\n30301 Atlanta, GA, United "
                                        "States of America\n\n\n\n\nMill\n\n     \n")},
    };
    // As the program runs, and with every key line read.
    for (const bool everyFeature : {false, true}) {
        // Feature switches are not reset between the two passes, so false must come first; the
        // second pass runs with every switch enabled.
        SCOPED_TRACE(everyFeature ? "every feature" : "run-time features");
        if (everyFeature)
            EnableAllFeatures();
        for (const TCase &c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared per case so the no-message check in ExpectRoundTrip sees only this case's
            // messages.
            messages_.Clear();
            // WriteFixture turns each "\n" into CR LF and encodes in code page 1252, as the
            // program's files are.
            ExpectRoundTrip(WriteFixture(QString::fromLatin1(c.name), c.text));
        }
        for (const QString &name :
             {QStringLiteral("legacy-oldest.KTR"), QStringLiteral("legacy-single-system.KTR"),
              QStringLiteral("sample-multi-system.KTRProj")}) {
            SCOPED_TRACE(name.toStdString());
            messages_.Clear();
            // The checked-in files of both older generations and a multi-system sample go through
            // the same round trip.
            ExpectRoundTrip(DataFile(name));
        }
    }
}

// The values no key line can carry are the exception: a file whose values are in range
// is written in key lines alone.
TEST_F(ProjectFileConvertTest, OnlyValuesBeyondTheKeyLimitsGoIntoTheOldSection)
{
    // HSL=1 with 4000 hours a year fits the key lines, so neither the old section nor a
    // daily-hours key appears.
    const TOpenedProject inRange = OpenAndConvert(WriteFixture(
        QStringLiteral("in.KTRProj"), Head + Item(QStringLiteral("HSL=1\nHPY=4000\n"))));
    EXPECT_FALSE(inRange.converted.contains("DATA ENERGY SAVER"));
    EXPECT_FALSE(inRange.converted.contains("HPD="));
    EXPECT_TRUE(inRange.converted.contains("HPY=4000\r\n"));

    // With P006 at 150, both old values go into a [DATA ENERGY SAVER] section inside the item,
    // P006 first and written as 150.0, and that section is what closes the item.
    const TOpenedProject beyond = OpenAndConvert(WriteFixture(
        QStringLiteral("beyond.KTR"),
        OldHead + QStringLiteral("[DATA ENERGY SAVER]\nP001=A1-01=30;\nP006=A1-01=150;\n")));
    EXPECT_TRUE(beyond.converted.contains("\r\n[DATA ENERGY SAVER]\r\nP006=A1-01=150.0;\r\n"
                                          "P001=A1-01=30;\r\n[SYSTEM ITEM END]\r\n"))
        << beyond.converted.toStdString();
    EXPECT_FALSE(beyond.converted.contains("HPD="));
    EXPECT_FALSE(beyond.converted.contains("MEF="));
}

} // namespace
