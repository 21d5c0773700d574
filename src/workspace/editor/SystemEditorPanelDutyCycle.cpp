// The duty-cycle group: columns of flow labels, wet-bulb bands, "Alt." boxes, and the
// flow and time shares with their total, placed left to right, then the chart with its
// buttons. A hidden column takes no room and leaves no gap.
#include "widgets/EditHelpers.h"
#include "workspace/editor/DutyCycleChartView.h"
#include "workspace/editor/DutyLogWindow.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/editor/WetBulbBands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace {

// Column widths, measured from the font.
struct TColumnWidths
{
    // The fixed width of each flow-label combo box, of the "Alt." column title, and of each flow
    // or time share field. The total label under the time shares also uses the field width.
    int label = 0;
    int alternate = 0;
    int field = 0;
};

// Each width comes from the panel's font, so the columns scale with it. The label box fits ten
// capital Ms plus three average characters. A share field fits four zeros plus three characters.
// The alternate column is at least two line heights wide, even when its title is narrower.
TColumnWidths ColumnWidths(const QFontMetrics &metrics)
{
    const int character = metrics.averageCharWidth();
    TColumnWidths widths;
    widths.label = metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 3 * character;
    widths.alternate =
        std::max(metrics.horizontalAdvance(DutyCycleText::AlternateTitle), 2 * metrics.height());
    widths.field = metrics.horizontalAdvance(QStringLiteral("0000")) + 3 * character;
    return widths;
}

// The wet-bulb column is as wide as its widest band, and its title wraps onto two lines
// over the bands: the Celsius bands are wider than the Fahrenheit ones.
int WetBulbWidth(const QFontMetrics &metrics, bool metric)
{
    const QString title = WetBulbTitle(metric);
    // Only the part of the title from "Temp." on is measured; for "Wet Bulb Temp. (F)" that is
    // "Temp. (F)". The loop then widens the result to the widest of the ten bands.
    int width = metrics.horizontalAdvance(title.mid(title.lastIndexOf(QStringLiteral("Temp."))));
    for (const QString &band : WetBulbBands(metric))
        width = std::max(width, metrics.horizontalAdvance(band));
    // One average character of margin keeps the widest band text off the column's edge.
    return width + metrics.averageCharWidth();
}

// Titles are bottom-aligned and may wrap. When every title is given two lines of height, a
// one-line title sits directly over its cells. The parent may be null, because NewColumn reparents
// the title.
QLabel *ColumnTitle(const QString &text, int width, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    title->setFixedWidth(width);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    title->setWordWrap(true);
    return title;
}

} // namespace

// cellHeight_ must be set before any column builder runs, since each one gives its cells that
// fixed height. The four input columns are added left to right. An extra ColumnGap then separates
// them from the chart column, which alone has stretch factor 1 and so takes all spare width.
QGroupBox *TSystemEditorPanel::BuildDutyCycleGroup(const TEditorGroup &group)
{
    auto *box = new QGroupBox(group.title, this);
    box->setObjectName(group.panel);
    groups_[group.panel] = box;
    // Every cell of a row has the height of the tallest input, so the columns line up.
    cellHeight_ = std::max(QComboBox().sizeHint().height(), QLineEdit().sizeHint().height());

    auto *layout = new QHBoxLayout(box);
    layout->setSpacing(DutyCycleText::ColumnGap);
    layout->addWidget(BuildLabelColumn(box));
    layout->addWidget(BuildWetBulbColumn(box));
    layout->addWidget(BuildAlternateColumn(box));
    layout->addWidget(BuildFlowAndTimeColumn(box));
    layout->addSpacing(DutyCycleText::ColumnGap);
    layout->addWidget(BuildChartColumn(box), 1);
    return box;
}

// A column: its title, then one cell per flow level added by the caller.
QWidget *TSystemEditorPanel::NewColumn(const QString &name, QWidget *title, QWidget *parent)
{
    // The title goes into columnTitles_ so ApplyDutyCycleColumns can give every column's title the
    // same height. The label column passes a bare QWidget as its title, so its cells still start
    // at the same height as the other columns' cells.
    auto *column = new QWidget(parent);
    column->setObjectName(name);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(RowGap);
    title->setParent(column);
    layout->addWidget(title);
    columnTitles_.push_back(title);
    return column;
}

// There is one editable combo box per duty-cycle row. NoInsert keeps typed text out of the item
// list. The panel filters events on the box's line edit, and flowLabelEditors_ maps that line edit
// to the row's level. Each widget is stored at dutyRows_ slot level - 1, so levels start at 1.
QWidget *TSystemEditorPanel::BuildLabelColumn(QWidget *parent)
{
    const TColumnWidths widths = ColumnWidths(fontMetrics());
    labelColumn_ = NewColumn(QStringLiteral("pnlStp3_EditSyst_FlowPercLabl"), new QWidget, parent);
    for (const TDutyCycleRow &row : DutyCycleRows()) {
        auto *box = new QComboBox(labelColumn_);
        box->setObjectName(row.labelBox);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItem(QString());
        box->setFixedSize(widths.label, cellHeight_);
        box->lineEdit()->installEventFilter(this);
        flowLabelEditors_[box->lineEdit()] = row.level;
        labelColumn_->layout()->addWidget(box);
        dutyRows_[static_cast<std::size_t>(row.level - 1)].label = box;
    }
    // The trailing stretch keeps the rows packed under the title when the column is taller than
    // its content; the other columns end the same way.
    static_cast<QVBoxLayout *>(labelColumn_->layout())->addStretch(1);
    return labelColumn_;
}

// The texts and the width follow the unit system (RefreshWetBulbBands).
QWidget *TSystemEditorPanel::BuildWetBulbColumn(QWidget *parent)
{
    // The title starts empty and zero-wide. RefreshWetBulbBands, at the end of this builder, gives
    // it its text and width.
    wetBulbTitle_ = ColumnTitle(QString(), 0, nullptr);
    wetBulbColumn_ =
        NewColumn(QStringLiteral("pnlStp3_EditSyst_WetBulbTemp"), wetBulbTitle_, parent);
    for (const TDutyCycleRow &row : DutyCycleRows()) {
        auto *band = new QLabel(wetBulbColumn_);
        band->setObjectName(row.wetBulbLabel);
        band->setFixedHeight(cellHeight_);
        band->setAlignment(Qt::AlignCenter);
        wetBulbColumn_->layout()->addWidget(band);
        dutyRows_[static_cast<std::size_t>(row.level - 1)].wetBulb = band;
    }
    static_cast<QVBoxLayout *>(wetBulbColumn_->layout())->addStretch(1);
    // This call must follow the loop, because RefreshWetBulbBands writes into every row's wetBulb
    // label.
    RefreshWetBulbBands();
    return wetBulbColumn_;
}

// The method re-reads the unit system and gives the title and every band the same width, so the
// column stays straight after a unit change. Row i shows band i. WetBulbBands yields ten texts:
// one below 40 °F, eight closed bands, one above 80 °F. QStringList::value gives an empty string
// past the end, so any surplus row would show blank.
void TSystemEditorPanel::RefreshWetBulbBands()
{
    const bool metric = editor_.Units().metric;
    const int width = WetBulbWidth(fontMetrics(), metric);
    wetBulbTitle_->setText(WetBulbTitle(metric));
    wetBulbTitle_->setFixedWidth(width);
    const QStringList bands = WetBulbBands(metric);
    for (std::size_t i = 0; i < dutyRows_.size(); ++i) {
        dutyRows_[i].wetBulb->setText(bands.value(static_cast<int>(i)));
        dutyRows_[i].wetBulb->setFixedWidth(width);
    }
}

QWidget *TSystemEditorPanel::BuildAlternateColumn(QWidget *parent)
{
    const TColumnWidths widths = ColumnWidths(fontMetrics());
    alternateColumn_ =
        NewColumn(QStringLiteral("pnlStp3_EditSyst_UtilAltrRate"),
                  ColumnTitle(DutyCycleText::AlternateTitle, widths.alternate, nullptr), parent);
    // The checkboxes are centred within the width fixed by the column title.
    auto *layout = static_cast<QVBoxLayout *>(alternateColumn_->layout());
    for (const TDutyCycleRow &row : DutyCycleRows()) {
        auto *box = new QCheckBox(alternateColumn_);
        box->setObjectName(row.alternateBox);
        box->setToolTip(DutyCycleText::AlternateHint);
        box->setFixedHeight(cellHeight_);
        layout->addWidget(box, 0, Qt::AlignHCenter);
        dutyRows_[static_cast<std::size_t>(row.level - 1)].alternate = box;
    }
    layout->addStretch(1);
    return alternateColumn_;
}

QWidget *TSystemEditorPanel::BuildFlowAndTimeColumn(QWidget *parent)
{
    // A row's flow and time fields sit side by side in one panel. The header is therefore itself a
    // row of two field-wide titles, with the same ColumnGap spacing, so each title stands over its
    // field.
    const TColumnWidths widths = ColumnWidths(fontMetrics());
    auto *titles = new QWidget;
    auto *titlesLayout = new QHBoxLayout(titles);
    titlesLayout->setContentsMargins(0, 0, 0, 0);
    titlesLayout->setSpacing(DutyCycleText::ColumnGap);
    titlesLayout->addWidget(ColumnTitle(DutyCycleText::FlowTitle, widths.field, titles));
    titlesLayout->addWidget(ColumnTitle(DutyCycleText::TimeTitle, widths.field, titles));
    QWidget *column =
        NewColumn(QStringLiteral("pnlStp3_EditSyst_FlowPercAndFlowTime"), titles, parent);
    auto *layout = static_cast<QVBoxLayout *>(column->layout());
    for (const TDutyCycleRow &row : DutyCycleRows()) {
        // A reference into dutyRows_, so the panel, flow and time pointers set below stay with the
        // row for later refreshes.
        TDutyRowWidgets &widgets = dutyRows_[static_cast<std::size_t>(row.level - 1)];
        widgets.panel = new QWidget(column);
        widgets.panel->setObjectName(row.panel);
        widgets.panel->setFixedHeight(cellHeight_);
        auto *rowLayout = new QHBoxLayout(widgets.panel);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(DutyCycleText::ColumnGap);
        widgets.flow = NewNumberEdit(row.flowId, row.flowField, widgets.panel);
        widgets.time = NewNumberEdit(row.timeId, row.timeField, widgets.panel);
        for (QLineEdit *field : {widgets.flow, widgets.time}) {
            // Both fields of a row get the same character limit, width and layout slot. The flow
            // field comes first, so it is the left one.
            field->setMaxLength(DutyCycleText::FieldMaxLength);
            field->setFixedWidth(widths.field);
            rowLayout->addWidget(field);
        }
        widgets.flow->setToolTip(DutyCycleText::FlowHint);
        widgets.time->setToolTip(DutyCycleText::TimeHint);
        layout->addWidget(widgets.panel);
    }

    // The total sits under the time shares like the sum of a column added by hand, with
    // the duplicate marker beneath it.
    auto *totals = new QHBoxLayout;
    totals->setSpacing(DutyCycleText::ColumnGap);
    // One field width plus the layout's ColumnGap spacing equals the offset of the time field in
    // each row above. That puts the caption, total and marker in the time column.
    totals->addSpacing(widths.field);
    auto *sum = new QVBoxLayout;
    sum->setSpacing(0);
    sum->addWidget(new QLabel(DutyCycleText::TotalCaption, column));
    total_ = new QLabel(column);
    total_->setObjectName(DutyCycleControl::Total);
    total_->setFixedWidth(widths.field);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sum->addWidget(total_);
    duplicateMarker_ = new QLabel(column);
    duplicateMarker_->setObjectName(DutyCycleControl::DuplicateMarker);
    // The minimum width fits the word "Duplicate", so the column is at least that wide before any
    // marker text is set.
    duplicateMarker_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Duplicate")));
    sum->addWidget(duplicateMarker_);
    totals->addLayout(sum);
    totals->addStretch(1);
    layout->addLayout(totals);
    layout->addStretch(1);
    return column;
}

QWidget *TSystemEditorPanel::BuildChartColumn(QWidget *parent)
{
    // The chart takes all the column's height. The buttons sit below it, pushed right by a leading
    // stretch. setAutoDefault(false) keeps each button from becoming a dialog's default button,
    // which Enter would press.
    auto *column = new QWidget(parent);
    chart_ = new TDutyCycleChartView(column);
    chart_->setObjectName(DutyCycleControl::Chart);
    fromLogButton_ = new QPushButton(QStringLiteral("From Log\u2026"), column);
    fromLogButton_->setObjectName(QStringLiteral("FromLogButton"));
    fromLogButton_->setToolTip(QStringLiteral("Make the duty cycle from a measured log (CSV)"));
    fromLogButton_->setAutoDefault(false);
    restoreButton_ = new QPushButton(DutyCycleText::RestoreCaption, column);
    restoreButton_->setObjectName(DutyCycleControl::RestoreButton);
    restoreButton_->setToolTip(DutyCycleText::RestoreHint);
    restoreButton_->setAutoDefault(false);
    graphButton_ = new QPushButton(DutyCycleText::GraphCaption, column);
    graphButton_->setObjectName(DutyCycleControl::GraphButton);
    graphButton_->setToolTip(DutyCycleText::GraphHint);
    graphButton_->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fromLogButton_);
    buttons->addWidget(restoreButton_);
    buttons->addWidget(graphButton_);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    return column;
}

void TSystemEditorPanel::ApplyDutyCycleColumns()
{
    // Hidden columns take no room in the group's QHBoxLayout. This method dereferences the column
    // and button pointers, so it only works after BuildDutyCycleGroup has run.
    const TDutyCycleColumns columns = editor_.DutyColumns();
    labelColumn_->setVisible(columns.labels);
    wetBulbColumn_->setVisible(columns.wetBulb);
    alternateColumn_->setVisible(columns.alternate);
    graphButton_->setVisible(columns.graphButton);
    // A log gives the time shares at the ten standard flow levels: offered whenever the
    // time shares can be typed, whether or not the flow levels can.
    fromLogButton_->setVisible(!columns.timeReadOnly);
    // The titles take two lines while the wet-bulb title needs them, so the rows of all
    // columns start at the same height.
    const int lines = columns.wetBulb ? 2 : 1;
    // Every title, including the label column's empty one, gets the same height. For example, with
    // a line spacing of 16 pixels and the wet-bulb column shown, each title is 32 pixels high, so
    // all cell rows start level.
    for (QWidget *title : columnTitles_)
        title->setFixedHeight(lines * fontMetrics().lineSpacing());
}

// Switched-off inputs keep showing their values as plain text, lined up with the fields
// that can still be typed in; switched on again, they are ordinary fields.
void TSystemEditorPanel::ApplyFieldLooks()
{
    // The flow fields follow flowReadOnly and the time fields follow timeReadOnly. An editable
    // field gets its tooltip hint back through MakeEditEditable. A field that MakeEditDisplayOnly
    // returns false for keeps its palette unchanged.
    const TDutyCycleColumns columns = editor_.DutyColumns();
    for (const TDutyRowWidgets &row : dutyRows_) {
        for (auto [field, readOnly, hint] :
             {std::tuple{row.flow, columns.flowReadOnly, DutyCycleText::FlowHint},
              std::tuple{row.time, columns.timeReadOnly, DutyCycleText::TimeHint}}) {
            if (!readOnly) {
                MakeEditEditable(field, hint);
                continue;
            }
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
    // The total's colour is set through its own palette's WindowText role, which is the role a
    // QLabel paints its text with. The marker text and the chart are replaced in the same pass.
    const TDutyCycleDisplay &display = editor_.DutyCycleDisplay();
    total_->setText(display.total);
    QPalette palette = total_->palette();
    palette.setColor(QPalette::WindowText,
                     QColor::fromRgb(static_cast<QRgb>(RgbOf(display.totalColour))));
    total_->setPalette(palette);
    duplicateMarker_->setText(display.duplicateMarker);
    chart_->SetChart(display.chart);
}

// OpenDutyLog uses the chooser stored here, or a plain open-file dialog when none is set,
// including after an empty function is passed.
void TSystemEditorPanel::SetLogFileChooser(std::function<QString(QWidget *)> chooser)
{
    chooseLogFile_ = std::move(chooser);
}

void TSystemEditorPanel::OpenDutyLog()
{
    // The chooser is copied before being passed on, so replacing chooseLogFile_ later does not
    // affect a window that is already open.
    std::function<QString(QWidget *)> chooser = chooseLogFile_;
    if (!chooser) {
        chooser = [](QWidget *parent) {
            return QFileDialog::getOpenFileName(
                parent, QStringLiteral("Open Log"), QString(),
                QStringLiteral("Logs (*.csv *.txt);;All files (*)"));
        };
    }
    // open() shows the window modally and returns at once. WA_DeleteOnClose frees the window when
    // it closes, so nothing else keeps the pointer.
    auto *window = new TDutyLogWindow(chooser, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing changes when the window has no result. Otherwise the time shares are always applied.
    // Hours per year go along only when the user chose them; if not, std::nullopt leaves them as
    // they are.
    connect(window, &QDialog::accepted, this, [this, window] {
        const std::optional<TDutyLogResult> &result = window->Result();
        if (!result)
            return;
        editor_.ApplyMeasuredDutyCycle(
            result->timePercent,
            window->HoursPerYearChosen() ? std::optional<int>(result->hoursPerYear) : std::nullopt);
    });
    window->open();
}
