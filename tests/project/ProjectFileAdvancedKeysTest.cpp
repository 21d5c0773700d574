// The keys that only the advanced input set reads: with it, each comes back from a saved
// project as it was written; with the basic set the reader skips them, so the project
// keeps the record's defaults and is written as it always was.
#include "ProjectFileFixture.h"
#include "project/ProjectDocument.h"

#include <QStringList>

namespace {

const QString Fixture =
    QStringLiteral(WATTMERE_PROJECT_TEST_DATA) + QStringLiteral("/advanced-inputs.KTRProj");

struct TKeyCase
{
    const char *key;
    int item; // 1: the pump (12 units), 2: the fan
    const char *advanced;
    const char *basic;
};

// clang-format off
const TKeyCase KeyCases[] = {
    {"DME", 1, "94.5", "0.0"},
    {"PRS", 1, "0,0,0,0,1,1,1,1,1,1;", "0,0,0,0,0,0,0,0,0,0;"},
    {"PRS", 2, "1,1,0,0,0,0,0,0,1,1;", "0,0,0,0,0,0,0,0,0,0;"},
    {"FTC", 1, "100,95,85,75,65,55,45,35,25,15;", "100,90,80,70,60,50,40,30,20,10;"},
    {"FPL", 1, "DESIGN,SUMMER PEAK,,,,,,,,NIGHT;", ",,,,,,,,,;"},
    {"MEL", 1, "2", "0"},
    {"MNR", 2, "1", "0"},
    {"ART", 2, "0.06", "0.00"},
    {"DCH", 1, "14.75", "0.00"},
    {"DMR", 1, "45.00", "0.00"},
    {"DMR", 2, "30.00", "0.00"},
    {"URB", 2, "25000.0", "0.0"},
    {"URI", 1, "0", "1"},
    {"URP", 1, "1", "0"},
    // Read either way.
    {"NSY", 1, "12", "12"},
    {"CHU", 2, "1", "1"},
};
// clang-format on

// The value of `key` in the item-th system item of a written file.
QString KeyValue(const QByteArray &bytes, int item, const char *key)
{
    const QString prefix = QString::fromLatin1(key) + u'=';
    int seen = 0;
    for (const QString &line : QString::fromLatin1(bytes).split(QStringLiteral("\r\n"))) {
        if (line == u"[SYSTEM ITEM START]")
            ++seen;
        else if (seen == item && line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QStringLiteral("<absent>");
}

class ProjectFileAdvancedKeysTest : public ProjectFileTest
{
protected:
    QByteArray OpenAndWrite(TInputSet inputs, const QString &in, const QString &out)
    {
        UseInputSet(inputs);
        TProjectDocument document(setup_);
        EXPECT_EQ(document.Open(in), TOpenResult::Opened) << OnlyMessage().toStdString();
        EXPECT_TRUE(Write(out));
        return ReadBytes(out);
    }
};

TEST_F(ProjectFileAdvancedKeysTest, EachKeyIsReadAndWrittenOnlyWithTheAdvancedSet)
{
    const QByteArray advanced =
        OpenAndWrite(TInputSet::Advanced, Fixture, Path(QStringLiteral("advanced.KTRProj")));
    // Read back, the saved file gives the same file again: every value survived.
    EXPECT_EQ(OpenAndWrite(TInputSet::Advanced, Path(QStringLiteral("advanced.KTRProj")),
                           Path(QStringLiteral("again.KTRProj"))),
              advanced);
    const QByteArray basic =
        OpenAndWrite(TInputSet::Basic, Fixture, Path(QStringLiteral("basic.KTRProj")));
    for (const TKeyCase &c : KeyCases) {
        SCOPED_TRACE(std::string(c.key) + " in item " + std::to_string(c.item));
        EXPECT_EQ(KeyValue(advanced, c.item, c.key), QString::fromLatin1(c.advanced));
        EXPECT_EQ(KeyValue(basic, c.item, c.key), QString::fromLatin1(c.basic));
    }
    // What the reader took shows in the computation too: 12 units, a per-system rebate.
    UseInputSet(TInputSet::Advanced);
    TProjectDocument document(setup_);
    ASSERT_EQ(document.Open(Fixture), TOpenResult::Opened);
    EXPECT_EQ(Slot(1).NumberOfSystems(), 12);
    EXPECT_FLOAT_EQ(Slot(1).MotorPowerRebateAmount(), 7500.0f);
    EXPECT_FLOAT_EQ(Slot(2).DemandCharge(), 14.75f);
    EXPECT_EQ(analysis_.IncentiveRebateInterval(), 0);
}

// A cooling tower is an advanced application: the basic set refuses the file rather than
// opening the system as something else.
TEST_F(ProjectFileAdvancedKeysTest, CoolingTowerOpensOnlyWithTheAdvancedSet)
{
    const QString file = WriteFixture(
        QStringLiteral("tower.KTRProj"),
        QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
                       "[SYSTEM ITEM START]\nATP=2\nFLW=4\nMHP=75.0\nURT=0.12\n"
                       "[SYSTEM ITEM END]\n"));
    const QByteArray written =
        OpenAndWrite(TInputSet::Advanced, file, Path(QStringLiteral("out.KTRProj")));
    EXPECT_EQ(Slot(1).ApplicationType(), 2);
    EXPECT_EQ(KeyValue(written, 1, "ATP"), QStringLiteral("2"));
    EXPECT_EQ(KeyValue(written, 1, "FLW"), QStringLiteral("4"));

    UseInputSet(TInputSet::Basic);
    TProjectDocument document(setup_);
    EXPECT_EQ(document.Open(file), TOpenResult::Rejected);
    EXPECT_EQ(messages_.ShownTexts().value(messages_.ShownTexts().size() - 1),
              QStringLiteral("Application Type Error: LINE 10.\n") +
                  OpenNeedsAdvancedInputsText(TAdvancedInputsSwitch::ProgramSetup));

    // An application that no set offers says nothing more.
    const QString pump = WriteFixture(
        QStringLiteral("pump.KTRProj"),
        QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
                       "[SYSTEM ITEM START]\nATP=3\n[SYSTEM ITEM END]\n"));
    EXPECT_EQ(document.Open(pump), TOpenResult::Rejected);
    EXPECT_EQ(messages_.ShownTexts().value(messages_.ShownTexts().size() - 1),
              QStringLiteral("Application Type Error: LINE 10."));
}

} // namespace
