/*
 * A tab widget with four pages: navigation help, an application summary, the main system data and
 * a duty-cycle chart. Caption and value labels are registered by object name in labels_, row
 * panels in rows_ and group boxes in groups_. This lets ShowResults fill every label whose name
 * TResultTexts recognises, and lets ShowSystemDataPage apply a system's flags by name. The data
 * page is built once from the no-system design; after that only texts and visibility change.
 * ShowPages sets showing_ while it switches tabs, so those switches are not reported as
 * PageChosen.
 */
#include "workspace/results/SystemInfoPages.h"

#include "engine/FeatureSwitches.h"
#include "widgets/WidgetBuilders.h"
#include "workspace/editor/DutyCycleChartView.h"
#include "workspace/results/Results.h"
#include "workspace/systemstree/SystemsTreeTexts.h"
#include "workspace/window/FanFormControls.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int RowGap = 2;
constexpr int GroupGap = 6;

// This must equal the name SystemDataPage.cpp builds for its "DutyCycl" group, because groups are
// recognised by comparing against it.
const QString DutyCycleGroupName = QStringLiteral("pnlStp3_ProjMgmt_DutyCycl");

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QVBoxLayout *Stack(QWidget *owner, int gap, int margin)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setSpacing(gap);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

// The panel name of a row, from the name of its caption label.
QString RowPanelName(const QString &captionName)
{
    QString name = captionName;
    // The first three characters are replaced with "pnl", so lblStp3_ProjMgmt_MotrRpm becomes
    // pnlStp3_ProjMgmt_MotrRpm.
    return name.replace(0, 3, QStringLiteral("pnl"));
}

// The widest caption of the page, so that the values of all groups line up.
int CaptionWidth(const TSystemDataPage &page, const QFontMetrics &metrics)
{
    int width = 0;
    for (const TSystemDataGroup &group : page.groups) {
        // Duty-cycle captions sit in their own grid column, so they take no part in this
        // alignment.
        if (group.name == DutyCycleGroupName)
            continue;
        for (const TSystemDataRow &row : group.rows)
            width = std::max(width, metrics.horizontalAdvance(row.caption));
    }
    // Captions that change with the system ("Hours per Year:").
    width = std::max(width, metrics.horizontalAdvance(QStringLiteral("Hours per Year:")));
    // One average character width is added as a gap after the widest caption.
    return width + metrics.averageCharWidth();
}

} // namespace

// Only the first series is used, with each point becoming one bar. With no series, the chart keeps
// its title but has no bars.
TDutyCycleChart DutyChartOf(const TChartDescription &chart)
{
    TDutyCycleChart duty;
    duty.title = chart.title;
    if (!chart.series.empty()) {
        const TChartSeries &series = chart.series.front();
        duty.chart.barWidthPercent = series.barWidthPercent;
        for (const TChartPoint &point : series.points)
            duty.chart.bars.push_back({point.x, point.y});
    }
    // A fixed bottom-axis range is set only when both its minimum and its maximum are
    // non-automatic; otherwise the range is left unset.
    if (!chart.bottomAxis.automaticMinimum && !chart.bottomAxis.automaticMaximum)
        duty.chart.bottomAxis = TAxisRange{chart.bottomAxis.minimum, chart.bottomAxis.maximum};
    return duty;
}

TSystemInfoPages::TSystemInfoPages(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tpcSystems"));
    // The tab order fixes the indices 0 to 3 that PageOf and IndexOf map, so reordering the tabs
    // means changing both functions.
    addTab(BuildNavigation(), SystemsTreeText::NavigationCaption);
    // This tab's text comes from ShowPages.
    addTab(BuildApplicationSummary(), QString());
    addTab(BuildSystemData(), SystemsTreeText::MainSystemDataCaption);
    addTab(BuildDutyCycleData(), SystemsTreeText::DutyCycleDataCaption);
    ShowPages(TInfoPagesView{});
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // Tab changes made by ShowPages are ignored, as is index -1, which means no tab.
        if (!showing_ && index >= 0)
            Q_EMIT PageChosen(PageOf(index));
    });
}

// Any unknown index falls back to Navigation.
TInfoPage TSystemInfoPages::PageOf(int index)
{
    switch (index) {
    case 1:
        return TInfoPage::ApplicationSystems;
    case 2:
        return TInfoPage::MainSystemData;
    case 3:
        return TInfoPage::DutyCycleData;
    default:
        return TInfoPage::Navigation;
    }
}

int TSystemInfoPages::IndexOf(TInfoPage page)
{
    switch (page) {
    case TInfoPage::ApplicationSystems:
        return 1;
    case TInfoPage::MainSystemData:
        return 2;
    case TInfoPage::DutyCycleData:
        return 3;
    case TInfoPage::Navigation:
        break;
    }
    return 0;
}

QWidget *TSystemInfoPages::BuildNavigation()
{
    QWidget *page = WorkspacePanel(u"ttsNavigation", nullptr);
    QVBoxLayout *layout = Stack(page, RowGap, 9);
    auto *heading = new QLabel(SystemsTreeText::NavigationHeading(), page);
    heading->setFont(Bold(heading->font()));
    layout->addWidget(heading);
    for (const QString &line : SystemsTreeText::NavigationHelp()) {
        auto *label = new QLabel(line, page);
        label->setWordWrap(true);
        // A line ending in a colon is a heading: it is bold and has a gap above it. Other lines
        // are indented by three average characters.
        if (line.endsWith(u':')) {
            label->setFont(Bold(label->font()));
            layout->addSpacing(GroupGap);
        } else {
            label->setIndent(label->fontMetrics().averageCharWidth() * 3);
        }
        layout->addWidget(label);
    }
    layout->addSpacing(GroupGap * 2);
    QPushButton *customer =
        NewButton(QStringLiteral("BitBtn25"), QStringLiteral("Customer Information"), page);
    // The click is forwarded as the widget's own signal.
    connect(customer, &QPushButton::clicked, this, &TSystemInfoPages::CustomerInformationRequested);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(customer);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    layout->addStretch(1);
    return page;
}

QLabel *TSystemInfoPages::ValueLabel(const QString &name, QWidget *parent)
{
    // The label shows NotAvailableText until ShowResults fills it.
    auto *label = new QLabel(NotAvailableText, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labels_.insert(name, label);
    return label;
}

QWidget *TSystemInfoPages::BuildApplicationSummary()
{
    QWidget *page = WorkspacePanel(u"ttsApplTypeAggr", nullptr);
    QVBoxLayout *layout = Stack(page, GroupGap, 9);
    auto *heading = new QLabel(QStringLiteral("Information:"), page);
    heading->setFont(Bold(heading->font()));
    layout->addWidget(heading);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(new QLabel(QStringLiteral("Number of Systems:"), page), 0, 0);
    grid->addWidget(ValueLabel(QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total Power:"), page), 1, 0);
    grid->addWidget(ValueLabel(QStringLiteral("lblApplTypeAggr_TotlPowr_Valu"), page), 1, 1);
    // The stretch column keeps the captions and values packed to the left.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QWidget *TSystemInfoPages::BuildSystemData()
{
    QWidget *page = WorkspacePanel(u"ttsMainSystemData", nullptr);
    // Every row the build offers; a system later hides the rows it has no use for.
    const TSystemDataPage design = BuildSystemDataPage(nullptr, FeatureSwitches());
    // One caption width for every group keeps the values lined up across groups.
    const int captionWidth = CaptionWidth(design, fontMetrics());

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("pnlStp3_ProjMgmt"));
    // This is a QBoxLayout so ArrangeSystemData can flip its direction. The left column stretches,
    // while the duty-cycle column keeps its natural width.
    auto *columns = new QBoxLayout(QBoxLayout::LeftToRight, content);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(GroupGap * 2);
    QVBoxLayout *left = Stack(nullptr, GroupGap, 0);
    QVBoxLayout *right = Stack(nullptr, GroupGap, 0);
    columns->addLayout(left, 1);
    columns->addLayout(right, 0);
    dataColumns_ = columns;

    for (const TSystemDataGroup &group : design.groups) {
        // The duty-cycle group goes in the right column; every other group goes in the left.
        if (group.name == DutyCycleGroupName) {
            right->addWidget(BuildDutyCycleGroup(group));
            continue;
        }
        QGroupBox *box = BuildGroup(group);
        QVBoxLayout *rows = Stack(box, RowGap, 6);
        for (const TSystemDataRow &row : group.rows) {
            auto *panel = new QWidget(box);
            panel->setObjectName(RowPanelName(row.captionName));
            auto *line = new QHBoxLayout(panel);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(6);
            auto *caption = new QLabel(row.caption, panel);
            caption->setObjectName(row.captionName);
            caption->setFixedWidth(captionWidth);
            labels_.insert(row.captionName, caption);
            line->addWidget(caption);
            // A long value (a system's name) wraps, so that the duty-cycle table beside
            // the groups keeps its room.
            for (const QString &valueName : row.valueNames) {
                QLabel *value = ValueLabel(valueName, panel);
                value->setWordWrap(true);
                line->addWidget(value, 1);
            }
            panel->setVisible(row.visible);
            // rows_ is keyed by caption name so ShowSystemDataPage can find each row's panel.
            rows_.insert(row.captionName, panel);
            rows->addWidget(panel);
        }
        box->setVisible(group.visible);
        left->addWidget(box);
    }
    left->addStretch(1);
    right->addStretch(1);

    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("scbStp3_ProjMgmt"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Without a frame it would show no focus: no stop for Tab.
    scroll->setFocusPolicy(Qt::NoFocus);
    dataViewport_ = scroll->viewport();
    // The filter on the viewport catches its resizes; see eventFilter.
    dataViewport_->installEventFilter(this);
    // A resizable widget follows the viewport's width, which is what lets long values wrap.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    QVBoxLayout *layout = Stack(page, 0, 0);
    layout->addWidget(scroll);
    return page;
}

bool TSystemInfoPages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dataViewport_ && event->type() == QEvent::Resize)
        ArrangeSystemData(static_cast<QResizeEvent *>(event)->size().width());
    // The event is passed on rather than consumed.
    return QTabWidget::eventFilter(watched, event);
}

void TSystemInfoPages::ArrangeSystemData(int width)
{
    // Side by side when that fits; measured side by side, as wrapped values need less
    // room there.
    if (dataColumns_->direction() != QBoxLayout::LeftToRight)
        dataColumns_->setDirection(QBoxLayout::LeftToRight);
    if (dataColumns_->minimumSize().width() > width)
        dataColumns_->setDirection(QBoxLayout::TopToBottom);
}

QGroupBox *TSystemInfoPages::BuildGroup(const TSystemDataGroup &group)
{
    // The box has no parent until a layout adopts it.
    auto *box = new QGroupBox(group.caption);
    box->setObjectName(group.name);
    groups_.insert(group.name, box);
    return box;
}

QGroupBox *TSystemInfoPages::BuildDutyCycleGroup(const TSystemDataGroup &group)
{
    // Columns: the level, its rate, its label, then its flow and time, which share one
    // panel per level as the design has them. The flow and time columns have one width,
    // so that the panels line up with their titles.
    constexpr int FirstPanelValue = 2;
    constexpr int Spacing = 10;
    QGroupBox *box = BuildGroup(group);
    const QFontMetrics titleMetrics(Bold(box->font()));
    int numberWidth = 0;
    // The widest bold title among the flow and time columns sets their fixed width.
    for (std::size_t c = FirstPanelValue; c < group.columns.size(); ++c)
        numberWidth =
            std::max(numberWidth, titleMetrics.horizontalAdvance(group.columns[c].caption));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(Spacing);
    grid->setVerticalSpacing(RowGap);
    // The lists are cleared so that a rebuild keeps no stale labels.
    dutyColumns_.clear();
    dutyColumnTitles_.clear();
    for (std::size_t c = 0; c < group.columns.size(); ++c) {
        const int column = static_cast<int>(c);
        auto *title = new QLabel(group.columns[c].caption, box);
        title->setFont(Bold(title->font()));
        if (column >= FirstPanelValue) {
            title->setFixedWidth(numberWidth);
            title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Column 0 holds the level captions, so column c goes in grid column c + 1.
        grid->addWidget(title, 0, column + 1);
        dutyColumnTitles_.append(title);
        dutyColumns_.append(QList<QLabel *>());
    }
    int line = 1;
    for (const TSystemDataRow &row : group.rows) {
        auto *caption = new QLabel(row.caption, box);
        caption->setObjectName(row.captionName);
        labels_.insert(row.captionName, caption);
        grid->addWidget(caption, line, 0);
        auto *flowAndTime = new QWidget(box);
        // The panel name ends in the row's line number, starting at 1.
        flowAndTime->setObjectName(QStringLiteral("pnlStp3_ProjMgmt_FlowPercAndFlowTime") +
                                   QString::number(line));
        auto *panelLayout = new QHBoxLayout(flowAndTime);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->setSpacing(Spacing);
        // The loop is bounded by both the row's value count and the column count.
        for (int v = 0; v < row.valueNames.size() && v < dutyColumns_.size(); ++v) {
            if (v < FirstPanelValue) {
                grid->addWidget(ValueLabel(row.valueNames[v], box), line, v + 1);
            } else {
                QLabel *value = ValueLabel(row.valueNames[v], flowAndTime);
                value->setFixedWidth(numberWidth);
                value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                panelLayout->addWidget(value);
            }
            // Each column's labels are collected so the column can be hidden as a whole.
            dutyColumns_[v].append(labels_.value(row.valueNames[v]));
        }
        // The panel spans grid columns 3 and 4, under the flow and time titles.
        grid->addWidget(flowAndTime, line, FirstPanelValue + 1, 1, 2);
        ++line;
    }
    grid->setColumnStretch(static_cast<int>(group.columns.size()) + 1, 1);
    for (int c = 0; c < dutyColumnTitles_.size(); ++c)
        dutyColumnTitles_[c]->setVisible(group.columns[static_cast<std::size_t>(c)].visible);
    box->setVisible(group.visible);
    return box;
}

QWidget *TSystemInfoPages::BuildDutyCycleData()
{
    QWidget *page = WorkspacePanel(u"ttsDutyCycleData", nullptr);
    dutyChart_ = new TDutyCycleChartView(page);
    dutyChart_->setObjectName(QStringLiteral("chtDutyCycle"));
    Stack(page, 0, 9)->addWidget(dutyChart_);
    return page;
}

void TSystemInfoPages::ShowPages(const TInfoPagesView &pages)
{
    showing_ = true;
    setTabText(IndexOf(TInfoPage::ApplicationSystems), pages.ApplicationCaption);
    const int active = IndexOf(pages.Active);
    // The active tab is made visible before it is selected, and it stays visible whatever
    // IsVisible says; only the other tabs follow the view.
    setTabVisible(active, true);
    setCurrentIndex(active);
    for (int index = 0; index < count(); ++index) {
        if (index != active)
            setTabVisible(index, pages.IsVisible(PageOf(index)));
    }
    showing_ = false;
}

void TSystemInfoPages::ShowSystemDataPage(const TSystemDataPage &page)
{
    for (const TSystemDataGroup &group : page.groups) {
        // Groups and rows without a widget are skipped.
        if (QGroupBox *box = groups_.value(group.name))
            box->setVisible(group.visible);
        for (const TSystemDataRow &row : group.rows) {
            if (QLabel *caption = labels_.value(row.captionName))
                caption->setText(row.caption);
            if (group.name == DutyCycleGroupName)
                continue;
            if (QWidget *panel = rows_.value(row.captionName))
                panel->setVisible(row.visible);
        }
        if (group.name != DutyCycleGroupName)
            continue;
        for (std::size_t c = 0; c < group.columns.size(); ++c) {
            const int column = static_cast<int>(c);
            // The loop stops at the columns that were actually built.
            if (column >= dutyColumns_.size())
                break;
            dutyColumnTitles_[column]->setVisible(group.columns[c].visible);
            for (QLabel *value : dutyColumns_[column])
                value->setVisible(group.columns[c].visible);
        }
    }
}

void TSystemInfoPages::ShowResults(const TResults &results)
{
    ShowSystemDataPage(results.SystemDataPage());
    const TResultTexts &texts = results.Texts();
    for (auto it = labels_.cbegin(); it != labels_.cend(); ++it) {
        // Only names TResultTexts recognises as labels get a text; all other labels keep what they
        // had.
        if (TResultTexts::IsLabel(it.key()))
            it.value()->setText(texts.Text(it.key()));
    }
    // The chart comes from the step-3 duty-cycle description. The layout is then re-arranged,
    // because different values can need a different width.
    dutyChart_->SetChart(DutyChartOf(results.Charts().step3DutyCycle));
    // Another system's values may need another width.
    ArrangeSystemData(dataViewport_->width());
}
