/*
 * Builds the step-4 overview: a heading one and a half times its normal size, two columns of
 * result groups from OverviewGroups, a hidden panel of project labels and two hidden chart bars.
 * Every result label it creates is registered in labels_, and Refresh fills all of them from one
 * TResultTexts. The buttons only emit this panel's signals and do nothing else here. The combo box
 * of defined systems and the project-name label are handed out through accessors for other code to
 * fill.
 */
#include "workspace/results/Step4OverviewPanel.h"

#include "workspace/model/WorkspaceTexts.h"
#include "workspace/results/ResultViews.h"
#include "workspace/results/Step4ChartButtons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The spacing between groups within a column; the two columns are set twice this distance apart.
constexpr int GroupGap = 8;

const QString EnergyUsage = QStringLiteral("Energy Usage");
const QString CarbonFootprint = QStringLiteral("Estimated Carbon Footprint");
const QString EstimatedSavings = QStringLiteral("Estimated Savings");

// The totals of both columns are read under a heading; the other groups carry a title.
TResultGroupLook LookOf(const TResultGroup &group)
{
    TResultGroupLook look;
    // Groups are matched by their exact caption text, so changing a caption in OverviewGroups
    // drops its special look.
    if (group.caption == EnergyUsage || group.caption == CarbonFootprint) {
        look.titled = false;
        look.captionHeading = QStringLiteral("System");
        look.valueHeading = group.caption;
    } else if (group.caption == EstimatedSavings) {
        look.valueHeading = QStringLiteral("All Systems");
    }
    return look;
}

QPushButton *Button(const QString &name, const QString &caption, const QString &hint,
                    QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Keeps the button from becoming a dialog's default button when it takes focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TStep4OverviewPanel::TStep4OverviewPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Step4OverviewContent"));
    auto *heading = new QLabel(WorkspaceText::Step4Title, this);
    heading->setObjectName(QStringLiteral("lblStp4_Over_Titl"));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    heading->setFont(font);

    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->setSpacing(GroupGap);
    right->setSpacing(GroupGap);
    // The defined-systems box heads the right column, above every group.
    right->addWidget(BuildDefinedSystems());
    int index = 0;
    for (const TResultGroup &group : OverviewGroups()) {
        // A group with an empty caption stands for the carbon-footprint sentence. It always goes
        // to the right column and does not advance the index.
        if (group.caption.isEmpty()) {
            right->addWidget(BuildCarbonFootprint(this));
            continue;
        }
        // Identification, energy, carbon footprint and cost on the left; the savings and
        // the payback beside them.
        QVBoxLayout *column = index++ < 4 ? left : right;
        // The group receives labels_, the set that Refresh fills.
        column->addWidget(BuildResultGroup(group, LookOf(group), labels_, this));
    }
    left->addStretch(1);
    right->addStretch(1);
    // Looked up by object name among the children built above. It stays null if no child has that
    // name, and ProjectName() then returns null. It is cleared so that no text shows until the
    // name is copied in.
    projectName_ = findChild<QLabel *>(QStringLiteral("ProjectNameLabel"));
    if (projectName_ != nullptr)
        projectName_->clear();

    auto *columns = new QHBoxLayout;
    columns->setSpacing(2 * GroupGap);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(columns, 1);
    // This panel sits in the layout but is hidden, so its labels get filled without being seen.
    layout->addWidget(BuildHiddenLabels());

    // Both chart bars are parented to this panel but added to no layout here, and each is built
    // hidden.
    systemChartBar_ =
        BuildSystemChartButtons(QStringLiteral("bibStp4_Over_"), this,
                                [this](const QString &sheet) { emit SystemChartRequested(sheet); });
    systemChartBar_->hide();
    const TChartButton project = ProjectPaybackButton();
    projectChartBar_ = new QWidget(this);
    auto *projectBar = new QHBoxLayout(projectChartBar_);
    projectBar->setContentsMargins(0, 0, 0, 0);
    QPushButton *payback =
        Button(QStringLiteral("BitBtn14"), project.caption, project.hint, projectChartBar_);
    connect(payback, &QPushButton::clicked, this, &TStep4OverviewPanel::ProjectPaybackRequested);
    projectBar->addStretch(1);
    projectBar->addWidget(payback);
    projectBar->addStretch(1);
    projectChartBar_->hide();
}

QWidget *TStep4OverviewPanel::BuildDefinedSystems()
{
    auto *box = new QGroupBox(QStringLiteral("Defined Systems"), this);
    definedSystems_ = new QComboBox(box);
    definedSystems_->setObjectName(QStringLiteral("cboDefinedSystems"));
    definedSystems_->setToolTip(QStringLiteral("Select individual system"));
    // The combo box keeps room for at least 24 characters, whatever its contents.
    definedSystems_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    definedSystems_->setMinimumContentsLength(24);
    QPushButton *edit = Button(QStringLiteral("BitBtn13"), QStringLiteral("&Edit/View System"),
                               QStringLiteral("Edit/View selected system"), box);
    QPushButton *calculation =
        Button(QStringLiteral("BitBtn12"), QStringLiteral("&System Calculation"),
               QStringLiteral("Show selected system calculation"), box);
    // The stretch before it pushes Export to the right end of the button row.
    QPushButton *exportResults =
        Button(QStringLiteral("bibStp4_Over_Expt"), QStringLiteral("Export Results\u2026"),
               QStringLiteral("Write every system's inputs and results as CSV or Excel"), box);
    connect(exportResults, &QPushButton::clicked, this,
            &TStep4OverviewPanel::ExportResultsRequested);
    connect(edit, &QPushButton::clicked, this, &TStep4OverviewPanel::EditSystemRequested);
    connect(calculation, &QPushButton::clicked, this,
            &TStep4OverviewPanel::SystemCalculationRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(calculation);
    buttons->addStretch(1);
    buttons->addWidget(exportResults);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(definedSystems_);
    layout->addLayout(buttons);
    return box;
}

QWidget *TStep4OverviewPanel::BuildCarbonFootprint(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pnlStp4_Over_Co2"));
    // Registered in labels_ under "Co2LabelMain", so Refresh writes the sentence.
    QLabel *sentence = labels_.Add(QStringLiteral("Co2LabelMain"), panel);
    sentence->setWordWrap(true);
    // The button has no caption, only an icon. Its accessible name copies the tooltip so it still
    // has a name.
    QPushButton *settings = Button(QStringLiteral("BitBtn3"), QString(),
                                   QStringLiteral("View/Edit Carbon Footprint Settings"), panel);
    settings->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    settings->setAccessibleName(settings->toolTip());
    connect(settings, &QPushButton::clicked, this,
            &TStep4OverviewPanel::CarbonFootprintSettingsRequested);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sentence, 1);
    layout->addWidget(settings, 0, Qt::AlignTop);
    return panel;
}

// The project figures the report reads that the overview does not show.
QWidget *TStep4OverviewPanel::BuildHiddenLabels()
{
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("pnlStp4_Over_Hidden"));
    auto *layout = new QVBoxLayout(hidden);
    // These names must match the texts FillMoneyTexts sets for the project totals; otherwise
    // Refresh leaves these labels unfilled.
    for (const char16_t *name : {u"Tot_Energy_Saved3", u"Tot_Demand_Saved3",
                                 u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"})
        layout->addWidget(labels_.Add(QString::fromUtf16(name), hidden));
    hidden->hide();
    return hidden;
}

void TStep4OverviewPanel::Refresh(const TResultTexts &texts)
{
    // Every label registered in labels_ is updated from `texts`.
    labels_.Refresh(texts);
}
