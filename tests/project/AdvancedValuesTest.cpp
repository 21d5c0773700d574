#include "project/AdvancedValues.h"

#include "ProjectFileFixture.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"

namespace {

// A key line that only the advanced set reads, once with a value that the basic set would
// lose and once with one it would not.
struct TAdvancedCase
{
    TItemKey key;
    const char *value;
    const char *neutral;
};

// The item's motor efficiency is 95.0: a drive motor efficiency equal to it works as 0 does.
const TAdvancedCase Cases[] = {
    {TItemKey::DME, "DME=93.0", "DME=95.0"},
    {TItemKey::PRS, "PRS=0,0,0,0,0,0,0,0,1,1;", "PRS=0,0,0,0,0,0,0,0,0,0;"},
    {TItemKey::FTC, "FTC=100,90,80,70,60,50,40,30,20,15;", "FTC=100,90,80,70,60,50,40,30,20,10;"},
    {TItemKey::FPL, "FPL=Full,,,,,,,,,;", "FPL=,,,,,,,,,;"},
    {TItemKey::MEL, "MEL=1", "MEL=0"},
    // Finer than their keys' decimals, these are still values the file holds.
    {TItemKey::DME, "DME=0.04", "DME=95.0"},
    {TItemKey::MEL, "MEL=0.25", "MEL=0.0"},
    {TItemKey::MNR, "MNR=2", "MNR=0"},
    // 0.10 is the program's own default of the alternate rate, 0 what skipping it gives.
    {TItemKey::ART, "ART=0.08", "ART=0.10"},
    {TItemKey::DCH, "DCH=7.50", "DCH=0.00"},
    {TItemKey::DMR, "DMR=2.50", "DMR=0.00"},
    {TItemKey::URB, "URB=250.5", "URB=0.0"},
    {TItemKey::URI, "URI=0", "URI=1"},
    {TItemKey::URP, "URP=1", "URP=0"},
};

QString ProjectWith(QLatin1StringView line)
{
    return QStringLiteral("[PROJECT]\nNorth Plant\n[POWER]\nHP\n[CURRENCY MODE]\n1\n"
                          "[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
                          "[SYSTEM ITEM START]\nAPP=Fan 1\nATP=0\nFLW=0\nMHP=100.0\n%1\nMEF=95.0\n"
                          "SPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.12\n[SYSTEM ITEM END]\n")
        .arg(line);
}

class AdvancedValuesTest : public ProjectFileTest
{
protected:
    static void UseSet(TInputSet inputs) { FeatureSwitches() = TFeatureSwitches::RunTime(inputs); }

    TItemKeyList SkippedReading(const QString &file)
    {
        const TProjectFileReadResult read =
            TProjectFileReader(setup_, ReaderScratchSystem(), false).Read(file);
        EXPECT_TRUE(read.Ok());
        return read.Skipped;
    }

    // The file opened under the advanced set, then the setting turned off.
    TAdvancedValuesLoss LostAfterTurningOff(const QString &file)
    {
        UseSet(TInputSet::Advanced);
        EXPECT_EQ(document_.Open(file), TOpenResult::Opened);
        EXPECT_TRUE(document_.AdvancedValuesLostOnSave().Empty());
        UseSet(TInputSet::Basic);
        return document_.AdvancedValuesLostOnSave();
    }

    TProjectDocument document_{setup_};
};

TEST_F(AdvancedValuesTest, EachAdvancedValueIsNamedAndItsDefaultIsNot)
{
    for (const TAdvancedCase &c : Cases) {
        SCOPED_TRACE(c.value);
        const QString value =
            WriteFixture(QStringLiteral("value.KTRProj"), ProjectWith(QLatin1StringView(c.value)));
        const QString neutral = WriteFixture(QStringLiteral("neutral.KTRProj"),
                                             ProjectWith(QLatin1StringView(c.neutral)));

        // Read by the basic set: the file holds more than was read.
        UseSet(TInputSet::Basic);
        EXPECT_EQ(SkippedReading(value), TItemKeyList{c.key});
        EXPECT_EQ(SkippedReading(neutral), TItemKeyList{});

        // Held by the project: a save under the basic set would lose it.
        EXPECT_EQ(LostAfterTurningOff(value).Project, TItemKeyList{c.key});
        EXPECT_TRUE(LostAfterTurningOff(neutral).Empty());
    }
}

TEST_F(AdvancedValuesTest, ADemandChargeOfTheProjectAloneIsNamed)
{
    // The workspace's value, before any system took it.
    project_.ProjectActive = true;
    UseSet(TInputSet::Basic);
    EXPECT_TRUE(document_.AdvancedValuesLostOnSave().Empty());
    project_.Utility.DemandCharge = 4.25f;
    EXPECT_EQ(document_.AdvancedValuesLostOnSave().Project, TItemKeyList{TItemKey::DCH});
    EXPECT_EQ(AdvancedValueNames(document_.AdvancedValuesLostOnSave().Project),
              QStringLiteral("Demand Charge"));
}

TEST_F(AdvancedValuesTest, ACoolingTowerCannotBeSavedWithoutTheAdvancedSet)
{
    const QString file =
        WriteFixture(QStringLiteral("tower.KTRProj"),
                     ProjectWith(QLatin1StringView("DCH=7.50"))
                         .replace(QStringLiteral("ATP=0"), QStringLiteral("ATP=2")));
    const TAdvancedValuesLoss loss = LostAfterTurningOff(file);

    EXPECT_EQ(loss.Project, (TItemKeyList{TItemKey::ATP, TItemKey::DCH}));
    EXPECT_TRUE(loss.Unsavable());
    EXPECT_EQ(AdvancedValueNames(loss.Project),
              QStringLiteral("Cooling Tower application, Demand Charge"));
}

TEST_F(AdvancedValuesTest, TheDocumentKeepsWhatTheFileLostAtOpeningUntilItIsSaved)
{
    const QString file =
        WriteFixture(QStringLiteral("old.KTRProj"),
                     ProjectWith(QLatin1StringView("DCH=7.50\nFPL=Full,,,,,,,,,;")));
    UseSet(TInputSet::Basic);
    ASSERT_EQ(document_.Open(file), TOpenResult::Opened);

    const TAdvancedValuesLoss loss = document_.AdvancedValuesLostOnSave();
    EXPECT_TRUE(loss.Project.empty());
    EXPECT_EQ(loss.File, (TItemKeyList{TItemKey::FPL, TItemKey::DCH}));
    EXPECT_TRUE(SaveWithoutAdvancedValuesQuestion(loss).contains(
        QStringLiteral("The file's values of Flow Point Labels, Demand Charge were left out")));

    ASSERT_TRUE(document_.SaveAs(Path(QStringLiteral("new.KTRProj"))));
    EXPECT_TRUE(document_.AdvancedValuesLostOnSave().Empty());
}

} // namespace

// Items of a file mostly repeat their skipped values; a value that matters in a later item,
// or a drive motor efficiency that differs from a later item's motor efficiency, is named
// all the same.
TEST_F(AdvancedValuesTest, ALaterItemsValueIsJudgedOnItsOwn)
{
    const QString item = QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan %1\nATP=0\nFLW=0\n"
                                        "MHP=100.0\nDCH=%2\nDME=95.0\nMEF=%3\nSPR=3000\nHPD=24\n"
                                        "DPW=7\nWPY=52\nURT=0.12\n[SYSTEM ITEM END]\n");
    const QString file = WriteFixture(
        QStringLiteral("two.KTRProj"),
        QStringLiteral("[PROJECT]\nNorth Plant\n[POWER]\nHP\n[CURRENCY MODE]\n1\n"
                       "[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n") +
            item.arg(QStringLiteral("1"), QStringLiteral("0.00"), QStringLiteral("95.0")) +
            item.arg(QStringLiteral("2"), QStringLiteral("7.50"), QStringLiteral("93.0")));
    UseSet(TInputSet::Basic);
    EXPECT_EQ(SkippedReading(file), (TItemKeyList{TItemKey::DME, TItemKey::DCH}));
}
