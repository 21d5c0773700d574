// The duty-cycle group: ten rows of flow label, wet-bulb band, "Alt." box, flow and time
// share, the total under the time shares, and the chart with its buttons.
#include "widgets/EditHelpers.h"
#include "workspace/DutyCycleChartView.h"
#include "workspace/SystemEditorPanel.h"
#include "workspace/model/SystemEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column widths, measured once from the font: every row, the titles and the total use
// the same ones, so the columns line up whichever of them are shown.
struct TColumnWidths
{
    // Width of the editable flow-label column.
    int label = 0;
    // Width of the wet-bulb band column.
    int wetBulb = 0;
    // Width of the "Alt." check-box column.
    int alternate = 0;
    // Width shared by the flow and time fields and by the total under them.
    int field = 0;
};

// The label column fits ten M characters plus three average characters. The wet-bulb column fits
// the widest of its title and every band, plus one character. The alternate column takes its title
// or two line heights, whichever is wider, and a field fits four zeros plus three characters.
TColumnWidths ColumnWidths(const QWidget *panel)
{
    const QFontMetrics metrics = panel->fontMetrics();
    const int character = metrics.averageCharWidth();
    TColumnWidths widths;
    widths.label = metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 3 * character;
    int bands = metrics.horizontalAdvance(QStringLiteral("Temp. (F)"));
    for (const QString &band : WetBulbBands())
        bands = std::max(bands, metrics.horizontalAdvance(band));
    widths.wetBulb = bands + character;
    widths.alternate =
        std::max(metrics.horizontalAdvance(DutyCycleText::AlternateTitle), 2 * metrics.height());
    widths.field = metrics.horizontalAdvance(QStringLiteral("0000")) + 3 * character;
    return widths;
}

// The title has a fixed width, is centred and sits at the bottom, so a title that wraps onto two
// lines still ends right above its column.
QLabel *ColumnTitle(const QString &text, int width, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setFixedWidth(width);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    title->setWordWrap(true);
    return title;
}

// Rows, titles and totals all use this layout with no margins and the same gap, and that shared
// spacing is what keeps their columns aligned.
QHBoxLayout *ColumnsLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DutyCycleText::ColumnGap);
    return layout;
}

} // namespace

QGroupBox *TSystemEditorPanel::BuildDutyCycleGroup(const TEditorGroup &group)
{
    auto *box = new QGroupBox(group.title, this);
    box->setObjectName(group.panel);
    // The box is also kept in groups_ under its panel name.
    groups_[group.panel] = box;

    auto *table = new QWidget(box);
    table->setObjectName(QStringLiteral("DutyCycleTable"));
    auto *tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(RowGap);
    tableLayout->addWidget(BuildDutyCycleHeader(table));
    // Levels run from 1 to DutyCycleLevelCount; BuildDutyCycleRow fills dutyRows_ at index level -
    // 1, so that row's panel can be added right after it.
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        BuildDutyCycleRow(level, table);
        tableLayout->addWidget(dutyRows_[static_cast<std::size_t>(level - 1)].panel);
    }

    // The total sits under the time shares like the sum of a column added by hand, with
    // the duplicate marker beneath it.
    const TColumnWidths widths = ColumnWidths(this);
    auto *totals = new QWidget(table);
    auto *totalsLayout = ColumnsLayout(totals);
    // An empty spacer whose width is set by ApplyDutyCycleColumns, pushing the total across until
    // it sits under the time column.
    totalsIndent_ = new QWidget(totals);
    auto *sum = new QVBoxLayout;
    sum->setSpacing(0);
    auto *caption = new QLabel(DutyCycleText::TotalCaption, totals);
    total_ = new QLabel(totals);
    total_->setObjectName(DutyCycleControl::Total);
    // The total takes the field width and aligns right, so its digits line up with the number
    // fields above it.
    total_->setFixedWidth(widths.field);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duplicateMarker_ = new QLabel(totals);
    duplicateMarker_->setObjectName(DutyCycleControl::DuplicateMarker);
    duplicateMarker_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Duplicate")));
    sum->addWidget(caption);
    sum->addWidget(total_);
    sum->addWidget(duplicateMarker_);
    totalsLayout->addWidget(totalsIndent_);
    totalsLayout->addLayout(sum);
    totalsLayout->addStretch(1);
    tableLayout->addWidget(totals);
    // The closing stretch keeps the rows packed at the top when the chart column is taller than
    // the table.
    tableLayout->addStretch(1);

    chart_ = new TDutyCycleChartView(box);
    chart_->setObjectName(DutyCycleControl::Chart);
    restoreButton_ = new QPushButton(DutyCycleText::RestoreCaption, box);
    restoreButton_->setObjectName(DutyCycleControl::RestoreButton);
    restoreButton_->setToolTip(DutyCycleText::RestoreHint);
    restoreButton_->setAutoDefault(false);
    graphButton_ = new QPushButton(DutyCycleText::GraphCaption, box);
    graphButton_->setObjectName(DutyCycleControl::GraphButton);
    graphButton_->setToolTip(DutyCycleText::GraphHint);
    graphButton_->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(restoreButton_);
    buttons->addWidget(graphButton_);
    auto *chartColumn = new QVBoxLayout;
    chartColumn->addWidget(chart_, 1);
    chartColumn->addLayout(buttons);

    // The table keeps its natural width (stretch 0), and the chart column takes all extra width.
    auto *layout = new QHBoxLayout(box);
    layout->setSpacing(2 * DutyCycleText::ColumnGap);
    layout->addWidget(table, 0);
    layout->addLayout(chartColumn, 1);
    return box;
}

QWidget *TSystemEditorPanel::BuildDutyCycleHeader(QWidget *parent)
{
    // labelTitle_ is an empty spacer as wide as the label column, which has no title, so that it
    // can be hidden and shown along with the labels.
    const TColumnWidths widths = ColumnWidths(this);
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("DutyCycleTitles"));
    QHBoxLayout *layout = ColumnsLayout(header);
    labelTitle_ = new QWidget(header);
    labelTitle_->setFixedWidth(widths.label);
    wetBulbTitle_ = ColumnTitle(DutyCycleText::WetBulbTitle, widths.wetBulb, header);
    alternateTitle_ = ColumnTitle(DutyCycleText::AlternateTitle, widths.alternate, header);
    layout->addWidget(labelTitle_);
    layout->addWidget(wetBulbTitle_);
    layout->addWidget(alternateTitle_);
    layout->addWidget(ColumnTitle(DutyCycleText::FlowTitle, widths.field, header));
    layout->addWidget(ColumnTitle(DutyCycleText::TimeTitle, widths.field, header));
    layout->addStretch(1);
    return header;
}

void TSystemEditorPanel::BuildDutyCycleRow(int level, QWidget *parent)
{
    const TColumnWidths widths = ColumnWidths(this);
    // The row's description comes from DutyCycleRows at index level - 1 and supplies its object
    // names, band text and field ids.
    const TDutyCycleRow row = DutyCycleRows()[static_cast<std::size_t>(level - 1)];
    TDutyRowWidgets &widgets = dutyRows_[static_cast<std::size_t>(level - 1)];
    widgets.panel = new QWidget(parent);
    widgets.panel->setObjectName(row.panel);
    QHBoxLayout *layout = ColumnsLayout(widgets.panel);

    widgets.label = new QComboBox(widgets.panel);
    widgets.label->setObjectName(row.labelBox);
    // The box can be typed in, but typed text is never added as a new item; the single empty item
    // is the only entry.
    widgets.label->setEditable(true);
    widgets.label->setInsertPolicy(QComboBox::NoInsert);
    widgets.label->addItem(QString());
    widgets.label->setFixedWidth(widths.label);
    // The inner line edit, not the combo box, gets the event filter and is mapped to its level, so
    // the panel can tell which row's label an event belongs to.
    widgets.label->lineEdit()->installEventFilter(this);
    flowLabelEditors_[widgets.label->lineEdit()] = level;

    widgets.wetBulb = new QLabel(row.wetBulbBand, widgets.panel);
    widgets.wetBulb->setObjectName(row.wetBulbLabel);
    widgets.wetBulb->setFixedWidth(widths.wetBulb);
    widgets.wetBulb->setAlignment(Qt::AlignCenter);

    widgets.alternate = new QCheckBox(widgets.panel);
    widgets.alternate->setObjectName(row.alternateBox);
    widgets.alternate->setToolTip(DutyCycleText::AlternateHint);

    widgets.flow = NewNumberEdit(row.flowId, row.flowField, widgets.panel);
    widgets.time = NewNumberEdit(row.timeId, row.timeField, widgets.panel);
    for (QLineEdit *field : {widgets.flow, widgets.time}) {
        field->setMaxLength(DutyCycleText::FieldMaxLength);
        field->setFixedWidth(widths.field);
    }
    widgets.flow->setToolTip(DutyCycleText::FlowHint);
    widgets.time->setToolTip(DutyCycleText::TimeHint);

    layout->addWidget(widgets.label);
    layout->addWidget(widgets.wetBulb);
    // The box is centred under its title.
    auto *alternateCell = new QWidget(widgets.panel);
    alternateCell->setFixedWidth(widths.alternate);
    auto *cellLayout = new QHBoxLayout(alternateCell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->addWidget(widgets.alternate, 0, Qt::AlignCenter);
    layout->addWidget(alternateCell);
    layout->addWidget(widgets.flow);
    layout->addWidget(widgets.time);
    layout->addStretch(1);
}

void TSystemEditorPanel::ApplyDutyCycleColumns()
{
    const TDutyCycleColumns columns = editor_.DutyColumns();
    labelTitle_->setVisible(columns.labels);
    wetBulbTitle_->setVisible(columns.wetBulb);
    alternateTitle_->setVisible(columns.alternate);
    // The total stays under the time shares whichever columns stand before them.
    const TColumnWidths widths = ColumnWidths(this);
    // The indent covers the flow field plus each shown column before it together with its gap; the
    // totals layout adds one more gap, which matches the gap before the time field. With only
    // labels shown, the indent is field + label + ColumnGap.
    int indent = widths.field;
    if (columns.labels)
        indent += widths.label + DutyCycleText::ColumnGap;
    if (columns.wetBulb)
        indent += widths.wetBulb + DutyCycleText::ColumnGap;
    if (columns.alternate)
        indent += widths.alternate + DutyCycleText::ColumnGap;
    totalsIndent_->setFixedWidth(indent);
    for (const TDutyRowWidgets &row : dutyRows_) {
        row.label->setVisible(columns.labels);
        row.wetBulb->setVisible(columns.wetBulb);
        // The check box's parent is its centring cell, so hiding the cell removes the whole column
        // width and not just the box.
        row.alternate->parentWidget()->setVisible(columns.alternate);
    }
    graphButton_->setVisible(columns.graphButton);
}

// Switched-off inputs keep showing their values as plain text, lined up with the fields
// that can still be typed in.
void TSystemEditorPanel::MakeSwitchedOffFieldsReadOnly()
{
    // A field enters the inner list only when the editor marks its column read-only, otherwise as
    // nullptr; whenever MakeEditDisplayOnly returns false, the palette change is skipped.
    const TDutyCycleColumns columns = editor_.DutyColumns();
    for (const TDutyRowWidgets &row : dutyRows_) {
        for (QLineEdit *field : {columns.flowReadOnly ? row.flow : nullptr,
                                 columns.timeReadOnly ? row.time : nullptr}) {
            if (!MakeEditDisplayOnly(field))
                continue;
            // A group box paints its inside lighter than the window colour: let it show
            // through, so the field has exactly the colour around it.
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, Qt::transparent);
            field->setPalette(palette);
        }
    }
}

void TSystemEditorPanel::RefreshDutyCycleDisplay()
{
    // Copies the total text and colour, the duplicate marker and the chart description, all
    // prepared by the editor, into the widgets; nothing is computed here.
    const TDutyCycleDisplay &display = editor_.DutyCycleDisplay();
    total_->setText(display.total);
    QPalette palette = total_->palette();
    // The colour is set on WindowText, the role a label draws its text with.
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgb(static_cast<QRgb>(RgbOf(display.totalColour))));
    total_->setPalette(palette);
    duplicateMarker_->setText(display.duplicateMarker);
    chart_->SetChart(display.chart);
}
