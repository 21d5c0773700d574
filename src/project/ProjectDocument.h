#pragma once

#include "project/AdvancedValues.h"
#include "project/Project.h"
#include "project/ProjectInfo.h"

#include <QObject>
#include <QString>
#include <functional>

class TProgramSetup;
struct TProjectFileReadResult;

// How opening a file ended.
enum class TOpenResult
{
    Opened,
    // The check pass rejected the file, after its message if it has one: nothing changed.
    Rejected,
    // The load pass failed: the program settings were reloaded from the store and no
    // project is open.
    LoadFailed,
};

// Whether the active project may be saved.
enum class TSaveCheck
{
    Allowed,
    NoProject,
    // A multi-system project without systems; a single-system project may be saved empty.
    NoSystems,
};

// The text that tells the user why saving was refused; empty for Allowed.
QString SaveRefusalText(TSaveCheck check);
// Why a save wrote nothing although the project may be saved: the file it would write
// is refused by the reader with `readerMessage`.
QString SaveWouldNotReopenText(const QString &readerMessage);

// Tells the user why a pass over a project file stopped, when the program explains it:
// the message goes through UserMessages(). A file refused for an application only
// "Advanced inputs" offers says how to turn it on `where` the user is.
void ShowReadFailure(const TProjectFileReadResult &read,
                     TAdvancedInputsSwitch where = TAdvancedInputsSwitch::ProgramSetup);
// The end of a successful load pass: the file's settings become the project's own, and the
// items read, the project's systems, each computed under those settings. False when one of
// them cannot be computed; the project then has no system.
bool TakeLoadedFile(TProgramSetup &setup, const TProjectFileReadResult &read);

// The active project's lifecycle: open (check pass, load pass, taking over what the reader
// staged), new, save, save as and close, with the settings reloaded from the store where
// the project's own settings end. The main window and the command line both go through it;
// neither asks the user anything here: why a file was refused (ShowReadFailure) goes through
// UserMessages(), every question and file dialog stays with the caller.
//
// Windows follow the project through the signals. Each operation announces each kind of
// change once, after it is complete; an edit outside the document that marks the project
// modified (TProject::MarkModified) or applies settings (the program setup) is announced
// at once.
class TProjectDocument final : public QObject, private IProjectListener
{
    Q_OBJECT

public:
    // Over the active project and the program setup installed at the time of each call.
    explicit TProjectDocument(QObject *parent = nullptr);
    // Over `setup` and its project; `setup` must outlive the document.
    explicit TProjectDocument(TProgramSetup &setup, QObject *parent = nullptr);
    ~TProjectDocument() override;
    TProjectDocument(const TProjectDocument &) = delete;
    TProjectDocument &operator=(const TProjectDocument &) = delete;

    TProject &Project() const { return project_; }
    TProgramSetup &Setup() const;

    bool IsActive() const { return project_.ProjectActive; }
    bool IsModified() const { return project_.Modified; }
    QString FileName() const { return project_.ProjectFileName; }
    // What the last successful open took over from the reader, including the system
    // editor's rebate choices, which have no home in the project.
    const TLoadedProjectInfo &LoadedInfo() const { return loaded_; }

    // The keys whose values the file of the open project holds but the reader left out
    // when it was opened (TProjectFileReadResult::Skipped). Empty for a new project, after
    // a close, and after a save, which wrote the file without them.
    const TItemKeyList &SkippedAtOpen() const { return skippedAtOpen_; }
    // What a save under the process-wide switches loses that "Advanced inputs" keeps: the
    // open project's own values, and the values of its file that were left out at opening.
    // Empty without an active project.
    TAdvancedValuesLoss AdvancedValuesLostOnSave() const;

    // Where the user of this document turns on "Advanced inputs", for the messages of a
    // file that needs it: the program setup unless set.
    void SetAdvancedInputsSwitch(TAdvancedInputsSwitch where) { advancedSwitch_ = where; }

    // The check pass alone; changes nothing.
    bool Check(const QString &fileName);
    // Opens `fileName`: the check pass; then, with an active project closed and the
    // project's own settings active, the load pass. On success the customer, utility and
    // rebate values and the project type reach the project, the system count is bounded
    // by the type (1 unless multi-system), and the project is active, unmodified and
    // named after the file. `showProject` runs at that point, before the signals: the
    // windows fill their fields from the project there, and the modified mark that sets
    // is taken back.
    TOpenResult Open(const QString &fileName, const std::function<void()> &showProject = {});
    // Starts a project without systems under the settings in force, unnamed and
    // unmodified, its customer values empty and the values the input set hides at what
    // opening a file without them gives (ResetHiddenProjectValues); the visible tariff
    // stays. The project type is the caller's choice, made before. `clearFields` runs
    // inside, like Open's `showProject`.
    void StartNewProject(const std::function<void()> &clearFields = {});
    // Ends the active project without asking: unmodified, unnamed, inactive, and the
    // program settings reloaded from the store.
    void Close();

    TSaveCheck CheckSave() const;
    // Writes the project to `fileName` (through a temporary file, so that a failure leaves
    // an existing file as it was, after "File Error."); then the project is named after it
    // and unmodified. The bytes are read back by the check pass first: a file that would
    // not open again is not written (SaveWouldNotReopenText). False when CheckSave
    // refuses or the file was not written; the project is then unchanged.
    bool SaveAs(const QString &fileName);
    // SaveAs under the project's own file name; false when it has none.
    bool Save();

    // The same as the project's MarkModified.
    void MarkModified();

signals:
    // Modified went from clear to set or back.
    void ModifiedChanged(bool modified);
    // ProjectActive, ProjectFileName or ProjectType changed: captions and status panels.
    void StateChanged();
    // The systems were replaced: opened, emptied for a new project, or gone with the
    // project (close, failed load).
    void SystemsChanged();
    // The settings were replaced (the file's on open, the store's on close or a failed
    // load) or the program setup loaded or applied them.
    void SettingsChanged();

private:
    class TBatch;

    struct TState
    {
        bool Active = false;
        bool Modified = false;
        QString FileName;
        std::int32_t ProjectType = 0;
    };

    TState State() const;
    void TakeLoadedInfo(const TLoadedProjectInfo &loaded);
    void CloseInBatch();

    void ProjectModified() override;
    void ProjectCurrencyChanged() override;

    TProject &project_;
    TProgramSetup *setup_;
    IProjectListener *previousListener_;
    TLoadedProjectInfo loaded_;
    TItemKeyList skippedAtOpen_;
    TAdvancedInputsSwitch advancedSwitch_ = TAdvancedInputsSwitch::ProgramSetup;

    // Open operations nested; while one runs, changes are gathered and announced at its end.
    int batchDepth_ = 0;
    TState before_;
    bool systemsChanged_ = false;
    bool settingsChanged_ = false;
};

// The document of the active project, over the installed program setup.
TProjectDocument &ProjectDocument();
