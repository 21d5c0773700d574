/*
 * Checks how a project file is read, mostly from one table of cases. Cases() builds each case from
 * small text helpers that put the line under test at a known line number. Two tests run the whole
 * table. One runs it through the fixture's Check, which shows messages. The other calls
 * TProjectFileReader directly; its result must carry the same text, kind and line while nothing is
 * shown. Each case first resets the feature switches and clears the recorded messages, so no case
 * depends on the one before. The other tests compare a check pass, which stores nothing, with a
 * load pass, which fills slots and returns the settings, and with Open, which also applies them.
 */
#include "project/ProjectFileReader.h"

#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/ProjectDocument.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

namespace {

// Which feature switches a case runs with.
enum class TSwitches
{
    RunTime,          // as the program runs
    AllEnabled,       // no key line skipped
    SingleSystemOnly, // everything enabled but switch 23
};

// One row of the table: the file text, whether it must be accepted, the single message expected
// and the switches it runs under.
struct TReaderCase
{
    // Names the trace of the case and its fixture file, so each case writes its own file.
    const char *name;
    QString text;
    // The one message expected; empty when the file is accepted or rejected silently.
    QString message;
    // What Check returns and what the reader's Ok() must equal; a rejected case with an empty
    // message is a silent rejection.
    bool accepted = false;
    // The tests map each of the three values to one way of setting FeatureSwitches() before the
    // file is read.
    TSwitches switches = TSwitches::RunTime;
    // Compared only when message is not empty; KeyFault and SectionFault keep the Error default,
    // and the unclosed item is the one Confirmation case.
    TMessageKind kind = TMessageKind::Error;
};

// Lines 1 to 6: the three markers of the current layout.
const QString Head = QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n");

// A multi-system file whose only system item holds `keyLine` on line 10.
QString ItemWith(const QString &keyLine)
{
    return Head + QStringLiteral("[PROJECT-TYPE]\n1\n[SYSTEM ITEM START]\n") + keyLine +
           QStringLiteral("\n[SYSTEM ITEM END]\n");
}

TReaderCase KeyFault(const char *name, const char *keyLine, const char *label,
                     TSwitches switches = TSwitches::RunTime)
{
    return {name, ItemWith(QString::fromLatin1(keyLine)),
            QString::fromLatin1(label) + QStringLiteral(" Error: LINE 10."), false, switches};
}

// Accepted with no message at all, under the run-time switches.
TReaderCase KeyAccepted(const char *name, const char *keyLine)
{
    return {name, ItemWith(QString::fromLatin1(keyLine)), QString(), true};
}

// Lines 7 and 8 after the head.
TReaderCase SectionFault(const char *name, const char *lines, const char *message,
                         TSwitches switches = TSwitches::RunTime)
{
    return {name, Head + QString::fromLatin1(lines), QString::fromLatin1(message), false, switches};
}

// Each copy is followed by a newline, so Repeated(x, 41) yields 41 lines; a count of 0 yields an
// empty string.
QString Repeated(const QString &line, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += line + u'\n';
    return text;
}

// Each item takes three lines with one MHP field, and there is no project-type section; the table
// expects 250 items accepted and 251 rejected without a message.
QString Items(int count)
{
    return Head +
           Repeated(QStringLiteral("[SYSTEM ITEM START]\nMHP=10.0\n[SYSTEM ITEM END]"), count);
}

// The cases run in this order: key faults, keys accepted at run time, faults in the sections, then
// limits on fields, items and headers.
std::vector<TReaderCase> Cases()
{
    using S = TSwitches;
    return {
        KeyFault("ApplicationTypeOutOfRange", "ATP=3", "Application Type"),
        // An application only "Advanced inputs" offers: the line says how to open the file.
        {"CoolingTowerNotOffered", ItemWith(QStringLiteral("ATP=2")),
         QStringLiteral("Application Type Error: LINE 10.\n") +
             OpenNeedsAdvancedInputsText(TAdvancedInputsSwitch::ProgramSetup)},
        KeyFault("AutoSearchChanged", "ASC=2", "Auto Search Changed"),
        KeyFault("AutoSearchDrive", "ASD=-1", "Auto Search Drive"),
        KeyFault("BypassRequired", "BYR=2", "Bypass Required", S::AllEnabled),
        KeyFault("DriveInstallationCost", "INC=1000000.5", "Drive Installation Cost"),
        KeyFault("DriveMotorEfficiency", "DME=100.1", "Drive Motor Efficiency", S::AllEnabled),
        KeyFault("DrivePrice", "SPR=2000000", "Drive Price"),
        KeyFault("IsPeak", "PRS=0,2,0,0,0,0,0,0,0,0;", "Is Peak", S::AllEnabled),
        KeyFault("MinimumHead", "MHR=1000.1", "Minimum Head", S::AllEnabled),
        KeyFault("FlowPercent", "FTC=100,90,80,70,60,50,40,30,20,101;", "Flow Percent",
                 S::AllEnabled),
        KeyFault("FlowPercentLabelCount", "FPL=100%,90%;", "Flow Percent Label", S::AllEnabled),
        KeyFault("FlowTimeSum", "DTC=50,60,0,0,0,0,0,0,0,0;", "Flow Time"),
        KeyFault("FlowTimeItem", "DTC=0,101,0,0,0,0,0,0,0,0;", "Flow Time"),
        KeyFault("FlowTimeCount", "DTC=1,2,3;", "Flow Time"),
        KeyFault("FlowType", "FLW=5", "Flow Type"),
        KeyFault("DemandChargeUnit", "CHU=2", "kW/kVA"),
        KeyFault("MotorEfficiency", "MEF=100.5", "Motor Efficiency"),
        KeyFault("LostPerRewind", "MEL=6", "Motor Efficiency Lost Per Rewind", S::AllEnabled),
        KeyFault("MotorFla", "MFL=2000.1", "Motor FLA", S::AllEnabled),
        KeyFault("TimesRewound", "MNR=11", "Number of Times Rewound", S::AllEnabled),
        KeyFault("MotorPower", "MHP=5000.1", "Motor Power"),
        KeyFault("MotorPrice", "MPR=1000001", "Motor Price", S::AllEnabled),
        KeyFault("MotorRpm", "MRM=3601", "Motor RPM", S::AllEnabled),
        KeyFault("MotorVoltage", "MVL=8", "Motor Voltage", S::AllEnabled),
        KeyFault("NumberOfSystems", "NSY=251", "Number of Systems"),
        KeyFault("DaysPerWeekLow", "DPW=0", "Days per Week"),
        KeyFault("DaysPerWeekHigh", "DPW=8", "Days per Week"),
        KeyFault("HoursPerDay", "HPD=25", "Hours per Day"),
        KeyFault("HoursPerYear", "HPY=8761", "Hours per Year"),
        KeyFault("HoursSelection", "HSL=2", "Hours Selection"),
        KeyFault("WeeksPerYear", "WPY=53", "Weeks per Year"),
        KeyFault("AlternateRate", "ART=10.5", "Utility Alternate Rate", S::AllEnabled),
        KeyFault("DemandCharge", "DCH=100.5", "Demand Charge", S::AllEnabled),
        KeyFault("DemandChargeRebate", "DMR=101", "Demand Charge Rebate", S::AllEnabled),
        KeyFault("IncentiveRebate", "URB=100000", "Incentive Rebate", S::AllEnabled),
        KeyFault("IncentiveRebateInterval", "URI=2", "Incentive Rebate Interval", S::AllEnabled),
        KeyFault("MotorPowerRebate", "UMR=10000", "Motor Power Rebate"),
        KeyFault("MotorPowerRebateInterval", "UMI=2", "Motor Power Rebate Interval"),
        KeyFault("MotorPowerRebatePer", "URP=2", "Motor Power Rebate Per", S::AllEnabled),
        KeyFault("UtilityRate", "URT=10.01", "Utility Rate"),

        KeyAccepted("FlowTimeSumExactly100", "DTC=10,20,30,40,0,0,0,0,0,0;"),
        KeyAccepted("NegativeRealPassesTheCheck", "INC=-5"),
        KeyAccepted("KeyInLowerCase", "dtc=10,20,30,40,0,0,0,0,0,0;"),
        KeyAccepted("SkippedWhileBypassIsHidden", "BYR=7"),
        KeyAccepted("SkippedWhileLabelsAreHidden", "FPL=100%,90%;"),
        KeyAccepted("SkippedWhileRebatePerSystemIsOff", "URP=9"),
        KeyAccepted("UnknownKeyIgnored", "XYZ=5"),
        KeyAccepted("EmptyNumberIgnored", "MEF="),
        KeyAccepted("TenEmptyLabels", "FPL=,,,,,,,,,;"),

        SectionFault("ProjectTypeTwo", "[PROJECT-TYPE]\n2\n", "Project Type Error: LINE 8."),
        SectionFault("ProjectTypeNotADigit", "[PROJECT-TYPE]\nX\n", "Project Type Error: LINE 8."),
        SectionFault("MultiSystemNotOffered", "[PROJECT-TYPE]\n1\n", "Project Type Error: LINE 8.",
                     S::SingleSystemOnly),
        SectionFault("CarbonFactorAboveThree", "[CFP01]\n3.001\n", "CFP Ratio Error: LINE 8."),
        SectionFault("DamperTableTooShort", "[OUTLET DAMPER EFFICIENCY]\n1,2,3\n",
                     "Outlet Damper Efficiency Error: LINE 8."),
        SectionFault("CustomTableLetter", "[CUSTOM2 EFFICIENCY]\n1,1,1,1,1,1,1,1,1,X\n",
                     "Custom 2 Efficiency Error: LINE 8."),
        SectionFault("VaneTableEmptyItem", "[INLET VANE EFFICIENCY]\n1,1,1,1,1,1,1,1,1,\n",
                     "Inlet Vane Efficiency Error: LINE 8."),
        SectionFault("UnknownApplication", "[APPLICATION]\nBOAT\n",
                     "Application Type Error: LINE 8."),
        SectionFault("LegacyLineWithoutValue", "[DATA ENERGY SAVER]\nP001=A1-01=\n",
                     "Data Energy Saver Error: LINE 8."),
        SectionFault("LegacyLineTooShort", "[DATA ENERGY SAVER]\nP001=A1-01=2\n",
                     "Data Energy Saver Error: LINE 8."),
        SectionFault("LegacyNumberUnknown", "[DATA ENERGY SAVER]\nP079=A1-01=5;\n",
                     "Data Energy Saver Error: LINE 8."),
        SectionFault("LegacySelectedNotABoolean", "[DATA ENERGY SAVER]\nP071=A1-01=2;\n",
                     "Data Energy Saver Error: LINE 8."),
        SectionFault("LegacyValueWithLetter", "[DATA ENERGY SAVER]\nP001=A1-01=2X;\n",
                     "Data Energy Saver Error: LINE 8."),
        SectionFault("LegacyWrongSeparator", "[DATA ENERGY SAVER]\nP001-A1-01=24;\n",
                     "Data Energy Saver Error: LINE 8."),
        {"LegacyTextAfterSemicolonIgnored",
         Head + QStringLiteral("[DATA ENERGY SAVER]\nP001=A1-01=24;x,y\n"), QString(), true},
        {"FortyOneFieldsInAnItem",
         Head + QStringLiteral("[SYSTEM ITEM START]\n") + Repeated(QStringLiteral("MEF=90.0"), 41) +
             QStringLiteral("[SYSTEM ITEM END]\n"),
         QStringLiteral("Item Information Error: LINE 49.")},
        {"FortyFieldsInAnItem",
         Head + QStringLiteral("[SYSTEM ITEM START]\n") + Repeated(QStringLiteral("MEF=90.0"), 40) +
             QStringLiteral("[SYSTEM ITEM END]\n"),
         QString(), true},
        {"ItemNotClosed", Head + QStringLiteral("[SYSTEM ITEM START]\nMEF=90.0\n"),
         QStringLiteral("ITEM NOT CLOSED ERROR !"), false, S::RunTime, TMessageKind::Confirmation},
        {"BadValueOnTheLastLine", Head + QStringLiteral("[SYSTEM ITEM START]\nFLW=9"),
         QStringLiteral("Flow Type Error: LINE 8.")},
        {"TwoHundredFiftyItems", Items(250), QString(), true},
        {"TwoHundredFiftyOneItems", Items(251), QString()},
        {"SectionNamesWithoutRegardToCase",
         QStringLiteral("  [power]  \nkw\n[Currency Mode]\n1\n[dimension mode]\n0\n"), QString(),
         true},
        {"SpacesInsideBracketsAreNoSection",
         QStringLiteral("[ POWER ]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n"), QString()},
        {"UnknownGeneration", QStringLiteral("[DIMENSION MODE]\n0\n"), QString()},
        {"EmptyFileIsTheOldestGeneration", QString(), QString(), true},
    };
}

TEST_F(ProjectFileTest, CheckPassReportsTheFirstBadLine)
{
    // Each case is isolated: the switches are rebuilt from Initial() and the messages cleared
    // before the file is written and checked.
    for (const TReaderCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        FeatureSwitches() = TFeatureSwitches::Initial();
        // RunTime drops the startup features and AllEnabled turns everything on; any other value
        // sets the switches from a list holding only MultiSystemProjects.
        if (c.switches == TSwitches::RunTime)
            DisableStartupFeatures();
        else if (c.switches == TSwitches::AllEnabled)
            EnableAllFeatures();
        else
            FeatureSwitches() = TFeatureSwitches::FromList({TFeature::MultiSystemProjects});
        messages_.Clear();

        const QString path = WriteFixture(QString::fromLatin1(c.name), c.text);
        // Check returns whether the file was accepted; the messages it shows are what the rest of
        // the loop inspects.
        EXPECT_EQ(Check(path), c.accepted);
        if (c.message.isEmpty()) {
            // On failure the stream prints every shown text joined by '|', telling which message
            // appeared.
            EXPECT_TRUE(messages_.Shown().empty())
                << messages_.ShownTexts().join(u'|').toStdString();
        } else {
            // The expected text is compared whole, including the second line that
            // CoolingTowerNotOffered carries.
            EXPECT_EQ(OnlyMessage(), c.message);
            // Guards front(), which must not be called on an empty list, for the case where
            // OnlyMessage has already failed.
            if (!messages_.Shown().empty()) {
                EXPECT_EQ(messages_.Shown().front().kind, c.kind);
                // Every expected message offers only an Ok button.
                EXPECT_EQ(messages_.Shown().front().buttons, TMessageButtons::Ok);
            }
        }
    }
}

// A path with no file behind it is refused with the one message "File Error.", shown as a warning
// rather than an error.
TEST_F(ProjectFileTest, MissingFileIsAFileError)
{
    EXPECT_FALSE(Check(Path(QStringLiteral("absent.KTRProj"))));
    EXPECT_EQ(OnlyMessage(), QStringLiteral("File Error."));
    EXPECT_EQ(messages_.Shown().front().kind, TMessageKind::Warning);
}

// The reader itself shows nothing: its result carries what the user is to be told, and
// the line it stopped at.
TEST_F(ProjectFileTest, ReaderTellsWhyItStoppedWithoutShowingIt)
{
    const QRegularExpression lineOf(QStringLiteral("LINE (\\d+)\\.$"));
    for (const TReaderCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        FeatureSwitches() = TFeatureSwitches::Initial();
        if (c.switches == TSwitches::RunTime)
            DisableStartupFeatures();
        else if (c.switches == TSwitches::AllEnabled)
            EnableAllFeatures();
        else
            FeatureSwitches() = TFeatureSwitches::FromList({TFeature::MultiSystemProjects});
        messages_.Clear();

        const QString path = WriteFixture(QString::fromLatin1(c.name), c.text);
        // The reader gets false as its third argument here, while the load-pass tests below pass
        // true.
        const TProjectFileReadResult read =
            TProjectFileReader(setup_, ReaderScratchSystem(), false).Read(path);
        // Nothing is shown, even for a rejected file.
        EXPECT_TRUE(messages_.Shown().empty());
        // ASSERT stops the case before Error is dereferenced when Ok() differs from the table.
        ASSERT_EQ(read.Ok(), c.accepted);
        if (c.accepted)
            continue;
        // A second line is the window's or the command line's to word; the reader only
        // says that "Advanced inputs" would open the file.
        const QString firstLine = c.message.section(u'\n', 0, 0);
        // For silent rejections the expected message is empty, so its first line, and the expected
        // Text, are empty too.
        EXPECT_EQ(read.Error->Text, firstLine);
        // Only two-line messages expect the flag; in the table that is CoolingTowerNotOffered
        // alone.
        EXPECT_EQ(read.Error->NeedsAdvancedInputs, c.message.contains(u'\n'));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(read.Error->Kind, c.kind);
        }
        // Messages without a trailing line number, such as "ITEM NOT CLOSED ERROR !", skip the
        // Line check.
        if (const QRegularExpressionMatch match = lineOf.match(firstLine); match.hasMatch()) {
            EXPECT_EQ(read.Error->Line, match.captured(1).toInt());
        }
    }

    // The reader alone also turns a missing file into a Warning with "File Error.", still without
    // showing it.
    const TProjectFileReadResult absent = TProjectFileReader(setup_, ReaderScratchSystem(), false)
                                              .Read(Path(QStringLiteral("absent.KTRProj")));
    ASSERT_FALSE(absent.Ok());
    EXPECT_EQ(absent.Error->Text, QStringLiteral("File Error."));
    EXPECT_EQ(absent.Error->Kind, TMessageKind::Warning);
    EXPECT_TRUE(messages_.Shown().empty());
}

// The load pass fills the slots but leaves every setting to its caller, who takes them
// with the systems once the whole file was accepted.
TEST_F(ProjectFileTest, LoadPassLeavesTheSettingsToItsCaller)
{
    // The file sets kW, currency 3 with CHF, dimension 1 and carbon 2, so the checks can tell
    // whether the pass or TakeLoadedFile applied them.
    const QString path = WriteFixture(
        QStringLiteral("settings.KTRProj"),
        QStringLiteral("[POWER]\nKW\n[CURRENCY MODE]\n3\n[CUSTOM CURRENCY]\nCHF\n"
                       "[DIMENSION MODE]\n1\n[CARBON FOOTPRINT MODE]\n2\n[PROJECT-TYPE]\n1\n"
                       "[SYSTEM ITEM START]\nAPP=Read Me\nMHP=50.0\n[SYSTEM ITEM END]\n"));
    const TProjectGlobals globalsBefore = project_.Globals;
    const TProjectFileReadResult read =
        TProjectFileReader(setup_, ReaderScratchSystem(), true).Read(path);
    // After the load pass the analysis, globals and system count are as before, but slot 1 holds
    // the item and the result holds the settings as optionals.
    ASSERT_TRUE(read.Ok());
    EXPECT_FALSE(analysis_.PowerUnitKw());
    EXPECT_EQ(analysis_.CarbonMode(), 0);
    EXPECT_EQ(project_.Globals, globalsBefore);
    EXPECT_EQ(analysis_.SystemCount(), 0);
    EXPECT_EQ(Slot(1).SystemName(), "Read Me");
    EXPECT_EQ(read.ItemCount, 1);
    EXPECT_EQ(read.Settings.PowerUnitKw, std::optional<bool>(true));
    EXPECT_EQ(read.Settings.CurrencyMode, std::optional<int>(3));
    EXPECT_EQ(read.Settings.CustomCurrency, std::optional<QString>(QStringLiteral("CHF")));

    // TakeLoadedFile applies those settings and the one system; each assert after it shows a value
    // arriving.
    ASSERT_TRUE(TakeLoadedFile(setup_, read));
    EXPECT_TRUE(analysis_.PowerUnitKw());
    EXPECT_EQ(analysis_.CarbonMode(), 2);
    EXPECT_EQ(project_.Globals.CurrencyMode, 3);
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("CHF"));
    EXPECT_EQ(project_.Globals.DimensionMode, 1);
    EXPECT_EQ(analysis_.SystemCount(), 1);
    EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(ProjectFileTest, CheckPassStoresNothing)
{
    // The file sets a project name, settings, a carbon factor in [CFP03] and a utility rate, all
    // of which a load would take.
    const QString path = WriteFixture(
        QStringLiteral("settings.KTRProj"),
        QStringLiteral(
            "[PROJECT]\nElsewhere\n[POWER]\nKW\n[CURRENCY MODE]\n3\n[CUSTOM CURRENCY]\nCHF\n"
            "[DIMENSION MODE]\n1\n[CARBON FOOTPRINT MODE]\n2\n[CFP03]\n0.9\n[PROJECT-TYPE]\n1\n"
            "[SYSTEM ITEM START]\nAPP=Read\nMHP=50.0\nURT=0.30\n[SYSTEM ITEM END]\n"));
    const TCustomerInfo customerBefore = project_.Customer;
    const std::int32_t typeBefore = project_.ProjectType;
    const TProjectGlobals globalsBefore = project_.Globals;
    // The check pass must accept the file yet leave slots, customer, project type, globals and
    // parameters as they were.
    EXPECT_TRUE(Check(path));
    EXPECT_FALSE(analysis_.PowerUnitKw());
    EXPECT_EQ(analysis_.CarbonMode(), 0);
    EXPECT_EQ(analysis_.SystemCount(), 0);
    EXPECT_EQ(Slot(1).SystemName(), "");
    EXPECT_EQ(project_.Globals, globalsBefore);
    EXPECT_EQ(project_.Customer, customerBefore);
    EXPECT_EQ(project_.ProjectType, typeBefore);
    // [CFP03] moves Co2Factor(2) on a load, as the next test shows; after the check the oil
    // parameter must not have taken the file's 0.9.
    EXPECT_FLOAT_EQ(parameters_.Value(ParameterId::Co2FactorOil), 0.55f);
}

TEST_F(ProjectFileTest, LoadPassSetsSettingsSystemsAndStaging)
{
    // CHFX is four letters and comes back cut to CHF; the second item carries only ATP=1 and
    // becomes slot 2.
    const QString path = WriteFixture(
        QStringLiteral("settings.KTRProj"),
        QStringLiteral(
            "[PROJECT]\nElsewhere\n[POWER]\nKW\n[CURRENCY MODE]\n3\n[CUSTOM CURRENCY]\nCHFX\n"
            "[DIMENSION MODE]\n1\n[CARBON FOOTPRINT MODE]\n2\n[CFP03]\n0.9\n[PROJECT-TYPE]\n1\n"
            "[CONTACT]\nAnn\n[SYSTEM ITEM START]\nAPP=Read Me\nMHP=50.0\nURT=0.30\nURB=12.5\n"
            "[SYSTEM ITEM END]\n[SYSTEM ITEM START]\nATP=1\n[SYSTEM ITEM END]\n"));
    // Open runs the whole load: settings go to the analysis and globals, systems to the slots, and
    // the customer, project type and utility values to loaded_.
    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_TRUE(analysis_.PowerUnitKw());
    EXPECT_EQ(project_.Globals.CurrencyMode, 3);
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("CHF"));
    EXPECT_EQ(project_.Globals.DimensionMode, 1);
    EXPECT_EQ(analysis_.CarbonMode(), 2);
    // Co2Factor(2) takes the [CFP03] value.
    EXPECT_NEAR(analysis_.Co2Factor(2), 0.9, 1e-6);
    EXPECT_EQ(analysis_.SystemCount(), 2);
    EXPECT_EQ(Slot(1).SystemName(), "Read Me");
    EXPECT_FLOAT_EQ(Slot(1).MotorPowerHp(), 50.0f);
    EXPECT_EQ(Slot(2).ApplicationType(), 1);
    EXPECT_EQ(loaded_.Customer.ProjectName, QStringLiteral("Elsewhere"));
    EXPECT_EQ(loaded_.Customer.Contact, QStringLiteral("Ann"));
    EXPECT_EQ(loaded_.ProjectType, 1);
    EXPECT_FLOAT_EQ(loaded_.UtilityRate, 0.30f);
    // The utility rebate of the project is hidden at run time: the line is skipped.
    EXPECT_FLOAT_EQ(loaded_.IncentiveRebate, 0.0f);
}

TEST_F(ProjectFileTest, LoadPassKeepsTheStoreUntouched)
{
    // The head already sets HP; the later [POWER] KW still turns kW on, so a section met again
    // overrides the earlier one.
    const QString path = WriteFixture(QStringLiteral("kw.KTRProj"),
                                      Head + QStringLiteral("[POWER]\nKW\n[CFP01]\n1.5\n"));
    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(analysis_.PowerUnitKw());
    // Reloading from the store drops kW and the 1.5 from [CFP01], which shows Open did not write
    // them to the store.
    setup_.ReloadAllFromStore();
    EXPECT_FALSE(analysis_.PowerUnitKw());
    EXPECT_NEAR(analysis_.Co2Factor(0), 0.705, 1e-6);
}

TEST_F(ProjectFileTest, MotorEfficiencyFillsAnEmptyDriveMotorEfficiency)
{
    EnableAllFeatures();
    // Slot 1 has MEF but no DME; slot 2 has DME before MEF.
    const QString path = WriteFixture(
        QStringLiteral("mef.KTRProj"),
        ItemWith(QStringLiteral("MEF=91.5")) +
            QStringLiteral("[SYSTEM ITEM START]\nDME=80.0\nMEF=92.0\n[SYSTEM ITEM END]\n"));
    ASSERT_TRUE(Open(path));
    // An absent DME takes the motor efficiency, 91.5; a DME that is given keeps its own 80.0
    // although MEF follows.
    EXPECT_FLOAT_EQ(Slot(1).DriveMotorEfficiency(), 91.5f);
    EXPECT_FLOAT_EQ(Slot(2).DriveMotorEfficiency(), 80.0f);
}

TEST_F(ProjectFileTest, FlowTypeNoneMeansAcrossTheLine)
{
    // FLW=4 sets across-the-line; FLW=1 leaves it off and keeps flow type 1.
    const QString path =
        WriteFixture(QStringLiteral("flw.KTRProj"),
                     ItemWith(QStringLiteral("FLW=4")) +
                         QStringLiteral("[SYSTEM ITEM START]\nFLW=1\n[SYSTEM ITEM END]\n"));
    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(Slot(1).AcrossTheLine());
    EXPECT_FALSE(Slot(2).AcrossTheLine());
    EXPECT_EQ(Slot(2).FlowType(), 1);
}

TEST_F(ProjectFileTest, KeyMissingFromAnItemKeepsItsDefault)
{
    // A value left in the slot before Open does not survive: the slot starts again from its
    // defaults, so the 999 becomes 0.
    Slot(1).SetDrivePrice(999);
    const QString path = WriteFixture(QStringLiteral("defaults.KTRProj"),
                                      ItemWith(QStringLiteral("APP=Only a name")));
    ASSERT_TRUE(Open(path));
    EXPECT_FLOAT_EQ(Slot(1).DrivePrice(), 0.0f);
    // Keys absent from the item keep the default values, here flow time 24 at point 5 and one
    // system.
    EXPECT_EQ(Slot(1).FlowTime(5), 24);
    EXPECT_EQ(Slot(1).NumberOfSystems(), 1);
}

TEST_F(ProjectFileTest, TextValuesKeepTheirCaseAndTheirTrailingSpaces)
{
    EnableAllFeatures();
    // Key matching ignores case and leading spaces ("  App"); the value is everything after the
    // first '=', so inner '=' signs and the trailing space stay.
    const QString path = WriteFixture(
        QStringLiteral("texts.KTRProj"),
        ItemWith(QStringLiteral(
            "  App=Fan with = sign \nCAT=ab-12\nUNM=Power Co\nFPL=full,,,,,,,,,low;")));
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(Slot(1).SystemName(), "Fan with = sign ");
    EXPECT_EQ(Slot(1).CatalogNumber(), "ab-12");
    EXPECT_EQ(Slot(1).UtilityName(), "Power Co");
    // UNM is stored both in the system and in the staging record.
    EXPECT_EQ(loaded_.UtilityName, QStringLiteral("Power Co"));
    // Labels are upper-cased, and the empty labels between the first and the tenth are accepted.
    EXPECT_EQ(Slot(1).FlowPercentLabel(1), "FULL");
    EXPECT_EQ(Slot(1).FlowPercentLabel(10), "LOW");
}

TEST_F(ProjectFileTest, EmptyProjectNameStaysEmpty)
{
    // [PROJECT] is followed at once by another section header, which is not taken as the name.
    const QString path = WriteFixture(
        QStringLiteral("noname.KTRProj"),
        QStringLiteral("[PROJECT]\n[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n"));
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(loaded_.Customer.ProjectName, QString());
}

TEST_F(ProjectFileTest, CustomerTextsAreCutToTheirCapacity)
{
    const QString path = WriteFixture(
        QStringLiteral("long.KTRProj"),
        Head + QStringLiteral("[STATE]\nTexas\n[TEL-AREA]\n12345\n[PROJECT]\n") +
            QString(60, u'p') + QStringLiteral("\n[CUSTOM CURRENCY]\nEURO\n[CUSTOM1 TITLE]\n") +
            QString(40, u't') + u'\n');
    ASSERT_TRUE(Open(path));
    // Each text is cut to its field: state 2 characters, area code 3, project name 45, currency 3,
    // custom title 30.
    EXPECT_EQ(loaded_.Customer.StateCode, QStringLiteral("Te"));
    EXPECT_EQ(loaded_.Customer.TelArea, QStringLiteral("123"));
    EXPECT_EQ(loaded_.Customer.ProjectName, QString(45, u'p'));
    EXPECT_EQ(project_.Globals.CustomCurrency, QStringLiteral("EUR"));
    EXPECT_EQ(project_.Globals.Custom1Title, QString(30, u't'));
}

TEST_F(ProjectFileTest, FileWithoutTitlesKeepsTheProjectTitles)
{
    // The title is set in both the globals and the setup controls, so it survives whichever of the
    // two Open draws from.
    project_.Globals.Custom1Title = QStringLiteral("Vortex");
    setup_.Controls.CustomTitle1 = QStringLiteral("Vortex");
    const QString path = WriteFixture(QStringLiteral("notitles.KTRProj"), Head);
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(project_.Globals.Custom1Title, QStringLiteral("Vortex"));
    EXPECT_EQ(project_.Globals.Custom2Title, QStringLiteral("Custom 2"));
}

TEST_F(ProjectFileTest, EveryPassStartsFromAResetStagingRecord)
{
    EnableAllFeatures();
    // mid(Head.size()) drops the repeated head, so CITY sits between the head and the project-type
    // section, followed by one item with both intervals 0 and a rate.
    const QString full =
        WriteFixture(QStringLiteral("full.KTRProj"),
                     Head + QStringLiteral("[CITY]\nSpringfield\n") +
                         ItemWith(QStringLiteral("URI=0\nUMI=0\nURT=0.20")).mid(Head.size()));
    const QString bare = WriteFixture(QStringLiteral("bare.KTRProj"), Head);
    // One reader serves both reads, so the second shows whether anything carries over.
    TProjectFileReader reader(setup_, ReaderScratchSystem(), true);
    const TProjectFileReadResult first = reader.Read(full);
    ASSERT_TRUE(first.Ok());
    ASSERT_EQ(first.Loaded.Customer.City, QStringLiteral("Springfield"));
    ASSERT_EQ(first.Loaded.ProjectType, 1);
    ASSERT_EQ(first.Loaded.IncentiveRebateInterval, 0);
    ASSERT_EQ(first.Loaded.MotorPowerRebateInterval, 0);

    // The bare file has none of those sections, so each value must be the reset one: empty city,
    // project type -1, intervals 1, rate 0.
    const TProjectFileReadResult second = reader.Read(bare);
    ASSERT_TRUE(second.Ok());
    const TLoadedProjectInfo &loaded = second.Loaded;
    EXPECT_TRUE(loaded.Customer.City.isEmpty());
    EXPECT_EQ(loaded.ProjectType, -1);
    EXPECT_EQ(loaded.IncentiveRebateInterval, 1);
    EXPECT_EQ(loaded.MotorPowerRebateInterval, 1);
    EXPECT_FLOAT_EQ(loaded.UtilityRate, 0.0f);
    // The reader never writes its record into the project.
    EXPECT_TRUE(project_.Customer.City.isEmpty());
}

TEST_F(ProjectFileTest, MissingProjectTypeLeavesItUnchosen)
{
    // Two empty items and no project-type section.
    const QString path =
        WriteFixture(QStringLiteral("notype.KTRProj"),
                     Head + QStringLiteral("[SYSTEM ITEM START]\n[SYSTEM ITEM END]\n[SYSTEM ITEM "
                                           "START]\n[SYSTEM ITEM END]\n"));
    ASSERT_TRUE(Open(path));
    // -1 marks that no project type was chosen, yet both items become systems.
    EXPECT_EQ(loaded_.ProjectType, -1);
    EXPECT_EQ(analysis_.SystemCount(), 2);
}

} // namespace
