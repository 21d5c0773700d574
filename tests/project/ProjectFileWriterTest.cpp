/*
 * Checks the bytes the project file writer produces and whether the program can open them again.
 * The fixture's Content builds a fresh writer over the shared project, analysis and parameter
 * objects with a fixed date and date locale, so the output repeats exactly from run to run. Lines
 * decodes that output and splits it the way the reader does. The tests cover the header and item
 * layout, CRLF endings, a byte match against a golden sample, and opening that sample and saving
 * it back to the same bytes. They also cover value formatting under a foreign locale, and how a
 * failed save reports the problem and leaves the disk and the Modified flag alone.
 */
#include "project/ProjectFileWriter.h"

#include "ProjectFileFixture.h"
#include "SeparatorsGuard.h"
#include "common/TestEnvironment.h"
#include "project/LocaleSeparators.h"
#include "project/ProjectFileText.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <array>
#include <memory>
#include <unistd.h>

namespace {

// Together with the US English locale, this fixed date keeps the DATE line constant, which the
// header list and the golden file depend on.
const QDate FixedDate(2024, 3, 5);
const QLocale DateLocale(QLocale::English, QLocale::UnitedStates);

// The test data folder is a compile-time macro string joined to the name with a slash.
QString GoldenPath(const QString &name)
{
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + name;
}

// Only the exact value "1" rewrites the golden file; any other value compares against it.
bool UpdateGolden()
{
    return qEnvironmentVariable("WATTMERE_UPDATE_GOLDEN") == u"1";
}

class ProjectFileWriterTest : public ProjectFileTest
{
protected:
    // A new writer is built on each call, and the date and locale are set before Content, so every
    // call sees the fixture's current state with the same fixed date.
    QByteArray Content()
    {
        TProjectFileWriter writer(project_, analysis_, parameters_);
        writer.SetDate(FixedDate);
        writer.SetDateLocale(DateLocale);
        return writer.Content();
    }

    QStringList Lines() { return SplitFileLines(DecodeCp1252(Content())); }

    // A project as a user makes it: two systems shown in the tree as slot 2, then slot 1,
    // each started from the defaults and given values within the parameter limits, the
    // project's utility values copied in as the system editor does; customer and utility
    // values with letters outside ASCII. Labels are upper case, as reading gives them back.
    void BuildSampleProject()
    {
        // The contact and company names hold letters outside ASCII. A later test finds each of
        // them as one byte of code page 1252.
        project_.Customer.ProjectName = QStringLiteral("Plant Retrofit");
        project_.Customer.Contact = QStringLiteral("Jos\u00e9 M\u00fcller");
        project_.Customer.Company = QStringLiteral("Acme Stra\u00dfenbau");
        project_.Customer.City = QStringLiteral("Springfield");
        project_.Customer.Zip = QStringLiteral("12345");
        project_.Utility.UtilityName = QStringLiteral("City Power & Light");
        project_.Utility.UtilityRate = 0.12f;
        project_.Utility.UtilityAlternateRate = 0.08f;
        project_.Utility.DemandCharge = 7.5f;
        project_.Utility.DemandChargeUnit = 1;
        // The euro sign is one byte in code page 1252, and a later test expects it right after the
        // custom currency section.
        project_.Globals.CustomCurrency = QStringLiteral("\u20ac");
        // Rebate 250.5 with interval 0 is written into each item as URB=250.5 and URI=0.
        analysis_.SetIncentiveRebate(250.5f);
        analysis_.SetIncentiveRebateInterval(0);

        // The fan gets a name, so its item's first key line is APP= rather than ATP=.
        TNrxEnergySystem &fan = Slot(1);
        fan.SetDefaults();
        fan.SetSystemName("Supply Fan 1");
        fan.SetCatalogNumber("AFD-75");
        fan.SetAutoSearchDrive(true);
        fan.SetBypassRequired(1);
        fan.SetApplicationType(0);
        fan.SetFlowType(0);
        fan.SetMotorPowerHp(75);
        fan.SetMotorEfficiency(94.5f);
        fan.SetDriveMotorEfficiency(95);
        fan.SetMotorFla(96);
        fan.SetMotorRpm(1780);
        fan.SetMotorVoltage(3);
        fan.SetMotorPrice(3200);
        fan.SetNumberOfTimesRewound(1);
        fan.SetMotorEfficiencyLostPerRewind(1);
        fan.SetMinimumHead(10);
        fan.SetDrivePrice(4500);
        fan.SetDriveInstallationCost(1200);
        fan.SetNumberOfSystems(2);
        fan.SetHoursPerDay(16);
        fan.SetDaysPerWeek(5);
        fan.SetWeeksPerYear(50);
        fan.SetHoursPerYear(4000);
        fan.SetDemandChargeRebate(2.5f);
        fan.SetMotorPowerRebate(10);
        fan.SetFlowPercentLabel(1, "FULL");
        // Points 9 and 10 are marked as peak, which SameAs has to get back after the reload.
        fan.SetIsPeak(9, true);
        fan.SetIsPeak(10, true);
        // The project's utility values are copied last, after the fan's other fields are set.
        CopyUtility(fan);

        TNrxEnergySystem &pump = Slot(2);
        pump.SetDefaults();
        // The pump gets application 1, flow type 4 and no name. Its item therefore starts with
        // ATP=1, and somewhere in the file FLW=4 appears.
        pump.SetApplicationType(1);
        pump.SetFlowType(4);
        pump.SetAcrossTheLine(true);
        pump.SetMotorPowerHp(40);
        pump.SetMotorEfficiency(93);
        pump.SetDriveMotorEfficiency(93);
        pump.SetMotorFla(52);
        pump.SetMotorRpm(3550);
        pump.SetMotorVoltage(2);
        pump.SetMinimumHead(25.5f);
        pump.SetDrivePrice(2800);
        pump.SetDriveInstallationCost(600);
        pump.SetHoursSelection(1);
        pump.SetHoursPerYear(6000);
        pump.SetHoursPerDay(24);
        pump.SetDaysPerWeek(7);
        pump.SetWeeksPerYear(52);
        pump.SetMotorPowerRebate(500);
        pump.SetMotorPowerRebateInterval(0);
        pump.SetMotorPowerRebatePer(1);
        // The time shares for points 1 to 10 add up to 100.
        const std::array<std::int16_t, 10> time = {0, 0, 10, 20, 30, 20, 10, 10, 0, 0};
        for (int point = 1; point <= 10; ++point)
            pump.SetFlowTime(point, time[static_cast<std::size_t>(point - 1)]);
        CopyUtility(pump);

        // Two systems, shown in the tree as slot 2 and then slot 1. The file lists them in that
        // order.
        analysis_.SetSystemCount(2);
        project_.SystemTreeOrder = [] { return std::vector<int>{2, 1}; };
    }

    // Copies the project's utility values into the system the way the system editor does, turning
    // the name into a std::string for the record.
    void CopyUtility(TNrxEnergySystem &system) const
    {
        const TUtilityInfo &utility = project_.Utility;
        system.SetUtilityName(utility.UtilityName.toStdString());
        system.SetUtilityRate(utility.UtilityRate);
        system.SetUtilityAlternateRate(utility.UtilityAlternateRate);
        system.SetDemandCharge(utility.DemandCharge);
        system.SetDemandChargeUnit(utility.DemandChargeUnit);
    }
};

TEST_F(ProjectFileWriterTest, DefaultMultiSystemProjectHeaderHasTheFiftySevenLines)
{
    // One system, so exactly one item follows the header.
    analysis_.SetSystemCount(1);
    const QStringList expected = {
        QStringLiteral("[FILE INFO]"),
        QStringLiteral("FILE TYPE  : WATTMERE FILE 2.11.00"),
        QStringLiteral("DATE       : 3/5/24"),
        QStringLiteral("[PROJECT]"),
        QStringLiteral("[POWER]"),
        QStringLiteral("HP"),
        QStringLiteral("[CURRENCY MODE]"),
        QStringLiteral("1"),
        QStringLiteral("[CUSTOM CURRENCY]"),
        QStringLiteral("-"),
        QStringLiteral("[DIMENSION MODE]"),
        QStringLiteral("0"),
        QStringLiteral("[CARBON FOOTPRINT MODE]"),
        QStringLiteral("0"),
        QStringLiteral("[CARBON FOOTPRINT TITLE]"),
        QStringLiteral("[CFP01]"),
        QStringLiteral("0.705"),
        QStringLiteral("[CFP02]"),
        QStringLiteral("0.419"),
        QStringLiteral("[CFP03]"),
        QStringLiteral("0.550"),
        QStringLiteral("[CFPC1]"),
        QStringLiteral("1.000"),
        QStringLiteral("[DRIVE EFFICIENCY]"),
        QStringLiteral("97.0"),
        QStringLiteral("[PROJECT-TYPE]"),
        QStringLiteral("1"),
        QStringLiteral("[CONTACT]"),
        QStringLiteral("[COMPANY]"),
        QStringLiteral("[TITLE]"),
        QStringLiteral("[ADDRESS]"),
        QStringLiteral("[CITY]"),
        QStringLiteral("[STATE]"),
        QStringLiteral("[ZIP]"),
        QStringLiteral("[COUNTRY]"),
        QStringLiteral("[TEL-AREA]"),
        QStringLiteral("[TELNUM]"),
        QStringLiteral("[FAXNUM]"),
        QStringLiteral("[EMAIL]"),
        QStringLiteral("[CUSTOM1 EFFICIENCY SELECTED]"),
        QStringLiteral("0"),
        QStringLiteral("[CUSTOM2 EFFICIENCY SELECTED]"),
        QStringLiteral("0"),
        QStringLiteral("[CUSTOM1 TITLE]"),
        QStringLiteral("Custom 1"),
        QStringLiteral("[CUSTOM2 TITLE]"),
        QStringLiteral("Custom 2"),
        QStringLiteral("[OUTLET DAMPER EFFICIENCY]"),
        QStringLiteral("1.0000,0.7683,0.5725,0.4098,0.2789,0.1767,0.1012,0.0490,0.0179,0.0033"),
        QStringLiteral("[INLET VANE EFFICIENCY]"),
        QStringLiteral("1.0000,0.8100,0.6400,0.4900,0.3600,0.2500,0.1600,0.0910,0.0400,0.0100"),
        QStringLiteral("[THROTTLING VALVE EFFICIENCY]"),
        QStringLiteral("1.0000,0.7683,0.5725,0.4098,0.2789,0.1767,0.1012,0.0490,0.0179,0.0033"),
        QStringLiteral("[CUSTOM1 EFFICIENCY]"),
        QStringLiteral("1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000"),
        QStringLiteral("[CUSTOM2 EFFICIENCY]"),
        QStringLiteral("1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,1.0000"),
    };
    // This checks the literal list itself, so a dropped entry fails here and not inside the larger
    // comparison.
    ASSERT_EQ(expected.size(), 57);

    const QStringList lines = Lines();
    // The header must be exactly the first 57 lines, with the item's start marker at index 57.
    ASSERT_GT(lines.size(), 57);
    EXPECT_EQ(lines.mid(0, 57), expected);
    EXPECT_EQ(lines.at(57), QStringLiteral("[SYSTEM ITEM START]"));
}

TEST_F(ProjectFileWriterTest, ItemWithoutTextsHasThirtySevenKeyLinesThenAnEmptyLine)
{
    analysis_.SetSystemCount(1);
    // Daily hours as the editor gives them; the record's 0 is no value of the key.
    Slot(1).SetHoursPerDay(24);
    Slot(1).SetDaysPerWeek(7);
    Slot(1).SetWeeksPerYear(52);
    const QStringList lines = Lines();
    // The first start marker and the first end marker bound the only item.
    const qsizetype start = lines.indexOf(QStringLiteral("[SYSTEM ITEM START]"));
    const qsizetype end = lines.indexOf(QStringLiteral("[SYSTEM ITEM END]"));
    ASSERT_GE(start, 0);
    // There are 37 key lines between the markers. Without a system name there is no APP line.
    EXPECT_EQ(end - start - 1, 37);
    EXPECT_FALSE(lines.mid(start, end - start).join(u'\n').contains(QStringLiteral("APP=")));
    // One empty line after the end marker, coming from the final CRLF pair, ends the file.
    ASSERT_EQ(lines.size(), end + 2);
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.at(start + 1), QStringLiteral("ATP=0"));
    // Flow percent list of the default duty cycle, with ";" after every list.
    EXPECT_TRUE(lines.contains(QStringLiteral("FTC=100,90,80,70,60,50,40,30,20,10;")));
    // The default duty cycle's time shares add up to 100.
    EXPECT_TRUE(lines.contains(QStringLiteral("DTC=1,2,9,17,24,17,13,11,6,0;")));
    // Ten empty labels give nine commas before the semicolon.
    EXPECT_TRUE(lines.contains(QStringLiteral("FPL=,,,,,,,,,;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PRS=0,0,0,0,0,0,0,0,0,0;")));
}

TEST_F(ProjectFileWriterTest, EveryLineEndsWithCrLf)
{
    analysis_.SetSystemCount(1);
    const QByteArray bytes = Content();
    // The counts match only if every LF comes right after a CR and every CR right before an LF, so
    // no bare line end is left.
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
}

TEST_F(ProjectFileWriterTest, SampleProjectMatchesGoldenFile)
{
    BuildSampleProject();
    const QByteArray bytes = Content();
    const QString golden = GoldenPath(QStringLiteral("sample-multi-system.KTRProj"));
    // With the update switch set, the current bytes become the golden file and the test is skipped
    // rather than compared.
    if (UpdateGolden()) {
        QFile file(golden);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        GTEST_SKIP() << "golden file rewritten";
    }
    // An empty read is taken to mean the golden file is missing.
    const QByteArray expected = ReadBytes(golden);
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file; run with WATTMERE_UPDATE_GOLDEN=1";
    EXPECT_EQ(bytes, expected);
}

// The golden sample is a file the program opens: the check pass takes it under the
// run-time switches, the load pass with every input shown gives back every value, and
// saving the opened project gives the same bytes again.
TEST_F(ProjectFileWriterTest, SampleProjectOpensWithEveryValueAndSavesTheSameBytes)
{
    BuildSampleProject();
    // The golden file is copied to a scratch path, so the copy in the data folder is never opened.
    const QByteArray golden = ReadBytes(GoldenPath(QStringLiteral("sample-multi-system.KTRProj")));
    ASSERT_FALSE(golden.isEmpty());
    const QString path = Path(QStringLiteral("sample.KTRProj"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(golden);
    }
    // The systems in file order: the tree showed slot 2 first.
    std::array<std::unique_ptr<TNrxEnergySystem>, 2> expected;
    // Position 0 copies slot 2 and position 1 copies slot 1. Opening fills the slots in file
    // order, and the file follows tree order 2, 1.
    for (int position = 0; position < 2; ++position) {
        bool created = false;
        expected[position] = std::make_unique<TNrxEnergySystem>(created);
        expected[position]->Assign(&Slot(position == 0 ? 2 : 1));
    }
    // The customer and utility values are kept before the reset below clears them.
    const TCustomerInfo customer = project_.Customer;
    const TUtilityInfo utility = project_.Utility;

    // The check pass runs under the switches as they stand. A failure prints its message.
    ASSERT_TRUE(Check(path)) << OnlyMessage().toStdString();

    // A program that starts from its defaults, every input shown.
    EnableAllFeatures();
    // Everything is set back to its defaults, and the rebate is set to 0 with interval 1 to differ
    // from the file's 250.5 and 0. That way every match below must come from the file.
    project_.ProjectSettingsActive = false;
    project_.Customer = TCustomerInfo{};
    project_.Utility = TUtilityInfo{};
    project_.Globals = TProjectGlobals{};
    project_.SystemTreeOrder = nullptr;
    setup_.ReloadAllFromStore();
    for (int slot = 1; slot <= 2; ++slot)
        Slot(slot).SetDefaults();
    analysis_.SetSystemCount(0);
    analysis_.SetIncentiveRebate(0);
    analysis_.SetIncentiveRebateInterval(1);
    ASSERT_TRUE(Open(path)) << OnlyMessage().toStdString();
    EXPECT_TRUE(messages_.Shown().empty());

    ASSERT_EQ(analysis_.SystemCount(), 2);
    for (int slot = 1; slot <= 2; ++slot) {
        SCOPED_TRACE(slot);
        bool compared = false;
        // The compared flag must come back true, so SameAs cannot pass without comparing.
        EXPECT_TRUE(Slot(slot).SameAs(expected[slot - 1].get(), compared));
        EXPECT_TRUE(compared);
    }
    // Customer, utility and rebate values are staged in loaded_ rather than in the project. The
    // custom currency is checked on the project itself.
    const TLoadedProjectInfo &loaded = loaded_;
    EXPECT_EQ(loaded.Customer, customer);
    EXPECT_EQ(loaded.UtilityName, utility.UtilityName);
    EXPECT_EQ(loaded.UtilityRate, utility.UtilityRate);
    EXPECT_EQ(loaded.UtilityAlternateRate, utility.UtilityAlternateRate);
    EXPECT_EQ(loaded.DemandCharge, utility.DemandCharge);
    EXPECT_EQ(loaded.DemandChargeUnit, utility.DemandChargeUnit);
    EXPECT_EQ(loaded.IncentiveRebate, 250.5f);
    EXPECT_EQ(loaded.IncentiveRebateInterval, 0);
    EXPECT_EQ(loaded.ProjectType, MultiSystemProject);
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("\u20ac"));

    // The workspace takes the staged values over; saving then writes the file read.
    project_.Customer = loaded.Customer;
    // The kept utility copy is used because the staged values hold the same fields one by one, and
    // those were just checked equal to it.
    project_.Utility = utility;
    project_.ProjectType = loaded.ProjectType;
    analysis_.SetIncentiveRebate(loaded.IncentiveRebate);
    analysis_.SetIncentiveRebateInterval(loaded.IncentiveRebateInterval);
    // Latin-1 maps each byte to one character, so equal strings mean equal bytes, and a failure
    // prints readable text.
    EXPECT_EQ(QString::fromLatin1(Content()), QString::fromLatin1(golden));
}

TEST_F(ProjectFileWriterTest, SampleProjectWritesTreeOrderAndProjectValues)
{
    BuildSampleProject();
    // Stale copies in a system: the project's values are written all the same.
    Slot(2).SetUtilityName("stale copy");
    // If these stale values leaked into the file, the URT=0.12, UNM and DCH checks below would
    // fail.
    Slot(2).SetUtilityRate(0.5f);
    Slot(2).SetDemandCharge(1);
    const QByteArray bytes = Content();
    // Code page 1252: e acute, u umlaut, sharp s and the euro sign are single bytes.
    EXPECT_TRUE(bytes.contains("Jos\xe9 M\xfcller\r\n"));
    EXPECT_TRUE(bytes.contains("Acme Stra\xdf"
                               "enbau\r\n"));
    EXPECT_TRUE(bytes.contains("[CUSTOM CURRENCY]\r\n\x80\r\n"));

    const QStringList lines = SplitFileLines(DecodeCp1252(bytes));
    const qsizetype first = lines.indexOf(QStringLiteral("[SYSTEM ITEM START]"));
    const qsizetype second = lines.indexOf(QStringLiteral("[SYSTEM ITEM START]"), first + 1);
    ASSERT_GT(second, first);
    // Slot 2 (the pump without a name) comes first, as in the tree.
    EXPECT_EQ(lines.at(first + 1), QStringLiteral("ATP=1"));
    // The fan comes second, and its first key line is its name.
    EXPECT_EQ(lines.at(second + 1), QStringLiteral("APP=Supply Fan 1"));
    for (const qsizetype item : {first, second}) {
        // A window starting at each item's start marker has to hold the project's utility and
        // rebate values, with rates at two decimals and the rebate at one.
        const QStringList keys = lines.mid(item, 45);
        EXPECT_TRUE(keys.contains(QStringLiteral("UNM=City Power & Light")));
        EXPECT_TRUE(keys.contains(QStringLiteral("URT=0.12")));
        EXPECT_TRUE(keys.contains(QStringLiteral("ART=0.08")));
        EXPECT_TRUE(keys.contains(QStringLiteral("DCH=7.50")));
        EXPECT_TRUE(keys.contains(QStringLiteral("CHU=1")));
        EXPECT_TRUE(keys.contains(QStringLiteral("URB=250.5")));
        EXPECT_TRUE(keys.contains(QStringLiteral("URI=0")));
    }
    // Motor power and efficiency are written with one decimal, and the drive price as a whole
    // number.
    EXPECT_TRUE(lines.contains(QStringLiteral("MHP=75.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MEF=94.5")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SPR=4500")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FLW=4")));
}

TEST_F(ProjectFileWriterTest, LineBreakInsideAValueCannotStartASection)
{
    analysis_.SetSystemCount(1);
    // The CR and LF inside the name each become a space, giving "Fan  [SYSTEM ITEM END]". The text
    // stays on the APP line, and only the real end marker is counted.
    Slot(1).SetSystemName("Fan\r\n[SYSTEM ITEM END]");
    const QStringList lines = Lines();
    EXPECT_EQ(lines.count(QStringLiteral("[SYSTEM ITEM END]")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("APP=Fan  [SYSTEM ITEM END]")));
}

TEST_F(ProjectFileWriterTest, FileBytesDoNotDependOnTheLocale)
{
    // Start-up reads the locale before it builds the parameter table, so each run gets a
    // table and a setup of its own.
    const auto writeUnder = [this](const QLocale &locale) {
        TSeparatorsGuard guard;
        QLocale::setDefault(locale);
        InitLocaleSeparators(locale);
        auto setupFields = TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup);
        TParameterTable parameters;
        parameters.Construct(nullptr, setupFields.get());
        TReg store(Path(locale.name() + QStringLiteral(".ini")));
        TProgramSetup setup(project_, analysis_, parameters, store);
        setup.ReloadAllFromStore();
        project_.ProjectSettingsActive = true;
        setup.ShowEntryValue(ParameterId::Co2FactorCoal, 0.812);
        setup.ShowEntryValue(ParameterId::DriveEfficiency, 1095.5);
        // Adding 1 selects the second point, which shows in the file as the second entry, 0.7500.
        setup.ShowEntryValue(ParameterId::OutletDamperEfficiency1 + 1, 0.75);
        setup.Controls.Kw = true;
        setup.ApplySettings();
        BuildSampleProject();
        Slot(1).SetDrivePrice(987654);
        TProjectFileWriter writer(project_, analysis_, parameters);
        writer.SetDate(FixedDate);
        writer.SetDateLocale(DateLocale);
        const QByteArray bytes = writer.Content();
        // The default locale is set back to US English before returning, so the German run leaves
        // nothing behind for what follows.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return bytes;
    };
    const QByteArray english = writeUnder(QLocale(QLocale::English, QLocale::UnitedStates));
    const QByteArray german = writeUnder(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(english.contains("[CFP01]\r\n0.812\r\n"));
    EXPECT_TRUE(english.contains("[DRIVE EFFICIENCY]\r\n1095.5\r\n"));
    EXPECT_TRUE(english.contains("\r\n1.0000,0.7500,0.5725,"));
    EXPECT_TRUE(english.contains("[POWER]\r\nKW\r\n"));
    EXPECT_TRUE(english.contains("\r\nSPR=987654\r\n"));
    // The German run has to give exactly the same bytes as the English one.
    EXPECT_EQ(QString::fromLatin1(german), QString::fromLatin1(english));
}

TEST_F(ProjectFileWriterTest, DateLineUsesTheShortDateFormatOfTheLocale)
{
    TProjectFileWriter writer(project_, analysis_, parameters_);
    writer.SetDate(FixedDate);
    // Only the date locale changes here, and the DATE line follows the German short format, day
    // first with dots.
    writer.SetDateLocale(QLocale(QLocale::German, QLocale::Germany));
    const QStringList lines = SplitFileLines(DecodeCp1252(writer.Content()));
    EXPECT_EQ(lines.at(2), QStringLiteral("DATE       : 05.03.24"));
}

TEST_F(ProjectFileWriterTest, SaveIntoMissingFolderReportsAndCreatesNothing)
{
    project_.Modified = true;
    const QString path = Path(QStringLiteral("no-such-folder/project.KTRProj"));
    // Writing into a folder that does not exist fails.
    EXPECT_FALSE(Write(path));
    // A second line names the file and the system's reason.
    const QStringList lines = OnlyMessage().split(u'\n');
    // The message is two lines: "File Error.", then the native path, ": " and a reason that is not
    // empty.
    ASSERT_EQ(lines.size(), 2) << OnlyMessage().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("File Error."));
    EXPECT_TRUE(lines[1].startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")));
    EXPECT_GT(lines[1].size(), QDir::toNativeSeparators(path).size() + 2);
    // Exactly one message is shown, and it is a warning. No file is created, and Modified stays
    // set.
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown().front().kind, TMessageKind::Warning);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(project_.Modified);
}

TEST_F(ProjectFileWriterTest, FailedSaveKeepsTheOldFile)
{
    // Root ignores folder permissions, so the save would succeed there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/project.KTRProj");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents\r\n");
    }
    // With read and search only, nothing can be created in the folder while the old file is still
    // there.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    analysis_.SetSystemCount(1);
    project_.Modified = true;
    const bool written = Write(path);
    // Permissions are restored before any check runs, so the folder can still be removed when an
    // expectation fails.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(written);
    EXPECT_TRUE(
        OnlyMessage().startsWith(QStringLiteral("File Error.\n") + QDir::toNativeSeparators(path)))
        << OnlyMessage().toStdString();
    // The old file must keep its exact bytes, and Modified stays set.
    EXPECT_EQ(ReadBytes(path), QByteArray("old contents\r\n"));
    EXPECT_TRUE(project_.Modified);
}

TEST_F(ProjectFileWriterTest, SaveReplacesAnExistingFile)
{
    // An existing file is overwritten: no message is shown, and the file starts with the header
    // lines.
    const QString path = WriteFixture(QStringLiteral("project.KTRProj"), QStringLiteral("old\n"));
    analysis_.SetSystemCount(1);
    EXPECT_TRUE(Write(path));
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_TRUE(
        ReadBytes(path).startsWith("[FILE INFO]\r\nFILE TYPE  : WATTMERE FILE 2.11.00\r\n"));
}

} // namespace
