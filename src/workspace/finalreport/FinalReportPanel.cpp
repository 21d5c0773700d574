/*
 * Builds step 5 as action rows on the left and the layout and save groups on the right, under a
 * heading. Clicks on the layout controls call the TFinalReportLayout setters, the model's Changed
 * signal runs Refresh, and Refresh copies the model's flags back onto the controls, so the
 * controls show only what the model holds. Action clicks, save buttons and the export choice leave
 * the panel as signals. The builders must run before Connect, and Connect before the first
 * Refresh, since both use the widget pointers the builders set.
 */
#include "workspace/finalreport/FinalReportPanel.h"

#include "workspace/finalreport/FinalReportLayout.h"
#include "workspace/window/ClickLabel.h"
#include "workspace/window/StepPanelParts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

// The resources of a static library are registered by hand, outside any namespace.
static void InitialiseWorkspaceResources()
{
    Q_INIT_RESOURCE(finalreport);
}

namespace {

constexpr int IconSize = 40;
// How far the sections sit under the full report, and the charts under their section.
constexpr int Indent = 24;

QString IconPath(TReportAction action)
{
    // Email and any value outside the first three cases fall through to the e-mail icon.
    switch (action) {
    case TReportAction::Preview:
        return QStringLiteral(":/workspace/report/preview.svg");
    case TReportAction::Print:
        return QStringLiteral(":/workspace/report/print.svg");
    case TReportAction::Export:
        return QStringLiteral(":/workspace/report/export.svg");
    case TReportAction::Email:
        break;
    }
    return QStringLiteral(":/workspace/report/email.svg");
}

QCheckBox *CheckBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TFinalReportPanel::TFinalReportPanel(TFinalReportLayout &layout, QWidget *parent)
    : QWidget(parent), layout_(layout)
{
    // Registers the icons before BuildActions loads them from their resource paths.
    InitialiseWorkspaceResources();
    setObjectName(QStringLiteral("pnlStp5"));

    auto *right = new QVBoxLayout;
    right->setSpacing(16);
    right->addWidget(BuildLayoutGroup());
    right->addWidget(BuildSaveGroup());
    right->addStretch(1);

    auto *content = new QHBoxLayout;
    content->setSpacing(32);
    content->addWidget(BuildActions(), 1, Qt::AlignTop);
    content->addLayout(right);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 12, 12, 12);
    page->setSpacing(16);
    page->addWidget(StepHeading(QStringLiteral("lblStp5_Titl"), FinalReportText::Heading, this));
    page->addLayout(content, 1);

    // Connect and Refresh come after every builder, because both dereference the widget pointers
    // the builders assign.
    Connect();
    Refresh();
}

QWidget *TFinalReportPanel::BuildActions()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlStp5_Actions"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(20);
    grid->setColumnStretch(1, 1);

    int row = 0;
    // One grid row per entry of ReportActions, in its order: the icon in column 0, and the link,
    // description and extras in column 1.
    for (const TReportActionLink &link : ReportActions()) {
        const TReportAction action = link.Action;
        const QPixmap picture = QIcon(IconPath(action)).pixmap(QSize(IconSize, IconSize));
        QLabel *icon = nullptr;
        // Only entries with an icon name get a clickable icon (Preview and Print); the others get
        // a plain picture label.
        if (link.IconName.isEmpty()) {
            icon = new QLabel(panel);
        } else {
            auto *clickable = new TClickLabel(panel);
            clickable->setObjectName(link.IconName);
            clickable->setToolTip(link.Text);
            // The link beside it already takes the focus for the keyboard.
            clickable->setFocusPolicy(Qt::NoFocus);
            // The icon and the link both call RequestAction with the same action, captured by
            // value.
            connect(clickable, &TClickLabel::clicked, this,
                    [this, action] { RequestAction(action); });
            icon = clickable;
        }
        icon->setPixmap(picture);
        icon->setFixedSize(IconSize, IconSize);
        grid->addWidget(icon, row, 0, Qt::AlignTop);

        auto *text = new QVBoxLayout;
        text->setSpacing(4);
        auto *linkLabel = new TClickLabel(panel);
        linkLabel->setObjectName(link.LinkName);
        linkLabel->setText(link.Text);
        linkLabel->ShowAsLink();
        QFont bigger = linkLabel->font();
        // The link text is drawn 15% larger than the label's default font, and bold.
        bigger.setPointSizeF(bigger.pointSizeF() * 1.15);
        bigger.setBold(true);
        linkLabel->setFont(bigger);
        connect(linkLabel, &TClickLabel::clicked, this, [this, action] { RequestAction(action); });
        text->addWidget(linkLabel, 0, Qt::AlignLeft);
        text->addWidget(DescriptionLabel(link.Description, panel));
        // Only the Export row gets the format box; ExportFormat dereferences it, so ReportActions
        // must keep its Export entry.
        if (action == TReportAction::Export) {
            exportSelection_ = new QComboBox(panel);
            exportSelection_->setObjectName(FinalReportControl::ExportSelection);
            exportSelection_->setToolTip(FinalReportText::ExportHint);
            exportSelection_->addItems(ExportSelectionItems());
            exportSelection_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            text->addWidget(exportSelection_, 0, Qt::AlignLeft);
        }
        // Actions without a wait label name (Export) leave their slot in waitLabels_ null, which
        // ShowWaitLabel checks.
        if (!link.WaitLabelName.isEmpty()) {
            auto *wait = new QLabel(FinalReportText::PleaseWait, panel);
            wait->setObjectName(link.WaitLabelName);
            QFont bold = wait->font();
            bold.setBold(true);
            wait->setFont(bold);
            // Keeps its place while hidden, so that nothing moves when it shows.
            QSizePolicy policy = wait->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            wait->setSizePolicy(policy);
            wait->hide();
            // Slots are indexed by the action's enum value, 0 for Preview to 3 for Email, matching
            // the four-entry array.
            waitLabels_[static_cast<std::size_t>(action)] = wait;
            text->addWidget(wait, 0, Qt::AlignLeft);
        }
        grid->addLayout(text, row, 1);
        ++row;
    }
    return panel;
}

QGroupBox *TFinalReportPanel::BuildLayoutGroup()
{
    auto *group = new QGroupBox(FinalReportText::LayoutGroup, this);
    group->setObjectName(QStringLiteral("grpStp5_RprtLayt"));
    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(6);

    estimationPage_ = new QRadioButton(FinalReportText::EstimationPage, group);
    estimationPage_->setObjectName(FinalReportControl::EstimationPage);
    fullReport_ = new QRadioButton(FinalReportText::FullReport, group);
    fullReport_->setObjectName(FinalReportControl::FullReport);
    // A QButtonGroup is exclusive by default, so clicking one radio button unchecks the other.
    pages_ = new QButtonGroup(group);
    pages_->addButton(estimationPage_);
    pages_->addButton(fullReport_);
    layout->addWidget(estimationPage_, 0, Qt::AlignLeft);
    layout->addWidget(fullReport_, 0, Qt::AlignLeft);

    systemData_ = CheckBox(FinalReportControl::SystemData, FinalReportText::SystemData, group);
    chartPages_ = CheckBox(FinalReportControl::ChartPages, FinalReportText::ChartPages, group);
    // Second level of indentation: the grid is indented once, and column 0, at least Indent wide,
    // pushes the charts further in under their section.
    auto *details = new QGridLayout;
    details->setContentsMargins(Indent, 0, 0, 0);
    details->setVerticalSpacing(6);
    details->setColumnMinimumWidth(0, Indent);
    // Sections span both columns in rows 0 and 1; charts sit in column 1 from row 2, so G1 is row
    // 2 and G6 row 7.
    details->addWidget(systemData_, 0, 0, 1, 2, Qt::AlignLeft);
    details->addWidget(chartPages_, 1, 0, 1, 2, Qt::AlignLeft);
    for (int chart = 1; chart <= static_cast<int>(charts_.size()); ++chart) {
        QCheckBox *box =
            CheckBox(QStringLiteral("G%1").arg(chart), ReportChartCaption(chart), group);
        // Slot i of charts_ holds chart i + 1, the numbering the model uses.
        charts_[static_cast<std::size_t>(chart - 1)] = box;
        details->addWidget(box, chart + 1, 1, Qt::AlignLeft);
    }
    layout->addLayout(details);
    // With either layout: the page follows the summary page.
    economicsPage_ =
        CheckBox(FinalReportControl::EconomicsPage, FinalReportText::EconomicsPage, group);
    layout->addWidget(economicsPage_, 0, Qt::AlignLeft);
    return group;
}

QGroupBox *TFinalReportPanel::BuildSaveGroup()
{
    auto *group = new QGroupBox(FinalReportText::SaveGroup, this);
    group->setObjectName(QStringLiteral("grpStp5_SaveProj"));
    save_ = StepButton(FinalReportControl::Save, FinalReportText::SaveCaption, QString(), group);
    saveAs_ =
        StepButton(FinalReportControl::SaveAs, FinalReportText::SaveAsCaption, QString(), group);
    editReport_ = StepButton(FinalReportControl::EditReport, FinalReportText::EditReportCaption,
                             QString(), group);

    auto *saveButtons = new QHBoxLayout;
    saveButtons->addWidget(save_);
    saveButtons->addWidget(saveAs_);
    saveButtons->addStretch(1);
    auto *editButtons = new QHBoxLayout;
    editButtons->addWidget(editReport_);
    editButtons->addStretch(1);

    auto *layout = new QVBoxLayout(group);
    layout->setSpacing(6);
    layout->addWidget(DescriptionLabel(FinalReportText::SaveDescription, group));
    layout->addLayout(saveButtons);
    layout->addSpacing(10);
    layout->addWidget(DescriptionLabel(FinalReportText::EditReportDescription, group));
    layout->addLayout(editButtons);
    return group;
}

void TFinalReportPanel::Connect()
{
    // clicked, not toggled: only the user's choices go to the model; what the model then
    // holds comes back through Refresh.
    connect(estimationPage_, &QRadioButton::clicked, this,
            [this] { layout_.SetEstimationPage(true); });
    connect(fullReport_, &QRadioButton::clicked, this, [this] { layout_.SetFullReport(true); });
    connect(systemData_, &QCheckBox::clicked, this,
            [this](bool checked) { layout_.SetSection(TReportSection::SystemData, checked); });
    connect(chartPages_, &QCheckBox::clicked, this,
            [this](bool checked) { layout_.SetSection(TReportSection::ChartPages, checked); });
    connect(economicsPage_, &QCheckBox::clicked, this,
            [this](bool checked) { layout_.SetEconomicsPage(checked); });
    // Each lambda captures its 1-based chart number, so the slot index never reaches the model.
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        const int chart = static_cast<int>(i) + 1;
        connect(charts_[i], &QCheckBox::clicked, this,
                [this, chart](bool checked) { layout_.SetChart(chart, checked); });
    }
    // Closes the loop: every model change, including one the model makes by itself such as
    // restoring a section, redraws the controls.
    connect(&layout_, &TFinalReportLayout::Changed, this, &TFinalReportPanel::Refresh);

    connect(save_, &QPushButton::clicked, this, &TFinalReportPanel::SaveRequested);
    connect(saveAs_, &QPushButton::clicked, this, &TFinalReportPanel::SaveAsRequested);
    connect(editReport_, &QPushButton::clicked, this, &TFinalReportPanel::EditReportRequested);
}

void TFinalReportPanel::RequestAction(TReportAction action)
{
    switch (action) {
    case TReportAction::Preview:
        emit PreviewRequested();
        break;
    case TReportAction::Print:
        emit PrintRequested();
        break;
    case TReportAction::Export:
        // The format is read when the action is requested, so the current combo choice goes with
        // it.
        emit ExportRequested(ExportFormat());
        break;
    case TReportAction::Email:
        emit EmailRequested();
        break;
    }
}

void TFinalReportPanel::ShowWaitLabel(TReportAction action, bool shown)
{
    // Export has no wait label, so a call for it does nothing.
    QLabel *wait = waitLabels_[static_cast<std::size_t>(action)];
    if (wait == nullptr)
        return;
    wait->setVisible(shown);
    if (shown)
        wait->repaint();
}

TExportFormat TFinalReportPanel::ExportFormat() const
{
    // currentIndex is -1 when the box has no current item, which is clamped to 0, Pdf; index 2
    // maps to Html, since TExportFormat follows the order of ExportSelectionItems.
    return static_cast<TExportFormat>(std::max(exportSelection_->currentIndex(), 0));
}

void TFinalReportPanel::Refresh()
{
    // The model can hold both page flags false after SetEstimationPage(false) or
    // SetFullReport(false).
    if (!layout_.EstimationPage() && !layout_.FullReport()) {
        // A group of radio buttons cannot show none checked while it is exclusive.
        pages_->setExclusive(false);
        estimationPage_->setChecked(false);
        fullReport_->setChecked(false);
        pages_->setExclusive(true);
    } else {
        (layout_.FullReport() ? fullReport_ : estimationPage_)->setChecked(true);
    }
    // setChecked emits toggled, not clicked, so these updates never call back into the model.
    const bool details = layout_.DetailsEnabled();
    systemData_->setChecked(layout_.Section(TReportSection::SystemData));
    chartPages_->setChecked(layout_.Section(TReportSection::ChartPages));
    systemData_->setEnabled(details);
    // Sections and charts follow the full-report flag; the economics box stays enabled with either
    // layout.
    chartPages_->setEnabled(details);
    economicsPage_->setChecked(layout_.EconomicsPage());
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        const int chart = static_cast<int>(i) + 1;
        charts_[i]->setChecked(layout_.Chart(chart));
        charts_[i]->setEnabled(details);
        // Only G2 can be hidden, while the duty-cycle feature is off.
        charts_[i]->setVisible(layout_.ChartVisible(chart));
    }
}
