/*
 * Builds the step-4 system calculation widget: result groups from SystemCalculationGroups in two
 * columns, a static-head note, a payback analysis grid, chart buttons and a hidden strip of
 * labels. Every value label is registered in labels_, which Refresh fills from TResultTexts.
 * Refresh then shows or hides the static-head note, the yearly rebate cells and the demand savings
 * row. groups_ and groupRows_ are filled in the order SystemCalculationGroups returns, and
 * ApplySwitches matches them back by index, so both calls must see the groups in the same order.
 */
#include "workspace/results/SystemCalculationPanel.h"

#include "engine/FeatureSwitches.h"
#include "workspace/results/ResultViews.h"
#include "workspace/results/Step4ChartButtons.h"
#include "workspace/window/StepPanelParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Spacing between groups inside a column; the two columns sit twice this far apart.
constexpr int GroupGap = 8;

// A group gets a title only when its caption is non-empty. Every group is handed the same
// row-panel and caption name maps; BuildResultGroup decides how they apply.
TResultGroupLook LookOf(const TResultGroup &group)
{
    TResultGroupLook look;
    look.titled = !group.caption.isEmpty();
    look.rowPanelNames = {
        {QStringLiteral("SystemType"), QStringLiteral("pnlStp4_SystCalc_ApplType")},
        {QStringLiteral("FlowType"), QStringLiteral("pnlStp4_SystCalc_FlowType")},
        {QStringLiteral("SystemIdLabel"), QStringLiteral("pnlStp4_SystCalc_SystIden")},
    };
    look.captionNames = {
        {QStringLiteral("FlowType"), QStringLiteral("FlowControlLabel2")},
        {QStringLiteral("Note: Does not include total project utility incentive."),
         QStringLiteral("lblStp4_SystCalc_InctNote")},
    };
    return look;
}

} // namespace

TSystemCalculationPanel::TSystemCalculationPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemCalculationContent"));
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->setSpacing(GroupGap);
    right->setSpacing(GroupGap);
    int index = 0;
    // Each group is built once, with the visibility the current switches give it.
    for (const TResultGroup &group : SystemCalculationGroups(FeatureSwitches())) {
        // The system, its energy and its carbon footprint on the left; savings and payback
        // beside them.
        QVBoxLayout *column = index++ < 3 ? left : right;
        // BuildResultGroup fills a fresh row vector, so groupRows_[g] always pairs with
        // groups_[g].
        std::vector<QWidget *> &rows = groupRows_.emplace_back();
        QGroupBox *box = BuildResultGroup(group, LookOf(group), labels_, this, &rows);
        // This is only the starting state; ApplySwitches can change it later.
        box->setVisible(group.visible);
        groups_.push_back(box);
        column->addWidget(box);
    }
    // The stretches keep the groups packed at the top when one column is taller than the other.
    left->addStretch(1);
    right->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(2 * GroupGap);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(GroupGap);
    layout->addLayout(columns);
    // Why the drive saves less than the cube law says; shown for a system with a static head.
    staticHead_ = labels_.Add(StaticHeadLabel::Calculation, this);
    staticHead_->setWordWrap(true);
    // It stays hidden until Refresh finds a usable text for it.
    staticHead_->hide();
    layout->addWidget(staticHead_);
    // The payback analysis spans the full width below both columns, and the stretch after it
    // pushes the chart buttons to the bottom.
    layout->addWidget(BuildPaybackAnalysis());
    layout->addStretch(1);
    layout->addWidget(BuildSystemChartButtons(
        QStringLiteral("bibStp4_SystCalc_"), this,
        [this](const QString &sheet) { emit SystemChartRequested(sheet); }));
    layout->addWidget(BuildHiddenLabels());
}

void TSystemCalculationPanel::ApplySwitches(const TFeatureSwitches &switches)
{
    const std::vector<TResultGroup> groups = SystemCalculationGroups(switches);
    // The loop is bounded by both sizes, so a group count from `switches` that differs from the
    // built one never indexes past the widgets. Any extra groups keep their current state.
    for (std::size_t g = 0; g < groups.size() && g < groups_.size(); ++g) {
        groups_[g]->setVisible(groups[g].visible);
        const std::vector<QWidget *> &rows = groupRows_[g];
        for (std::size_t r = 0; r < groups[g].rows.size() && r < rows.size(); ++r)
            rows[r]->setVisible(groups[g].rows[r].visible);
    }
}

QWidget *TSystemCalculationPanel::BuildPaybackAnalysis()
{
    auto *box = new QGroupBox(QStringLiteral("Payback Analysis"), this);
    box->setObjectName(QStringLiteral("pnlStp4_SystCalc_PaybAnly"));
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    // Built with every cell; the yearly rebates are shown by Refresh.
    const TPaybackAnalysisTable table = PaybackAnalysisTable(true);
    const TPaybackAnalysisTable oneTime = PaybackAnalysisTable(false);
    for (int column = 0; column < table.columnCaptions.size(); ++column) {
        QLabel *heading = Heading(table.columnCaptions.at(column), box);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Headings go in grid row 0, one column to the right, because column 0 holds the row
        // captions.
        grid->addWidget(heading, 0, column + 1);
    }
    for (int row = 0; row < table.rowCaptions.size(); ++row) {
        const bool demand = row == TPaybackAnalysisTable::DemandSavingsRow;
        auto *caption = new QLabel(table.rowCaptions.at(row), box);
        grid->addWidget(caption, row + 1, 0);
        if (demand)
            demandSavings_.push_back(caption);
        for (int column = 0; column < table.columnCaptions.size(); ++column) {
            const QString name = table.Cell(row, column);
            // A cell with no name leaves its grid position empty.
            if (name.isEmpty())
                continue;
            QLabel *cell = labels_.Add(name, box);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(cell, row + 1, column + 1);
            // For example, a year-3 rebate cell that is named in `table` but empty in `oneTime` is
            // added to yearlyRebates_.
            if (oneTime.Cell(row, column).isEmpty())
                yearlyRebates_.push_back(cell);
            if (demand)
                demandSavings_.push_back(cell);
        }
    }
    // The demand savings row starts hidden until Refresh asks for it.
    for (QLabel *label : demandSavings_)
        label->hide();
    // The stretch column after the last data column keeps the figures packed to the left.
    grid->setColumnStretch(table.columnCaptions.size() + 1, 1);
    return box;
}

// The single-unit figures and the step-5 payback sums, read by the report.
QWidget *TSystemCalculationPanel::BuildHiddenLabels()
{
    // The strip is hidden, but its labels are still registered in labels_, so Refresh fills them
    // like visible ones.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(QStringLiteral("pnlStp4_SystCalc_Hidden"));
    auto *layout = new QVBoxLayout(hidden);
    for (const char16_t *name :
         {u"Opr_Hours", u"Present_Kw", u"Kw_System", u"Kw_Saved", u"Present_Co2", u"Co2_System",
          u"Co2_Saved", u"Equipment_Cost", u"Install_Cost", u"Util_Rebate", u"Energy_Saved",
          u"Tot_Energy_Saved", u"Tot_Single", u"Demand_Saved", u"Tot_Demand_Saved",
          u"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1",
          u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1",
          u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"})
        layout->addWidget(labels_.Add(QString::fromUtf16(name), hidden));
    hidden->hide();
    return hidden;
}

void TSystemCalculationPanel::Refresh(const TResultTexts &texts, bool yearlyRebateRows,
                                      bool demandSavingsRow)
{
    labels_.Refresh(texts);
    const QString staticHead = texts.Text(StaticHeadLabel::Calculation);
    // The note is shown only when its text is neither empty nor NotAvailableText.
    staticHead_->setVisible(!staticHead.isEmpty() && staticHead != NotAvailableText);
    // A cell in both lists ends up with the demandSavingsRow setting, because that loop runs last.
    for (QLabel *cell : yearlyRebates_)
        cell->setVisible(yearlyRebateRows);
    for (QLabel *label : demandSavings_)
        label->setVisible(demandSavingsRow);
}
