/*
 * Joins the workspace window TFanForm to the workspace model. The constructor builds the model,
 * places the system editor panel on step 3, builds the panels and only then the field source,
 * wires views, buttons, flow, model and panels, and finally filters the form's events. Every show
 * goes through ShowModally: the flow prepares the show, the editor refreshes, and the form runs
 * modally. The filter pulls edited numbers into the parameters when the window deactivates, and
 * lets the flow refuse a close.
 */
#include "workspace/window/WorkspaceWindow.h"

#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/model/WorkspaceControlArrays.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/utility/UtilityStepPanel.h"
#include "workspace/window/FanForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

// The form's Qt parent is `parent`, not this object, so the destructor deletes it itself.
TWorkspaceWindow::TWorkspaceWindow(TParameterTable &parameters, QWidget *parent)
    : QObject(parent), parameters_(parameters), form_(new TFanForm(parent))
{
    model_ = std::make_unique<TWorkspaceModel>(ActiveProject(), ProjectAnalysis(), parameters_,
                                               store_, FeatureSwitches());
    // The panel is created without a parent; inserting it into the step-3 host's layout reparents
    // it into the form.
    editorPanel_ = new TSystemEditorPanel(model_->Editor());
    form_->InstallSystemEditor(editorPanel_);
    BuildPanels();
    // Every numeric edit exists now, so the parameter table can find them by name.
    fieldSource_ = std::make_unique<TWidgetParameterFieldSource>(form_);

    BindViews();
    BindButtons();
    BindFlow();
    BindModel();
    // BindModel and BindPanels use the panel pointers that BuildPanels sets, so BuildPanels has to
    // run before them.
    BindPanels();
    form_->installEventFilter(this);
}

TWorkspaceWindow::~TWorkspaceWindow()
{
    // The filter is removed first, so no form event reaches this object while it is being torn
    // down; the result panels are released before the form is deleted.
    form_->removeEventFilter(this);
    resultPanels_.reset();
    delete form_;
}

void TWorkspaceWindow::Initialise()
{
    model_->Initialise();
    editorPanel_->Refresh();
}

void TWorkspaceWindow::FollowProgramSetup(TProgramSetup &setup)
{
    TSystemEditor *editor = &Editor();
    // Custom method names are passed on at any time, whether or not the form is visible.
    connect(&setup, &TProgramSetup::MethodNamesChanged, editor,
            [editor](const QString &custom1, const QString &custom2) {
                editor->SetCustomMethodNames(custom1, custom2);
            });
    // A hidden workspace may be between projects (a file being opened): it is not to show
    // results of a project that is on its way out.
    connect(&setup, &TProgramSetup::SettingsChanged, model_.get(), [this] {
        if (form_->isVisible())
            model_->FollowProgramSetup();
    });
}

void TWorkspaceWindow::SetLogFileChooser(std::function<QString(QWidget *)> chooser)
{
    editorPanel_->SetLogFileChooser(std::move(chooser));
}

void TWorkspaceWindow::BindModel()
{
    // The panels are captured by pointer and also used as the connection context, so each
    // connection ends when its panel is destroyed.
    TSystemEditorPanel *editorPanel = editorPanel_;
    TUtilityStepPanel *utilityPanel = utilityPanel_;
    connect(model_.get(), &TWorkspaceModel::SystemLoaded, editorPanel,
            [editorPanel] { editorPanel->Refresh(); });
    connect(model_.get(), &TWorkspaceModel::SetupCaptionsChanged, editorPanel,
            [editorPanel] { editorPanel->RefreshLayout(); });
    connect(model_.get(), &TWorkspaceModel::SetupCaptionsChanged, utilityPanel,
            [utilityPanel] { utilityPanel->RefreshCurrency(); });
}

// IEstimationWorkspace

void TWorkspaceWindow::FollowInputSet()
{
    // SetSwitches returns false when the switches are unchanged, and then no panel is rebuilt.
    if (!model_->SetSwitches(FeatureSwitches()))
        return;
    const TFeatureSwitches &switches = model_->Switches();
    utilityPanel_->ApplySwitches(switches);
    resultPanels_->ApplySwitches(switches);
    editorPanel_->RefreshSwitches();
}

void TWorkspaceWindow::ClearInfo()
{
    // The panels are set up for the current switches before the customer fields are cleared or
    // filled.
    FollowInputSet();
    Flow().Customer().Clear();
}

void TWorkspaceWindow::LoadCustomerInfo()
{
    FollowInputSet();
    Flow().LoadCustomerInfo(ProjectDocument().LoadedInfo());
}

void TWorkspaceWindow::SelectSystem(int system)
{
    model_->SelectSystem(system);
}

void TWorkspaceWindow::RefreshSystemCount()
{
    Systems().RefreshSystemCounter();
}

void TWorkspaceWindow::ShowWorkspace(bool existingProject)
{
    // Showing an existing or open project carries no pending new-project request.
    ShowModally({.ExistingProject = existingProject});
}

void TWorkspaceWindow::ShowNewProject(const TNewProjectChoice &choice)
{
    FollowInputSet();
    // The chosen application goes along with the show; it is -1 for a multi-system project.
    ShowModally({.ExistingProject = false,
                 .NewProjectPending = true,
                 .NewProjectApplication = choice.Application});
}

void TWorkspaceWindow::ShowModally(const TWorkspaceShowRequest &show)
{
    Flow().ShowWorkspace(show);
    editorPanel_->Refresh();
    // exec blocks until the form closes.
    form_->exec();
}

QString TWorkspaceWindow::ProjectName() const
{
    return model_->ProjectName();
}

QStringList TWorkspaceWindow::MissingControls() const
{
    QStringList missing;
    for (const TControlArrayEntry &entry : WorkspaceControlArrays()) {
        QObject *found = nullptr;
        // The lookup is typed: a control with the right name but the wrong kind counts as missing.
        // A Panel entry matches any widget, and an empty list means every control was found.
        switch (entry.kind) {
        case TControlKind::CheckBox:
            found = form_->findChild<QCheckBox *>(entry.name);
            break;
        case TControlKind::ComboBox:
            found = form_->findChild<QComboBox *>(entry.name);
            break;
        case TControlKind::Label:
            found = form_->findChild<QLabel *>(entry.name);
            break;
        case TControlKind::Panel:
            found = form_->findChild<QWidget *>(entry.name);
            break;
        }
        if (found == nullptr)
            missing.append(entry.name);
    }
    return missing;
}

bool TWorkspaceWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the window, for a message box or the program setup, takes what the number
    // edits show into their parameters.
    if (watched == form_ && event->type() == QEvent::WindowDeactivate)
        parameters_.PullFieldsIntoValues();
    if (watched == form_ && event->type() == QEvent::Close) {
        // When the flow refuses, the event is ignored and filtered out, so the form stays open.
        // Otherwise Closed runs, and the event still reaches the form.
        if (!Flow().CloseQuery()) {
            event->ignore();
            return true;
        }
        Flow().Closed();
    }
    return QObject::eventFilter(watched, event);
}
