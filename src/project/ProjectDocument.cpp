#include "project/ProjectDocument.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/ProjectUtility.h"
#include "project/UserMessages.h"

#include <algorithm>

QString SaveRefusalText(TSaveCheck check)
{
    switch (check) {
    case TSaveCheck::NoProject:
        return QStringLiteral("There is currently no project active. Start a new project by "
                              "clicking on the \"New Project\" button.");
    case TSaveCheck::NoSystems:
        return QStringLiteral("This project does not contain any systems!");
    default:
        return {};
    }
}

QString SaveWouldNotReopenText(const QString &readerMessage)
{
    return QStringLiteral("The project was not saved, because the saved file would not open "
                          "again:\n%1\nCorrect that value and save again; the file on disk has "
                          "not been changed.")
        .arg(readerMessage);
}

void ShowReadFailure(const TProjectFileReadResult &read, TAdvancedInputsSwitch where)
{
    if (!read.Error || read.Error->Text.isEmpty())
        return;
    QString text = read.Error->Text;
    if (read.Error->NeedsAdvancedInputs)
        text += QLatin1Char('\n') + OpenNeedsAdvancedInputsText(where);
    UserMessages().Show(read.Error->Kind, text);
}

bool TakeLoadedFile(TProgramSetup &setup, const TProjectFileReadResult &read)
{
    // The systems are computed under the file's settings, so these come first.
    setup.ApplyFileSettings(read.Settings);
    TNrxEnergyProjectAnalysis &analysis = setup.Analysis();
    analysis.SetSystemCount(read.ItemCount);
    for (int slot = 1; slot <= read.ItemCount; ++slot) {
        if (!analysis.ApplySystemParameters(slot)) {
            analysis.SetSystemCount(0);
            return false;
        }
    }
    return true;
}

namespace {

// The older generations skip range checks that the current layout applies, so a project
// opened from one can hold a value that the file it saves would be refused for. A refused
// save explains the reader's reason in its own words.
bool Reopens(TProgramSetup &setup, const QByteArray &bytes, QString *why)
{
    // Opening refuses a file beyond the size limit before reading it.
    if (bytes.size() > MaxProjectFileBytes) {
        *why = ProjectFileTooLargeText();
        return false;
    }
    const TProjectFileReadResult read =
        TProjectFileReader(setup, ReaderScratchSystem(), false).ReadContent(bytes);
    if (read.Ok())
        return true;
    *why = read.Error->Text;
    return false;
}

// Tells what the file holds in place of texts it cannot hold as they are, so that the
// loss is seen when it happens rather than when the file is opened again.
QString ChangedTextsWarning(const std::vector<TProjectFileWriter::TChangedText> &changed)
{
    constexpr std::size_t Shown = 5;
    QString text = QStringLiteral("The project was saved, but the project file cannot hold every "
                                  "text as it is. It holds:");
    for (std::size_t i = 0; i < changed.size() && i < Shown; ++i)
        text +=
            QStringLiteral("\n\"%1\" in place of \"%2\"").arg(changed[i].written, changed[i].given);
    if (changed.size() > Shown)
        text += QStringLiteral("\nand %1 more.").arg(changed.size() - Shown);
    return text;
}

} // namespace

// Gathers the changes of one operation and announces them when the outermost ends, so
// that a listener never sees a half-done operation and hears each kind of change once.
class TProjectDocument::TBatch
{
public:
    explicit TBatch(TProjectDocument &document) : document_(document)
    {
        if (document_.batchDepth_++ == 0) {
            document_.before_ = document_.State();
            document_.systemsChanged_ = false;
            document_.settingsChanged_ = false;
        }
    }
    ~TBatch()
    {
        if (--document_.batchDepth_ == 0)
            Announce();
    }
    TBatch(const TBatch &) = delete;
    TBatch &operator=(const TBatch &) = delete;

    void SystemsChanged() { document_.systemsChanged_ = true; }
    void SettingsChanged() { document_.settingsChanged_ = true; }

private:
    void Announce()
    {
        // Taken first: a listener may start the next operation.
        const TState before = document_.before_;
        const TState after = document_.State();
        const bool systems = document_.systemsChanged_;
        const bool settings = document_.settingsChanged_;
        if (before.Active != after.Active || before.FileName != after.FileName ||
            before.ProjectType != after.ProjectType)
            emit document_.StateChanged();
        if (systems)
            emit document_.SystemsChanged();
        if (settings)
            emit document_.SettingsChanged();
        if (before.Modified != after.Modified)
            emit document_.ModifiedChanged(after.Modified);
    }

    TProjectDocument &document_;
};

TProjectDocument::TProjectDocument(QObject *parent)
    : QObject(parent), project_(ActiveProject()), setup_(nullptr),
      previousListener_(project_.Listener())
{
    project_.SetListener(this);
}

TProjectDocument::TProjectDocument(TProgramSetup &setup, QObject *parent)
    : QObject(parent), project_(setup.Project()), setup_(&setup),
      previousListener_(project_.Listener())
{
    project_.SetListener(this);
}

TProjectDocument::~TProjectDocument()
{
    if (project_.Listener() == this)
        project_.SetListener(previousListener_);
}

TProgramSetup &TProjectDocument::Setup() const
{
    return setup_ != nullptr ? *setup_ : ProgramSetup();
}

bool TProjectDocument::Check(const QString &fileName)
{
    const TProjectFileReadResult read =
        TProjectFileReader(Setup(), ReaderScratchSystem(), false).Read(fileName);
    ShowReadFailure(read, advancedSwitch_);
    return read.Ok();
}

TOpenResult TProjectDocument::Open(const QString &fileName,
                                   const std::function<void()> &showProject)
{
    TBatch batch(*this);
    if (!Check(fileName))
        return TOpenResult::Rejected;
    if (project_.ProjectActive)
        CloseInBatch();

    // The file's settings belong to the project: the store keeps the user's.
    project_.ProjectSettingsActive = true;
    const TProjectFileReadResult read =
        TProjectFileReader(Setup(), ReaderScratchSystem(), true).Read(fileName);
    ShowReadFailure(read, advancedSwitch_);
    const bool loaded = read.Ok() && TakeLoadedFile(Setup(), read);
    // The load pass fills slots whether or not it gets to the end, and a file it took has
    // its settings taken before a system of it can still fail.
    batch.SystemsChanged();
    batch.SettingsChanged();
    if (!loaded) {
        // Nothing is open, so nothing is unsaved, whatever the applied settings marked.
        project_.Modified = false;
        skippedAtOpen_.clear();
        Setup().ReloadAllFromStore();
        return TOpenResult::LoadFailed;
    }

    TakeLoadedInfo(read.Loaded);
    skippedAtOpen_ = read.Skipped;
    TNrxEnergyProjectAnalysis &analysis = Setup().Analysis();
    const int limit = project_.IsMultiSystem() ? MaxSystems : 1;
    analysis.SetSystemCount(std::min(analysis.SystemCount(), limit));
    // The tariff is the project's, as step 2 shows it: a file whose systems disagree (the
    // program never writes one) is computed, shown and saved with the project's values.
    const QString disagreement =
        UtilityDisagreementText(project_.Utility, analysis, Setup().Parameters());
    ApplyProjectUtility(project_.Utility, analysis);
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
        analysis.ApplySystemParameters(slot);
    project_.ProjectFileName = fileName;
    project_.ProjectActive = true;
    if (showProject)
        showProject();
    project_.Modified = false;
    if (!disagreement.isEmpty())
        UserMessages().Show(TMessageKind::Warning, disagreement);
    return TOpenResult::Opened;
}

void TProjectDocument::TakeLoadedInfo(const TLoadedProjectInfo &loaded)
{
    loaded_ = loaded;
    project_.Customer = loaded.Customer;
    TUtilityInfo &utility = project_.Utility;
    utility.UtilityName = loaded.UtilityName;
    utility.UtilityRate = loaded.UtilityRate;
    utility.UtilityAlternateRate = loaded.UtilityAlternateRate;
    utility.DemandCharge = loaded.DemandCharge;
    utility.DemandChargeUnit = loaded.DemandChargeUnit != 0 ? 1 : 0;
    project_.ProjectType = loaded.ProjectType;
    TNrxEnergyProjectAnalysis &analysis = Setup().Analysis();
    analysis.SetIncentiveRebate(loaded.IncentiveRebate);
    analysis.SetIncentiveRebateInterval(loaded.IncentiveRebateInterval == 1 ? 1 : 0);
}

void TProjectDocument::StartNewProject(const std::function<void()> &clearFields)
{
    TBatch batch(*this);
    project_.ProjectSettingsActive = true;
    Setup().Analysis().SetSystemCount(0);
    project_.ProjectActive = true;
    project_.ProjectFileName.clear();
    skippedAtOpen_.clear();
    project_.Customer = TCustomerInfo{};
    // The visible tariff stays for the next estimate; what the input set hides does not.
    ResetHiddenProjectValues(project_.Utility, Setup().Analysis());
    if (clearFields)
        clearFields();
    project_.Modified = false;
    batch.SystemsChanged();
}

void TProjectDocument::Close()
{
    TBatch batch(*this);
    CloseInBatch();
}

void TProjectDocument::CloseInBatch()
{
    if (project_.ProjectActive)
        systemsChanged_ = true;
    project_.Modified = false;
    project_.ProjectFileName.clear();
    skippedAtOpen_.clear();
    project_.ProjectActive = false;
    // Also ends the project's own settings (ProjectSettingsActive).
    Setup().ReloadAllFromStore();
    settingsChanged_ = true;
}

TSaveCheck TProjectDocument::CheckSave() const
{
    if (!project_.ProjectActive)
        return TSaveCheck::NoProject;
    if (project_.IsMultiSystem() && Setup().Analysis().SystemCount() == 0)
        return TSaveCheck::NoSystems;
    return TSaveCheck::Allowed;
}

bool TProjectDocument::SaveAs(const QString &fileName)
{
    if (CheckSave() != TSaveCheck::Allowed)
        return false;
    TProgramSetup &setup = Setup();
    TProjectFileWriter writer(project_, setup.Analysis(), setup.Parameters());
    const QByteArray bytes = writer.Content();
    if (QString why; !Reopens(setup, bytes, &why)) {
        UserMessages().Show(TMessageKind::Error, SaveWouldNotReopenText(why));
        return false;
    }
    if (!TProjectFileWriter::WriteContent(fileName, bytes))
        return false;
    if (!writer.ChangedTexts().empty())
        UserMessages().Show(TMessageKind::Warning, ChangedTextsWarning(writer.ChangedTexts()));
    TBatch batch(*this);
    project_.ProjectFileName = fileName;
    project_.Modified = false;
    skippedAtOpen_.clear();
    return true;
}

TAdvancedValuesLoss TProjectDocument::AdvancedValuesLostOnSave() const
{
    TAdvancedValuesLoss loss;
    if (!project_.ProjectActive)
        return loss;
    const TProgramSetup &setup = Setup();
    loss.Project = ValuesDroppedOnSave(project_, setup.Analysis(), setup.Parameters());
    // The reader records only keys the advanced set reads.
    for (const TItemKey key : skippedAtOpen_) {
        if (std::find(loss.Project.begin(), loss.Project.end(), key) == loss.Project.end())
            loss.File.push_back(key);
    }
    return loss;
}

bool TProjectDocument::Save()
{
    return !project_.ProjectFileName.isEmpty() && SaveAs(project_.ProjectFileName);
}

void TProjectDocument::MarkModified()
{
    project_.MarkModified();
}

TProjectDocument::TState TProjectDocument::State() const
{
    TState state;
    state.Active = project_.ProjectActive;
    state.Modified = project_.Modified;
    state.FileName = project_.ProjectFileName;
    state.ProjectType = project_.ProjectType;
    return state;
}

void TProjectDocument::ProjectModified()
{
    if (batchDepth_ == 0)
        emit ModifiedChanged(true);
}

void TProjectDocument::ProjectCurrencyChanged()
{
    if (batchDepth_ > 0)
        settingsChanged_ = true;
    else
        emit SettingsChanged();
}

TProjectDocument &ProjectDocument()
{
    static TProjectDocument document;
    return document;
}
