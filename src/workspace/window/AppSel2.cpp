/*
 * A modal dialog that offers either a single-system project for an application chosen from a combo
 * box or a multi-system project. Each showing refills the combo box from the current feature
 * switches, selects its first item and clears the last choice. A Start button sets the active
 * project's type, stores a TNewProjectChoice and accepts; Cancel rejects and leaves no choice.
 * Choose runs the dialog with exec and returns what the buttons stored, and Help is passed on as a
 * signal with the topic "NEW_PROJECT".
 */
#include "workspace/window/AppSel2.h"

#include "engine/FeatureSwitches.h"
#include "project/Project.h"
#include "widgets/CodedList.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetBuilders.h"
#include "workspace/editor/EditorLists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wrapping lets the long explanations break within the fixed-size dialog rather than widen it.
QLabel *NewText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

TAppSel2::TAppSel2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AppSel2"));
    setWindowTitle(QStringLiteral("Wattmere"));
    FitToScreenOnShow(*this, TCentreOn::Parent);

    auto *single = new QGroupBox(QStringLiteral("Single System Project"), this);
    single->setObjectName(QStringLiteral("grpSingleSystem"));
    SystemSelect = new QComboBox(single);
    SystemSelect->setObjectName(QStringLiteral("SystemSelect"));
    auto *start1 = NewButton(QStringLiteral("BitBtn1"), QStringLiteral("&Start"), single);
    start1->setToolTip(QStringLiteral("Start Estimation"));
    // As the default button, Start takes Enter, so Enter starts a single-system project.
    start1->setDefault(true);
    auto *singleRow = new QHBoxLayout;
    singleRow->addWidget(SystemSelect, 1);
    singleRow->addWidget(start1);
    auto *singleLayout = new QVBoxLayout(single);
    singleLayout->addWidget(NewText(
        QStringLiteral("Define your system and estimate your investment and energy savings."),
        single));
    singleLayout->addWidget(
        NewText(QStringLiteral("Select desired system then click start button."), single));
    singleLayout->addLayout(singleRow);

    auto *multi = new QGroupBox(QStringLiteral("Multi Drive System Project"), this);
    multi->setObjectName(QStringLiteral("grpMultiSystem"));
    // Alt+S starts the single-system project; this one has a key of its own.
    auto *start2 = NewButton(QStringLiteral("BitBtn2"), QStringLiteral("S&tart"), multi);
    auto *multiRow = new QHBoxLayout;
    multiRow->addWidget(
        NewText(QStringLiteral("Click start button to select project with multiple systems."),
                multi),
        1);
    multiRow->addWidget(start2);
    auto *multiLayout = new QVBoxLayout(multi);
    multiLayout->addWidget(NewText(
        QStringLiteral(
            "Define a project that contains multiple fan or pump systems of similar or different "
            "size, and estimate your investment and energy savings. Each system can be used for a "
            "different application."),
        multi));
    multiLayout->addLayout(multiRow);

    auto *cancel = NewButton(QStringLiteral("ESCCANCEL"), QStringLiteral("&Cancel"), this);
    cancel->setToolTip(QStringLiteral("Go Back to the main menu"));
    auto *help = NewButton(QStringLiteral("HelpButton"), QStringLiteral("&Help"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewText(QStringLiteral("Select from the following options:"), this));
    layout->addWidget(single);
    layout->addWidget(multi);
    layout->addWidget(NewText(
        QStringLiteral("Note: Application can always be changed after selection is made and an "
                       "estimation is started."),
        this));
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(start1, &QPushButton::clicked, this, &TAppSel2::BitBtn1Click);
    connect(start2, &QPushButton::clicked, this, &TAppSel2::BitBtn2Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this]() { Q_EMIT HelpRequested(QStringLiteral("NEW_PROJECT")); });

    // Filled here as well as in showEvent, so the combo box has its items before the first
    // showing.
    FillSystemSelect();
}

void TAppSel2::FillSystemSelect()
{
    // The editor's application list: the applications the switches offer, with their codes.
    SystemSelect->clear();
    // The entries are read from FeatureSwitches() on every fill, so a switch changed between
    // showings appears in the next one; clear() above keeps a refill from adding them twice.
    for (const TCodedEntry &entry : AppTypeEntries(FeatureSwitches()))
        AddCodedItem(SystemSelect, entry.text, entry.code);
    // A hidden combo box keeps its items and current index, so Start still starts a project with
    // the first application.
    SystemSelect->setHidden(IsDisabled(TFeature::ApplicationChoice));
}

void TAppSel2::showEvent(QShowEvent *event)
{
    // "Cooling Tower" comes and goes with the "Advanced inputs" setting.
    FillSystemSelect();
    // Every showing starts on the first application, whatever was chosen before.
    SelectIndex(SystemSelect, 0);
    // A choice from an earlier showing must not count as this showing's answer.
    choice_.reset();
    QDialog::showEvent(event);
}

std::optional<TNewProjectChoice> TAppSel2::Choose()
{
    choice_.reset();
    // exec returns after accept or reject; a rejected showing leaves choice_ empty.
    exec();
    return choice_;
}

bool TAppSel2::SetUpSingleSystemProject()
{
    choice_.reset();
    // An empty list has index -1: nothing is set, neither the project type nor a choice.
    if (SystemSelect->currentIndex() < 0)
        return false;
    ActiveProject().ProjectType = SingleSystemProject;
    choice_ = TNewProjectChoice{SingleSystemProject, SelectedCode(SystemSelect, 0)};
    return true;
}

bool TAppSel2::SetUpMultiSystemProject()
{
    ActiveProject().ProjectType = MultiSystemProject;
    // A multi-system project has no application, so -1 stands where the application code goes.
    choice_ = TNewProjectChoice{MultiSystemProject, -1};
    return true;
}

void TAppSel2::BitBtn1Click()
{
    // Without an application the dialog stays open.
    if (SetUpSingleSystemProject())
        accept();
}

void TAppSel2::BitBtn2Click()
{
    // The result is not checked, as this set-up always returns true.
    SetUpMultiSystemProject();
    accept();
}
