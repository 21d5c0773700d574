#include "project/ProjectDocument.h"

#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/Reg.h"

#include <QFile>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

// What one window heard from the document.
struct TListener
{
    std::vector<bool> modified;
    int state = 0;
    int systems = 0;
    int settings = 0;

    bool operator==(const TListener &) const = default;
};

void PrintTo(const TListener &l, std::ostream *os)
{
    *os << "{modified " << l.modified.size() << ", state " << l.state << ", systems " << l.systems
        << ", settings " << l.settings << "}";
}

// A project of `type` named "North Plant" with `systems` fans, in the current layout.
QString ProjectText(int type, int systems, const QString &currencyMode = QStringLiteral("1"))
{
    QString text =
        QStringLiteral("[PROJECT]\nNorth Plant\n[POWER]\nHP\n[CURRENCY MODE]\n") + currencyMode +
        QStringLiteral("\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n%1\n[CONTACT]\nAnn Lee\n").arg(type);
    for (int i = 1; i <= systems; ++i)
        text +=
            QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan %1\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\n"
                           "SPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.12\nUNM=Grid Co\nCHU=1\n"
                           "UMR=2.5\n[SYSTEM ITEM END]\n")
                .arg(i);
    return text;
}

// The program with a document over its setup, and three windows listening: the systems
// tree, the results view and the status bar.
class ProjectDocumentTest : public ProjectFileTest
{
protected:
    ProjectDocumentTest()
    {
        for (TListener &l : listeners_) {
            QObject::connect(&document_, &TProjectDocument::ModifiedChanged, &document_,
                             [&l](bool modified) { l.modified.push_back(modified); });
            QObject::connect(&document_, &TProjectDocument::StateChanged, &document_,
                             [&l] { ++l.state; });
            QObject::connect(&document_, &TProjectDocument::SystemsChanged, &document_,
                             [&l] { ++l.systems; });
            QObject::connect(&document_, &TProjectDocument::SettingsChanged, &document_,
                             [&l] { ++l.settings; });
        }
    }

    // Every listener heard exactly `expected`; then they start again from nothing.
    void ExpectHeard(const TListener &expected)
    {
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            EXPECT_EQ(listeners_[i], expected) << "listener " << i;
        listeners_.fill(TListener{});
        messages_.Clear();
    }

    // A new project of `type`, modified, with a customer name.
    void StartModifiedProject(int type)
    {
        project_.ProjectType = type;
        document_.StartNewProject();
        project_.Customer.ProjectName = QStringLiteral("Unsaved");
        document_.MarkModified();
        listeners_.fill(TListener{});
    }

    TProjectDocument document_{setup_};
    std::array<TListener, 3> listeners_;
};

TEST_F(ProjectDocumentTest, OpenTakesTheStagedValuesIntoTheProject)
{
    EnableAllFeatures();
    const QString file = WriteFixture(QStringLiteral("north.KTRProj"),
                                      ProjectText(MultiSystemProject, 2) +
                                          QStringLiteral("[SYSTEM ITEM START]\nURB=150.0\nURI=0\n"
                                                         "[SYSTEM ITEM END]\n"));
    QString shownName;
    const TOpenResult result = document_.Open(file, [&] {
        shownName = project_.Customer.ProjectName;
        // Filling the fields marks the project modified; the open takes that back.
        project_.MarkModified();
    });

    ASSERT_EQ(result, TOpenResult::Opened) << messages_.ShownTexts().join(u'|').toStdString();
    EXPECT_EQ(shownName, QStringLiteral("North Plant"));
    EXPECT_TRUE(project_.ProjectActive);
    EXPECT_TRUE(project_.ProjectSettingsActive);
    EXPECT_FALSE(project_.Modified);
    EXPECT_EQ(project_.ProjectFileName, file);
    EXPECT_EQ(project_.ProjectType, MultiSystemProject);
    EXPECT_EQ(project_.Customer.Contact, QStringLiteral("Ann Lee"));
    EXPECT_EQ(project_.Utility.UtilityName, QStringLiteral("Grid Co"));
    EXPECT_FLOAT_EQ(project_.Utility.UtilityRate, 0.12f);
    EXPECT_EQ(project_.Utility.DemandChargeUnit, 1);
    EXPECT_FLOAT_EQ(analysis_.IncentiveRebate(), 150.0f);
    EXPECT_EQ(analysis_.IncentiveRebateInterval(), 0);
    EXPECT_FLOAT_EQ(document_.LoadedInfo().MotorPowerRebate, 2.5f);
    EXPECT_EQ(analysis_.SystemCount(), 3);
    ExpectHeard({{}, 1, 1, 1});
}

TEST_F(ProjectDocumentTest, SystemCountIsBoundedByTheProjectType)
{
    struct TCase
    {
        int type;
        int systems;
        int kept;
    };
    for (const TCase c : {TCase{SingleSystemProject, 3, 1}, TCase{MultiSystemProject, 3, 3},
                          TCase{SingleSystemProject, 0, 0}}) {
        SCOPED_TRACE(c.type * 10 + c.systems);
        const QString file =
            WriteFixture(QStringLiteral("bound.KTRProj"), ProjectText(c.type, c.systems));
        ASSERT_EQ(document_.Open(file), TOpenResult::Opened);
        EXPECT_EQ(analysis_.SystemCount(), c.kept);
        EXPECT_EQ(project_.ProjectType, c.type);
    }
}

TEST_F(ProjectDocumentTest, OpenRejectedByTheCheckPassChangesNothing)
{
    StartModifiedProject(MultiSystemProject);
    const QString open =
        WriteFixture(QStringLiteral("open.KTRProj"), ProjectText(MultiSystemProject, 2));
    project_.ProjectFileName = open;
    analysis_.SetSystemCount(2);
    const TCustomerInfo customer = project_.Customer;
    const TProjectGlobals globals = project_.Globals;
    // In euros, with a week of nine days on line 12.
    const QString broken =
        WriteFixture(QStringLiteral("broken.KTRProj"),
                     ProjectText(SingleSystemProject, 1, QStringLiteral("0"))
                         .replace(QStringLiteral("DPW=7"), QStringLiteral("DPW=9")));

    EXPECT_EQ(document_.Open(broken), TOpenResult::Rejected);

    EXPECT_TRUE(OnlyMessage().startsWith(QStringLiteral("Days per Week Error: LINE ")));
    EXPECT_TRUE(project_.ProjectActive);
    EXPECT_TRUE(project_.ProjectSettingsActive);
    EXPECT_TRUE(project_.Modified);
    EXPECT_EQ(project_.ProjectFileName, open);
    EXPECT_EQ(project_.ProjectType, MultiSystemProject);
    EXPECT_EQ(project_.Customer, customer);
    EXPECT_EQ(project_.Globals, globals);
    EXPECT_EQ(analysis_.SystemCount(), 2);
    ExpectHeard({});
}

TEST_F(ProjectDocumentTest, FailedLoadPassReloadsTheProgramSettings)
{
    StartModifiedProject(SingleSystemProject);
    const QString file =
        WriteFixture(QStringLiteral("changing.KTRProj"), ProjectText(MultiSystemProject, 1));
    // Another program saves over the file between the two passes: in euros, then a system
    // item that is never closed. Closing the active project, between the passes, reloads
    // the settings and with them the power unit captions.
    bool replaced = false;
    const QMetaObject::Connection hook =
        QObject::connect(&setup_, &TProgramSetup::PowerUnitCaptionsChanged, [&] {
            if (!std::exchange(replaced, true))
                WriteFixture(QStringLiteral("changing.KTRProj"),
                             ProjectText(MultiSystemProject, 0, QStringLiteral("0")) +
                                 QStringLiteral("[SYSTEM ITEM START]\nAPP=Half\n"));
        });

    EXPECT_EQ(document_.Open(file), TOpenResult::LoadFailed);
    QObject::disconnect(hook);

    ASSERT_TRUE(replaced);
    EXPECT_EQ(OnlyMessage(), QStringLiteral("ITEM NOT CLOSED ERROR !"));
    EXPECT_FALSE(project_.ProjectActive);
    EXPECT_FALSE(project_.ProjectSettingsActive);
    EXPECT_FALSE(project_.Modified);
    EXPECT_TRUE(project_.ProjectFileName.isEmpty());
    // The file's euros are gone: the store's dollars are back.
    EXPECT_EQ(project_.Globals.CurrencyMode, 1);
    EXPECT_EQ(setup_.Controls.Currency, 1);
    ExpectHeard({{false}, 1, 1, 1});
}

TEST_F(ProjectDocumentTest, SignalsFireOncePerRealChange)
{
    document_.MarkModified();
    document_.MarkModified();
    ExpectHeard({{true}, 0, 0, 0});

    project_.ProjectType = MultiSystemProject;
    document_.StartNewProject([this] {
        // Emptying the workspace's fields marks the project modified.
        project_.MarkModified();
    });
    EXPECT_TRUE(project_.ProjectActive);
    EXPECT_TRUE(project_.ProjectSettingsActive);
    EXPECT_FALSE(project_.Modified);
    ExpectHeard({{false}, 1, 1, 0});

    document_.Close();
    EXPECT_FALSE(project_.ProjectActive);
    EXPECT_FALSE(project_.ProjectSettingsActive);
    ExpectHeard({{}, 1, 1, 1});

    // Nothing was open: only the settings were loaded again.
    document_.Close();
    ExpectHeard({{}, 0, 0, 1});

    // The program setup applies settings outside the document.
    setup_.ApplySettings();
    ExpectHeard({{}, 0, 0, 1});
}

TEST_F(ProjectDocumentTest, SaveChecks)
{
    struct TCase
    {
        bool active;
        int type;
        int systems;
        TSaveCheck check;
    };
    const std::vector<TCase> cases = {
        {false, SingleSystemProject, 1, TSaveCheck::NoProject},
        {true, MultiSystemProject, 0, TSaveCheck::NoSystems},
        {true, MultiSystemProject, 1, TSaveCheck::Allowed},
        {true, SingleSystemProject, 0, TSaveCheck::Allowed},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.systems);
        project_.ProjectActive = c.active;
        project_.ProjectType = c.type;
        analysis_.SetSystemCount(c.systems);
        // A record's start values have no operating time, which no file may hold.
        if (c.systems > 0) {
            Slot(1).SetDaysPerWeek(7);
            Slot(1).SetHoursPerDay(24);
            Slot(1).SetWeeksPerYear(52);
        }
        EXPECT_EQ(document_.CheckSave(), c.check);
        const QString file = Path(QStringLiteral("check.KTRProj"));
        QFile::remove(file);
        EXPECT_EQ(document_.SaveAs(file), c.check == TSaveCheck::Allowed);
        EXPECT_EQ(QFile::exists(file), c.check == TSaveCheck::Allowed);
    }
    EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(ProjectDocumentTest, SavedProjectReopensWithItsValues)
{
    const QString source =
        WriteFixture(QStringLiteral("source.KTRProj"), ProjectText(MultiSystemProject, 3));
    ASSERT_EQ(document_.Open(source), TOpenResult::Opened);
    project_.Customer.ProjectName = QStringLiteral("Round Trip");
    document_.MarkModified();
    listeners_.fill(TListener{});

    const QString copy = Path(QStringLiteral("copy.KTRProj"));
    ASSERT_TRUE(document_.SaveAs(copy));
    EXPECT_EQ(document_.FileName(), copy);
    EXPECT_FALSE(document_.IsModified());
    ExpectHeard({{false}, 1, 0, 0});

    document_.Close();
    project_.Customer.ProjectName = QStringLiteral("Stale");
    ASSERT_EQ(document_.Open(copy), TOpenResult::Opened);
    EXPECT_EQ(project_.ProjectType, MultiSystemProject);
    EXPECT_EQ(analysis_.SystemCount(), 3);
    EXPECT_EQ(Slot(3).SystemName(), "Fan 3");
    EXPECT_EQ(project_.Customer.ProjectName, QStringLiteral("Round Trip"));
    EXPECT_EQ(project_.Customer.Contact, QStringLiteral("Ann Lee"));
}

// A failed Save As leaves the project with its own file, still modified, and leaves the
// file it was to replace as it was.
TEST_F(ProjectDocumentTest, FailedSaveAsKeepsTheOldFiles)
{
    const QString own =
        WriteFixture(QStringLiteral("own.KTRProj"), ProjectText(MultiSystemProject, 1));
    ASSERT_EQ(document_.Open(own), TOpenResult::Opened);
    document_.MarkModified();
    listeners_.fill(TListener{});
    const QByteArray ownBytes = ReadBytes(own);

    struct TCase
    {
        const char *name;
        std::function<QString()> target;
    };
    const std::vector<TCase> cases = {
        {"MissingFolder", [this] { return Path(QStringLiteral("no/such/folder/x.KTRProj")); }},
        // The temporary file beside it would need a longer name than the file system allows.
        {"NoRoomForTheTemporaryFile",
         [this] {
             return WriteFixture(QString(250, u'n') + QStringLiteral(".KTRP"),
                                 QStringLiteral("old\n"));
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = c.target();
        const QByteArray targetBytes = ReadBytes(target);

        EXPECT_FALSE(document_.SaveAs(target));

        EXPECT_TRUE(OnlyMessage().startsWith(QStringLiteral("File Error.\n")))
            << OnlyMessage().toStdString();
        EXPECT_EQ(ReadBytes(target), targetBytes);
        EXPECT_EQ(ReadBytes(own), ownBytes);
        EXPECT_EQ(document_.FileName(), own);
        EXPECT_TRUE(document_.IsModified());
        ExpectHeard({});
    }
}

// A file can load values that no file may hold: an older generation reads its CO2
// factors without the current range check, and an item end before any item's start
// adds a system of start values. Saving such a project over its own file would replace it with
// one that no longer opens: the save is refused with the reader's reason, and the file
// and the project stay as they were.
// Opening takes the file's settings into the project only: the user's preferences stay in
// the store as they were written there, even in forms the program would write otherwise.
TEST_F(ProjectDocumentTest, OpeningLeavesTheStoredPreferencesAsTheyAre)
{
    TReg &store = setup_.Store();
    store.WriteString("PROGRAM", "L1", QStringLiteral("yes"));
    store.WriteString("PROGRAM", "L4", QStringLiteral("0 "));
    store.WriteString("USER", "PREP", QStringLiteral("A. Smith\nSales"));
    setup_.ReloadAllFromStore();

    ASSERT_EQ(document_.Open(
                  WriteFixture(QStringLiteral("own.KTRProj"), ProjectText(MultiSystemProject, 1))),
              TOpenResult::Opened);

    EXPECT_EQ(store.ReadString("PROGRAM", "L1", QString()), QStringLiteral("yes"));
    EXPECT_EQ(store.ReadString("PROGRAM", "L4", QString()), QStringLiteral("0 "));
    EXPECT_EQ(store.ReadString("USER", "PREP", QString()), QStringLiteral("A. Smith\nSales"));
}

// Every file that opens saves; a value that no file gives and no key line takes (here one
// beyond the item limit, set as no window allows) is refused before anything is written.
TEST_F(ProjectDocumentTest, SaveThatWouldNotReopenWritesNothing)
{
    const QString own =
        WriteFixture(QStringLiteral("own.KTRProj"), ProjectText(MultiSystemProject, 1));
    ASSERT_EQ(document_.Open(own), TOpenResult::Opened);
    Slot(1).SetNumberOfSystems(300);
    document_.MarkModified();
    listeners_.fill(TListener{});
    messages_.Clear();
    const QByteArray ownBytes = ReadBytes(own);

    EXPECT_FALSE(document_.Save());

    const QString message = OnlyMessage();
    EXPECT_TRUE(
        message.startsWith(SaveWouldNotReopenText(QStringLiteral("Number of Systems Error: LINE "))
                               .section(u'\n', 0, 1)))
        << message.toStdString();
    EXPECT_EQ(ReadBytes(own), ownBytes);
    EXPECT_EQ(document_.FileName(), own);
    EXPECT_TRUE(document_.IsModified());
    ExpectHeard({});
}

// Texts the file cannot hold as they are: each is saved as near as the file allows, the
// user is told what the file holds instead, and what opens again is exactly that. Texts
// the file can hold, even with "=", brackets or tabs, come back unchanged and silently.
TEST_F(ProjectDocumentTest, TextsComeBackAsTheFileHoldsThem)
{
    struct TCase
    {
        const char *name;
        QString given;
        // As written and read back, for a customer field (a line of its own) and a system
        // name (a key line); empty: unchanged.
        QString ownLine;
        QString keyLine;
    };
    const std::vector<TCase> cases = {
        {"EqualsAndBrackets", QStringLiteral("a=b [c] d"), {}, {}},
        {"Tab", QStringLiteral("left\tright"), {}, {}},
        {"Cp1252", QStringLiteral("M\u00fcller \u20ac"), {}, {}},
        {"LineBreaks", QStringLiteral("two\r\nlines"), QStringLiteral("two  lines"),
         QStringLiteral("two  lines")},
        {"SectionHeader", QStringLiteral("[Email]"), QStringLiteral("(Email)"), {}},
        {"ItemStart",
         QStringLiteral("[SYSTEM ITEM START]"),
         QStringLiteral("(SYSTEM ITEM START)"),
         {}},
        {"BeyondTheCodePage", QStringLiteral("Tokyo \u6771\u4eac \U0001F600"),
         QStringLiteral("Tokyo ?? ?"), QStringLiteral("Tokyo ?? ?")},
    };
    const QString source =
        WriteFixture(QStringLiteral("source.KTRProj"), ProjectText(MultiSystemProject, 1));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(document_.Open(source), TOpenResult::Opened);
        project_.Customer.ProjectName = c.given;
        Slot(1).SetSystemName(c.given.toStdString());
        messages_.Clear();

        const QString saved = Path(QString::fromLatin1(c.name) + QStringLiteral(".KTRProj"));
        ASSERT_TRUE(document_.SaveAs(saved));

        const QString ownLine = c.ownLine.isEmpty() ? c.given : c.ownLine;
        const QString keyLine = c.keyLine.isEmpty() ? c.given : c.keyLine;
        if (ownLine == c.given && keyLine == c.given) {
            EXPECT_TRUE(messages_.Shown().empty());
        } else {
            const QString warning = OnlyMessage();
            EXPECT_TRUE(warning.startsWith(QStringLiteral("The project was saved, but")));
            if (ownLine != c.given) {
                EXPECT_TRUE(warning.contains(u'"' + ownLine + QStringLiteral("\" in place of \"") +
                                             c.given + u'"'))
                    << warning.toStdString();
            }
        }
        document_.Close();
        ASSERT_EQ(document_.Open(saved), TOpenResult::Opened);
        EXPECT_EQ(project_.Customer.ProjectName, ownLine);
        EXPECT_EQ(QString::fromStdString(Slot(1).SystemName()), keyLine);
        document_.Close();
    }
}

} // namespace
