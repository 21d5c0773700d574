/*
 * Carries out the main window's project commands (new, open, save, save as, close and the
 * recent-project entries) through the project document, and each one ends in UpdateStatusPanels so
 * that the caption and status panels match the project. Replacing or closing a project first goes
 * through QuerySaveProject, which may save via SaveProject or SaveProjectAs. Both of these run
 * MaySave and then MaySaveWithoutAdvancedValues, and they return false only when the user refuses
 * to lose values, so that a pending close stops. A successful open or write records the project's
 * folder for the file dialogs and in the settings store. Open and Save As also add the file to the
 * recent list, which RefreshRecentProjects mirrors into the menu entries.
 */
#include "app/ApplicationSelection.h"
#include "app/DialogFolders.h"
#include "app/FileDialog.h"
#include "app/Form1.h"
#include "app/SaveAsName.h"
#include "app/ShellTexts.h"
#include "app/StatusPanel.h"
#include "app/StatusTexts.h"
#include "engine/FeatureSwitches.h"
#include "project/AdvancedValues.h"
#include "project/FileFilters.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/Reg.h"
#include "project/UserMessages.h"
#include "workspace/window/EstimationWorkspace.h"

#include <QAction>
#include <QFileInfo>

namespace {

// True only for an existing regular file, so a folder and a missing path both give false and
// OpenProjectFile reports them the same way.
bool IsFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace

// True when the caller may go on replacing or closing the project: nothing needs saving, the user
// answered No (the default branch), or SaveProject ran. False on Cancel, or when SaveProject
// reports that the user chose to keep the advanced values.
bool TForm1::QuerySaveProject()
{
    const TProjectDocument &document = ProjectDocument();
    if (!document.IsActive() || !document.IsModified())
        return true;
    switch (UserMessages().Ask(TMessageKind::Confirmation, ShellText::SaveActiveProject,
                               TMessageButtons::YesNoCancel, TMessageAnswer::Yes)) {
    case TMessageAnswer::Cancel:
        return false;
    case TMessageAnswer::Yes:
        // The caller goes on whether or not the save happened, unless the user chose to
        // keep values the save would lose.
        return SaveProject();
    default:
        return true;
    }
}

// Ask first, then close; false leaves the project open and tells callers such as NewProjectClick
// and OpenProjectFile to stop.
bool TForm1::CloseActiveProject()
{
    if (!QuerySaveProject())
        return false;
    ProjectDocument().Close();
    UpdateStatusPanels();
    return true;
}

void TForm1::NewProjectClick()
{
    if (!CloseActiveProject())
        return;
    if (windows_.ApplicationSelection == nullptr)
        return;
    // The feature switch picks the single-system setup or the full selection window. An empty
    // choice (cancelled) leaves no project open, because the old one was already closed above.
    const std::optional<TNewProjectChoice> choice =
        IsDisabled(TFeature::MultiSystemProjects)
            ? windows_.ApplicationSelection->SetUpSingleSystemProject()
            : windows_.ApplicationSelection->Execute();
    if (!choice)
        return;
    // The callback handed to StartNewProject clears the workspace's information, and only when a
    // workspace window is set.
    ProjectDocument().StartNewProject([this] {
        if (windows_.Workspace != nullptr)
            windows_.Workspace->ClearInfo();
    });
    // A new project has no file yet, so the workspace is shown as a project that does not exist on
    // disk.
    existingProject_ = false;
    UpdateStatusPanels();
    if (windows_.Workspace != nullptr)
        windows_.Workspace->ShowNewProject(*choice);
    // Refreshed a second time after the workspace has been shown, because the name panel reads its
    // text from the workspace (ProjectNameText).
    UpdateStatusPanels();
}

void TForm1::ActiveProjectClick()
{
    // With a project open, this only shows the workspace for it; otherwise it offers to start one,
    // and a Yes runs the whole NewProjectClick path, save question included.
    if (ProjectDocument().IsActive()) {
        existingProject_ = true;
        if (windows_.Workspace != nullptr)
            windows_.Workspace->ShowWorkspace(existingProject_);
    } else if (UserMessages().Ask(TMessageKind::Confirmation, ShellText::StartNewProjectQuestion,
                                  TMessageButtons::YesCancel,
                                  TMessageAnswer::Yes) == TMessageAnswer::Yes) {
        NewProjectClick();
    }
    UpdateStatusPanels();
}

bool TForm1::OpenProjectFile(const QString &fileName, bool addToRecent)
{
    // Checked before the save question, so a bad path never closes the current project.
    if (!IsFile(fileName)) {
        UserMessages().Show(TMessageKind::Error, ShellText::FileDoesNotExist);
        return false;
    }
    if (!CloseActiveProject())
        return false;
    TProjectDocument &document = ProjectDocument();
    // The callback handed to Open loads the customer information into the workspace and selects
    // system 1 for a project that is not multi-system.
    const TOpenResult result = document.Open(fileName, [this, &document] {
        if (windows_.Workspace == nullptr)
            return;
        windows_.Workspace->LoadCustomerInfo();
        if (!document.Project().IsMultiSystem())
            windows_.Workspace->SelectSystem(1);
    });
    // Any result other than Opened still refreshes the panels, because the previous project was
    // already closed by CloseActiveProject.
    if (result != TOpenResult::Opened) {
        UpdateStatusPanels();
        return false;
    }
    existingProject_ = true;
    SetProjectFolder(fileName);
    UpdateStatusPanels();
    // HISClick passes false, because its file already comes from the recent list.
    if (addToRecent)
        AddRecentProject(fileName);
    if (windows_.Workspace != nullptr) {
        windows_.Workspace->RefreshSystemCount();
        windows_.Workspace->ShowWorkspace(existingProject_);
    }
    UpdateStatusPanels();
    return true;
}

void TForm1::OpenfilebuttonClick()
{
    // The dialog starts in openFolder_, which SetProjectFolder moves to the folder of each project
    // opened or saved; an empty name means the dialog was cancelled.
    TFileDialogRequest request;
    request.Title = ShellText::OpenDialogTitle;
    request.Folder = openFolder_;
    request.Filters = ToQtFileDialogFilters(ProjectOpenFilter());
    const QString fileName = TFileDialog::Instance().GetOpenFileName(this, request);
    if (!fileName.isEmpty())
        OpenProjectFile(fileName, true);
}

// A missing project and a project without systems are each refused with their own message; every
// other check result lets the save go on.
bool TForm1::MaySave()
{
    const TSaveCheck check = ProjectDocument().CheckSave();
    switch (check) {
    case TSaveCheck::NoProject:
        UserMessages().Show(TMessageKind::Information, SaveRefusalText(check));
        return false;
    case TSaveCheck::NoSystems:
        UserMessages().Show(TMessageKind::Confirmation, SaveRefusalText(check));
        return false;
    default:
        return true;
    }
}

void TForm1::ProjectWritten(const QString &fileName)
{
    SetProjectFolder(fileName);
    UserMessages().Show(TMessageKind::Information, ShellText::ProjectSaved);
}

// There are three outcomes: nothing to lose (true); a loss that would leave the file unopenable (a
// warning, then false); or a Yes/No question whose default is No, so only an explicit Yes saves.
bool TForm1::MaySaveWithoutAdvancedValues()
{
    const TAdvancedValuesLoss loss = ProjectDocument().AdvancedValuesLostOnSave();
    if (loss.Empty())
        return true;
    if (loss.Unsavable()) {
        UserMessages().Show(TMessageKind::Warning, SaveNeedsAdvancedInputsText());
        return false;
    }
    return UserMessages().Ask(TMessageKind::Warning, SaveWithoutAdvancedValuesQuestion(loss),
                              TMessageButtons::YesNo, TMessageAnswer::No) == TMessageAnswer::Yes;
}

void TForm1::btnSaveClick()
{
    SaveProject();
}

// A refused save returns true, as a failed write does, so a close that asked to save still goes
// on. A project without a file name takes the Save As path with its name dialog.
bool TForm1::SaveProject()
{
    if (!MaySave())
        return true;
    TProjectDocument &document = ProjectDocument();
    if (document.FileName().isEmpty())
        return SaveProjectAs();
    if (!MaySaveWithoutAdvancedValues()) {
        UpdateStatusPanels();
        return false;
    }
    // A failed write has shown "File Error."; the project then stays modified and is not
    // reported as saved.
    if (document.Save())
        ProjectWritten(document.FileName());
    UpdateStatusPanels();
    return true;
}

void TForm1::SaveAsClick()
{
    SaveProjectAs();
}

// Every exit except declining the value loss returns true, so a cancelled dialog, a declined
// overwrite and a failed write all let a pending close go on.
bool TForm1::SaveProjectAs()
{
    if (!MaySave())
        return true;
    // Asked before the name is, so that declining costs no dialog.
    if (!MaySaveWithoutAdvancedValues()) {
        UpdateStatusPanels();
        return false;
    }
    TProjectDocument &document = ProjectDocument();
    TFileDialogRequest request;
    request.Title = ShellText::SaveDialogTitle;
    request.Folder = saveFolder_;
    request.FileName = ProposedSaveName(document.FileName());
    request.Filters = ToQtFileDialogFilters(ProjectSaveFilter());
    const QString chosen = TFileDialog::Instance().GetSaveFileName(this, request);
    if (chosen.isEmpty()) {
        UpdateStatusPanels();
        return true;
    }
    // The chosen name may get its extension replaced. The user is warned, and the overwrite
    // question below checks the final name, not the typed one.
    const TSaveAsTarget target = ProjectSaveTarget(chosen);
    if (target.ExtensionReplaced)
        UserMessages().Show(TMessageKind::Warning, ShellText::ExtensionReplaced);
    if (QFileInfo::exists(target.FileName) &&
        UserMessages().Ask(TMessageKind::Warning,
                           target.FileName + ShellText::AlreadyExists + QLatin1Char('\n') +
                               ShellText::ReplaceQuestion,
                           TMessageButtons::YesNo, TMessageAnswer::No) != TMessageAnswer::Yes) {
        UpdateStatusPanels();
        return true;
    }
    // Only a successful write moves the dialog folders and puts the name on the recent list.
    if (document.SaveAs(target.FileName)) {
        ProjectWritten(target.FileName);
        AddRecentProject(target.FileName);
    }
    UpdateStatusPanels();
    return true;
}

void TForm1::CloseProjectClick()
{
    CloseActiveProject();
}

// number counts from 1 to TRecentProjects::Count, as in RefreshRecentProjects.
void TForm1::HISClick(int number)
{
    OpenProjectFile(recent_.Entry(number), false);
}

// Only an existing folder is taken: "/data/jobs/plant.prj" gives "/data/jobs". If that folder is
// gone, both dialog folders and the stored folder stay as they were.
void TForm1::SetProjectFolder(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (QFileInfo(folder).isDir()) {
        openFolder_ = folder;
        saveFolder_ = folder;
        // Stored at once, not only when the program ends: a program that is killed or
        // ends with the session still opens its next dialog here.
        TReg reg;
        RememberDialogFolder(reg, TFileKind::Projects, fileName);
    }
}

// Adds the file to the list and the settings store, then rebuilds the menu entries from the list.
void TForm1::AddRecentProject(const QString &fileName)
{
    TReg reg;
    recent_.Add(reg, fileName);
    RefreshRecentProjects();
}

// Every entry is hidden first, so that one which is no longer shown (its file gone, or removed as
// a duplicate) does not keep its old caption. Entry number n fills HIS_[n-1].
void TForm1::RefreshRecentProjects()
{
    for (QAction *entry : HIS_)
        entry->setVisible(false);
    recent_.RemoveDuplicates();
    for (int number = 1; number <= TRecentProjects::Count; ++number) {
        if (!recent_.IsShown(number, &TRecentProjects::FileExists))
            continue;
        QAction *entry = HIS_[static_cast<std::size_t>(number - 1)];
        // A "&" in a path is text, not a mnemonic.
        QString caption = recent_.Entry(number);
        // For example, "/data/R&D/a.prj" becomes "/data/R&&D/a.prj", which the menu shows as
        // "/data/R&D/a.prj".
        entry->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setVisible(true);
    }
}

// Empty without an active project; otherwise the workspace's name, or the customer record's name
// when no workspace window is set.
QString TForm1::ProjectNameText() const
{
    // The workspace keeps showing the last project's name after it was closed.
    if (!ActiveProject().ProjectActive)
        return QString();
    if (windows_.Workspace != nullptr)
        return windows_.Workspace->ProjectName();
    return ActiveProject().Customer.ProjectName;
}

void TForm1::UpdateStatusPanels()
{
    const TProject &project = ActiveProject();
    // Every command that opens, saves, saves under a new name or closes the project ends
    // here, so the caption names the file the project is now kept in.
    setWindowTitle(StatusText::MainWindowCaption(project.ProjectActive, project.ProjectFileName));
    // The state panel's text is red while a project is active and black when none is.
    StatusPanel3->setText(StatusText::ProjectState(project.ProjectActive));
    StatusPanel3->SetTextColor(project.ProjectActive ? Qt::red : Qt::black);
    StatusPanel2->setText(StatusText::ProjectType(project.ProjectActive, project.ProjectType));
    StatusPanel1->setText(StatusText::ProjectName(ProjectNameText()));
}
