/*
 * Gives each project-file test a fresh copy of the process-wide project, analysis and feature
 * switches, and restores the switches it found when the test ends. The constructor resets every
 * project field and the analysis, then installs the setup and message scopes last; the destructor
 * removes those scopes first. Check and Load are the two reader passes, differing only in the
 * reader's third argument; Open runs Check, marks project settings active and then runs Load, and
 * only Load fills `loaded_`.
 */
#include "ProjectFileFixture.h"

#include "engine/ProjectAnalysisInstance.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileText.h"
#include "project/ProjectFileWriter.h"

#include <QFile>

ProjectFileTest::ProjectFileTest()
{
    // The parameter table is built over the two text field sources before ReloadAllFromStore, at
    // the end of this body, reads settings into it.
    ownParameters_.Construct(workspaceFields_.get(), setupFields_.get());
    FeatureSwitches() = TFeatureSwitches::Initial();
    // Starting from the initial switches with startup features turned off gives the run-time set
    // that EnableAllFeatures later widens.
    DisableStartupFeatures();

    // The project is process-wide, so each field is reset here; otherwise a previous test's
    // project would leak into this one.
    project_.Customer = TCustomerInfo{};
    project_.Utility = TUtilityInfo{};
    project_.Globals = TProjectGlobals{};
    project_.ProjectType = MultiSystemProject;
    project_.ProjectActive = false;
    project_.ProjectSettingsActive = false;
    project_.ProjectFileName.clear();
    project_.Modified = false;
    project_.SystemTreeOrder = nullptr;
    analysis_.SetStartupDefaults();
    // No slots are in use after the defaults, so a test's Slot(n) sees only systems its own open
    // created.
    analysis_.SetSystemCount(0);

    // Scopes are installed only after the state they act on is reset; the destructor resets them
    // before anything else.
    setupScope_ = std::make_unique<TProgramSetupScope>(setup_);
    messagesScope_ = std::make_unique<TUserMessagesScope>(messages_);
    setup_.ReloadAllFromStore();
}

ProjectFileTest::~ProjectFileTest()
{
    messagesScope_.reset();
    setupScope_.reset();
    project_.SystemTreeOrder = nullptr;
    // Restores the switches copied into `savedSwitches_` before the constructor changed them,
    // including any EnableAllFeatures call.
    FeatureSwitches() = savedSwitches_;
}

void ProjectFileTest::EnableAllFeatures()
{
    FeatureSwitches() = TFeatureSwitches::FromList({});
}

QString ProjectFileTest::WriteFixture(const QString &name, const QString &text) const
{
    QString content = text;
    content.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeCp1252(content));
    return file.fileName();
}

QByteArray ProjectFileTest::ReadBytes(const QString &path)
{
    QFile file(path);
    // An unreadable path gives an empty array rather than a test failure; callers compare the
    // bytes themselves.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool ProjectFileTest::Write(const QString &path)
{
    TProjectFileWriter writer(project_, analysis_, parameters_);
    return writer.Write(path);
}

bool ProjectFileTest::Check(const QString &path)
{
    const TProjectFileReadResult read =
        TProjectFileReader(setup_, ReaderScratchSystem(), false).Read(path);
    ShowReadFailure(read);
    return read.Ok();
}

bool ProjectFileTest::Load(const QString &path)
{
    const TProjectFileReadResult read =
        TProjectFileReader(setup_, ReaderScratchSystem(), true).Read(path);
    ShowReadFailure(read);
    // TakeLoadedFile runs only when the read succeeded, because the && stops at a failed read.
    const bool taken = read.Ok() && TakeLoadedFile(setup_, read);
    loaded_ = taken ? read.Loaded : TLoadedProjectInfo{};
    return taken;
}

bool ProjectFileTest::Open(const QString &path)
{
    if (!Check(path))
        return false;
    // Set between the passes, so Load runs with project settings active even when Check left them
    // off.
    project_.ProjectSettingsActive = true;
    return Load(path);
}

QString ProjectFileTest::OnlyMessage() const
{
    const QStringList texts = messages_.ShownTexts();
    // Zero messages and two or more both give an empty string, so a test cannot mistake a second
    // message for the only one.
    return texts.size() == 1 ? texts.first() : QString();
}

TNrxEnergySystemAnalysis &Slot(int slot)
{
    return *ProjectAnalysis().System(slot);
}
