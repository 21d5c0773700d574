/*
 * A dialog that lets the user rename the active project and shows its type and system count while
 * the estimation steps are absent. ShowWorkspace consumes any pending new-project request, loads
 * the name and the summary, and then runs the dialog modally. Each edit of the name field is
 * written straight into the active project and marks it modified, so Close has nothing left to
 * commit. LoadCustomerInfo and RefreshSystemCount only re-read the project, and ClearInfo empties
 * both the field and the stored customer info.
 */
#include "app/WorkspacePlaceholder.h"

#include "app/StatusTexts.h"
#include "project/Project.h"
#include "widgets/ScreenFit.h"
#include "workspace/NewProjectRequest.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The most characters the name field accepts; QLineEdit cuts longer typed or pasted text to this
// length.
constexpr int ProjectNameLength = 45;

} // namespace

TWorkspacePlaceholder::TWorkspacePlaceholder(QWidget *parent)
    : QDialog(parent), ProjectNameEdit(new QLineEdit(this)), ProjectSummary(new QLabel(this))
{
    setObjectName(QStringLiteral("FanForm"));
    setWindowTitle(QStringLiteral("Wattmere"));
    FitToScreenOnShow(*this, TCentreOn::Parent);
    ProjectNameEdit->setObjectName(QStringLiteral("ProjectName"));
    ProjectNameEdit->setMaxLength(ProjectNameLength);
    // textEdited fires only on edits by the user, not on setText, so loading the name here or in
    // LoadCustomerInfo never marks the project modified.
    connect(ProjectNameEdit, &QLineEdit::textEdited, this,
            &TWorkspacePlaceholder::ProjectNameEdited);
    ProjectSummary->setObjectName(QStringLiteral("ProjectSummary"));

    auto *note = new QLabel(
        QStringLiteral("The estimation steps are not available in this version. The project "
                       "name can be changed here, and the project can be saved from the main "
                       "window."),
        this);
    note->setWordWrap(true);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Project:"), ProjectNameEdit);
    fields->addRow(QString(), ProjectSummary);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // At least 70 average-width characters of the dialog's font wide, whatever the wrapped note
    // would ask for.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
}

void TWorkspacePlaceholder::ClearInfo()
{
    ProjectNameEdit->clear();
    // Both the stored customer info and the field are emptied, and the project is marked modified
    // because what it would save has changed.
    ActiveProject().Customer = TCustomerInfo{};
    ActiveProject().MarkModified();
}

void TWorkspacePlaceholder::LoadCustomerInfo()
{
    ProjectNameEdit->setText(ActiveProject().Customer.ProjectName);
}

void TWorkspacePlaceholder::RefreshSystemCount()
{
    const TProject &project = ActiveProject();
    // For example, the project type text followed by ", 3 system(s)" for a project with three
    // systems.
    ProjectSummary->setText(StatusText::ProjectType(project.ProjectActive, project.ProjectType) +
                            QStringLiteral(", %1 system(s)").arg(project.SystemCount()));
}

void TWorkspacePlaceholder::ShowWorkspace(bool)
{
    // Any pending new-project request is consumed. The flag for an existing project is unused, so
    // new and opened projects get the same dialog.
    NewProjectRequest().Consume();
    ProjectNameEdit->setText(ActiveProject().Customer.ProjectName);
    RefreshSystemCount();
    ProjectNameEdit->setFocus();
    // Blocks until Close or the window is closed; by then every name edit is already in the
    // project.
    exec();
}

QString TWorkspacePlaceholder::ProjectName() const
{
    return ProjectNameEdit->text();
}

void TWorkspacePlaceholder::ProjectNameEdited(const QString &text)
{
    ActiveProject().Customer.ProjectName = text;
    ActiveProject().MarkModified();
}
