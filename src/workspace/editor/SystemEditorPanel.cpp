// Builds the system editor's groups and rows from the editor's layout description.
#include "workspace/editor/SystemEditorPanel.h"

#include "widgets/KeyFilter.h"
#include "workspace/editor/SystemEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// Rows sit flush inside their group with no margins of their own, so each caption starts where the
// group's content does and captions of equal width line up; 6 px separates the caption, the input,
// the unit and any second list.
QHBoxLayout *RowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

// A vertical stack with a fixed gap between its items; the caller decides the margins, and Build
// zeroes them for the two columns while group boxes keep the default.
QVBoxLayout *StackLayout(QWidget *panel, int gap)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(gap);
    return layout;
}

// Controls with these names get a QComboBox from BuildInput, unless the row has a positive
// parameter id.
bool IsList(const QString &control)
{
    return control == EditorControl::AppType || control == EditorControl::VoltageClass ||
           control == EditorControl::FanFlowControl || control == EditorControl::PumpFlowControl;
}

// Controls with these names get a QCheckBox that carries its own caption, so BuildRow gives them
// no caption label and CaptionWidth leaves them out.
bool IsCheckBox(const QString &control)
{
    return control == EditorControl::AutoSearch || control == EditorControl::Bypass ||
           control == EditorControl::DriveInformation;
}

// The design names of the rows' panels, by the name of the row's input.
QString RowPanelName(const QString &control)
{
    // Both flow-control names map to one panel name because BuildRow puts both lists in one shared
    // row.
    static const std::map<QString, QString> names{
        {EditorControl::SystemName, QStringLiteral("pnlStp3_EditSyst_SystIden")},
        {EditorControl::AppType, QStringLiteral("pnlStp3_EditSyst_ApplType")},
        {EditorControl::FanFlowControl, QStringLiteral("pnlStp3_EditSyst_FlowType")},
        {EditorControl::PumpFlowControl, QStringLiteral("pnlStp3_EditSyst_FlowType")},
        {QStringLiteral("A136"), QStringLiteral("pnlStp3_EditSyst_FlowMiniHead")},
        {QStringLiteral("A193"), QStringLiteral("pnlStp3_EditSyst_DrivMotrEffc")},
        {QStringLiteral("A108"), QStringLiteral("pnlStp3_EditSyst_MotrPowr")},
        {QStringLiteral("A110"), QStringLiteral("pnlStp3_EditSyst_MotrEffc")},
        {EditorControl::VoltageClass, QStringLiteral("pnlStp3_EditSyst_MotrVltg")},
        {QStringLiteral("A109"), QStringLiteral("pnlStp3_EditSyst_MotrFla")},
        {QStringLiteral("A194"), QStringLiteral("pnlStp3_EditSyst_MotrNumbOfTimeRwnd")},
        {QStringLiteral("A196"), QStringLiteral("pnlStp3_EditSyst_MotrRpm")},
        {QStringLiteral("A197"), QStringLiteral("pnlStp3_EditSyst_MotrEffcLostPerRwnd")},
        {QStringLiteral("A112"), QStringLiteral("pnlStp3_EditSyst_DrivCost")},
        {QStringLiteral("A113"), QStringLiteral("pnlStp3_EditSyst_UtilDmndChrgRebt")},
        {QStringLiteral("A114"), QStringLiteral("pnlStp3_EditSyst_DrivInstCost")},
        {QStringLiteral("A115"), QStringLiteral("pnlStp3_EditSyst_NumbOfSyst")},
        {QStringLiteral("A195"), QStringLiteral("pnlStp3_EditSyst_MotrPric")},
        {QStringLiteral("A101"), QStringLiteral("pnlStp3_EditSyst_HorsPerDay")},
        {QStringLiteral("A102"), QStringLiteral("pnlStp3_EditSyst_DaysPerWeek")},
        {QStringLiteral("A103"), QStringLiteral("pnlStp3_EditSyst_WeekPerYear")},
        {QStringLiteral("A137"), QStringLiteral("pnlStp3_EditSyst_HorsPerYear")},
        {QStringLiteral("A192"), QStringLiteral("pnlStp3_EditSyst_UtilMotrPowrRebt")},
    };
    // A control with no entry gets an empty name, so its row panel has no object name.
    const auto found = names.find(control);
    return found != names.end() ? found->second : QString();
}

// The widest caption of the groups in `column`, so that the fields of a column line up.
int CaptionWidth(const std::vector<TEditorGroup> &groups, TEditorColumn column,
                 const QFontMetrics &metrics)
{
    int width = 0;
    for (const TEditorGroup &group : groups) {
        if (group.column != column)
            continue;
        for (const TEditorRow &row : group.rows) {
            // Check-box rows have no caption label, so their text must not widen the column.
            if (!IsCheckBox(row.control))
                width = std::max(width, metrics.horizontalAdvance(row.caption));
        }
    }
    // The extra average character keeps a gap between the longest caption and its input; e.g.
    // captions of 90 and 120 px with a 7 px average character give 127, and a column with no
    // captioned rows gives just 7.
    return width + metrics.averageCharWidth();
}

} // namespace

// Build must come first: it sets the widget pointers and dutyRows_ that the Connect and Follow
// calls wire up. Refresh runs last, and because its setters block signals, filling the widgets
// does not write back into the editor's Controls.
TSystemEditorPanel::TSystemEditorPanel(TSystemEditor &editor, QWidget *parent)
    : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("SystemEditor"));
    Build();
    ApplyFieldLooks();
    ConnectControls();
    ConnectDutyCycle();
    FollowEditor();
    Refresh();
}

TSystemEditorPanel::~TSystemEditorPanel() = default;

void TSystemEditorPanel::Build()
{
    // Groups are read once here; the widgets built from them are kept in the maps and members and
    // later shown, hidden or relabelled from fresh calls to Groups().
    const std::vector<TEditorGroup> groups = editor_.Groups();
    // Only left-column captions are measured; every group the loop sends to the left column shares
    // this width, so its inputs start at one x position.
    const int leftCaptions = CaptionWidth(groups, TEditorColumn::Left, fontMetrics());

    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("SystemEditorLeftColumn"));
    leftColumn_ = StackLayout(left, GroupGap);
    leftColumn_->setContentsMargins(0, 0, 0, 0);
    auto *right = new QWidget(this);
    right->setObjectName(QStringLiteral("SystemEditorRightColumn"));
    QVBoxLayout *rightColumn = StackLayout(right, GroupGap);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    // The hours and incentive groups sit side by side under the duty cycle; the hours group keeps
    // its own width (stretch 0) while the incentive group takes what is left (stretch 1). Both are
    // top aligned, so the shorter one is not stretched.
    auto *bottomRight = new QHBoxLayout;
    bottomRight->setSpacing(GroupGap);

    // Routing is by panel name, not by the group's column: any group other than the three named
    // panels goes to the left column.
    for (const TEditorGroup &group : groups) {
        if (group.panel == EditorPanel::DutyCycle)
            rightColumn->addWidget(BuildDutyCycleGroup(group));
        else if (group.panel == EditorPanel::HoursOfOperation)
            bottomRight->addWidget(BuildHoursGroup(group), 0, Qt::AlignTop);
        else if (group.panel == EditorPanel::Incentive)
            bottomRight->addWidget(BuildIncentiveGroup(group), 1, Qt::AlignTop);
        else
            leftColumn_->addWidget(BuildGroup(group, leftCaptions));
    }
    // The trailing stretches take the spare height, so the groups stay packed at the top and
    // hiding rows or groups leaves no gaps between them.
    leftColumn_->addStretch(1);
    rightColumn->addLayout(bottomRight);
    rightColumn->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(GroupGap);
    // Shares rather than sizes: the left column keeps its width when the duty cycle gains
    // or loses a column.
    layout->addWidget(left, 1);
    layout->addWidget(right, 2);
}

QGroupBox *TSystemEditorPanel::BuildGroup(const TEditorGroup &group, int captionWidth)
{
    auto *box = new QGroupBox(group.title, this);
    box->setObjectName(group.panel);
    QVBoxLayout *layout = StackLayout(box, RowGap);
    for (const TEditorRow &row : group.rows)
        layout->addWidget(BuildRow(row, captionWidth, box));
    // Registered by panel name so RefreshLayout can show or hide the whole box.
    groups_[group.panel] = box;
    return box;
}

QWidget *TSystemEditorPanel::BuildRow(const TEditorRow &row, int captionWidth, QWidget *parent)
{
    // Row contents, left to right: caption, input, the second flow list, the unit label or
    // incentive-unit list, then a stretch.
    auto *panel = new QWidget(parent);
    panel->setObjectName(RowPanelName(row.control));
    QHBoxLayout *layout = RowLayout(panel);
    if (!IsCheckBox(row.control)) {
        auto *caption = new QLabel(row.caption, panel);
        caption->setFixedWidth(captionWidth);
        layout->addWidget(caption);
        // Keyed by control so RefreshTexts can relabel the caption when units or currency change;
        // check-box rows have no entry.
        captions_[row.control] = caption;
    }
    // BuildInput also sets members such as name_ and catalogNumber_, which the stretch test below
    // relies on.
    QWidget *input = BuildInput(row, panel);
    layout->addWidget(input);
    if (row.control == EditorControl::FanFlowControl ||
        row.control == EditorControl::PumpFlowControl) {
        // One row holds both flow-control lists; the application shows one of them.
        QComboBox *other =
            NewList(row.control == EditorControl::FanFlowControl ? EditorControl::PumpFlowControl
                                                                 : EditorControl::FanFlowControl,
                    panel);
        layout->addWidget(other);
        // Both lists are looked up by object name only after both exist, so the members are set
        // whichever flow control the row names.
        fanFlowControl_ = panel->findChild<QComboBox *>(EditorControl::FanFlowControl);
        pumpFlowControl_ = panel->findChild<QComboBox *>(EditorControl::PumpFlowControl);
        // Both names point at the same panel, so either row's visibility in RefreshLayout acts on
        // the shared row; which list shows is set separately from ApplicationView.
        rows_[EditorControl::FanFlowControl] = panel;
        rows_[EditorControl::PumpFlowControl] = panel;
    }
    if (QLabel *unit = NewUnitLabel(row, panel))
        layout->addWidget(unit);
    // Text inputs take the row's width; the others keep theirs, left aligned.
    if (input != name_ && input != catalogNumber_)
        layout->addStretch(1);
    // Rows with an empty control are not registered, so RefreshLayout cannot hide them by name.
    if (!row.control.isEmpty())
        rows_[row.control] = panel;
    return panel;
}

QWidget *TSystemEditorPanel::BuildInput(const TEditorRow &row, QWidget *parent)
{
    QWidget *input = nullptr;
    // A positive parameter id wins over the control's kind: such a row is always a numeric edit,
    // named after its control.
    if (row.parameterId > 0) {
        QLineEdit *edit = NewNumberEdit(row.parameterId, row.control, parent);
        // A max length of zero or less leaves Qt's default limit in place.
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        input = edit;
    } else if (IsList(row.control)) {
        QComboBox *list = NewList(row.control, parent);
        if (row.control == EditorControl::AppType)
            appType_ = list;
        else if (row.control == EditorControl::VoltageClass)
            voltageClass_ = list;
        input = list;
    } else if (IsCheckBox(row.control)) {
        // The caption goes on the box itself, since BuildRow added no label for this row.
        auto *box = new QCheckBox(row.caption, parent);
        box->setObjectName(row.control);
        if (row.control == EditorControl::AutoSearch)
            autoSearch_ = box;
        else if (row.control == EditorControl::Bypass)
            bypass_ = box;
        input = box;
    } else if (row.control.isEmpty()) {
        // The drive information panel shows values without inputs.
        input = new QLabel(parent);
    } else {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(row.control);
        // Wide enough for a name that says what the system is.
        edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("M")) * 14);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        // The filter runs each key through the editor's project-name key handler; it is parented
        // to the edit, so it is deleted with it.
        auto *filter = new TKeyFilter(&TSystemEditor::ProjectNameKeyPress, edit);
        filter->InstallOn(edit);
        if (row.control == EditorControl::SystemName)
            name_ = edit;
        else if (row.control == EditorControl::CatalogNumber)
            catalogNumber_ = edit;
        input = edit;
    }
    // Only rows with a hint get a tooltip.
    if (!row.hint.isEmpty())
        input->setToolTip(row.hint);
    return input;
}

QGroupBox *TSystemEditorPanel::BuildHoursGroup(const TEditorGroup &group)
{
    auto *box = new QGroupBox(group.title, this);
    box->setObjectName(group.panel);
    groups_[group.panel] = box;
    // Each choice sits beside its panel; the panel not chosen takes no room.
    auto *layout = new QGridLayout(box);
    layout->setVerticalSpacing(RowGap);
    layout->setHorizontalSpacing(6);
    hoursChoice_ = new QButtonGroup(box);
    int captionWidth = 0;
    // Only parameter rows have caption labels, so the radio captions are not measured and both
    // panels share one caption width.
    for (const TEditorRow &row : group.rows) {
        if (row.parameterId > 0)
            captionWidth = std::max(captionWidth, fontMetrics().horizontalAdvance(row.caption));
    }
    captionWidth += fontMetrics().averageCharWidth();

    // Each radio row advances gridRow, and the parameter rows after it go into one panel in column
    // 1 of that grid row. E.g. rows [day choice, three day fields, year choice, one year field]
    // give the day radio and a three-row day panel at grid row 0, then the year radio and a
    // one-row year panel at grid row 1.
    int gridRow = -1;
    QVBoxLayout *panelLayout = nullptr;
    for (const TEditorRow &row : group.rows) {
        if (row.parameterId == 0) {
            auto *choice = new QRadioButton(row.caption, box);
            choice->setObjectName(row.control);
            choice->setToolTip(row.hint);
            hoursChoice_->addButton(choice);
            ++gridRow;
            layout->addWidget(choice, gridRow, 0, Qt::AlignTop);
            continue;
        }
        // The reference lets one branch create whichever member panel the row names, only once;
        // later rows for it are added through panelLayout.
        QWidget *&panel =
            row.panel == EditorControl::HoursPerDayPanel ? hoursPerDayPanel_ : hoursPerYearPanel_;
        if (panel == nullptr) {
            panel = new QWidget(box);
            panel->setObjectName(row.panel);
            panelLayout = StackLayout(panel, RowGap);
            panelLayout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(panel, gridRow, 1);
        }
        panelLayout->addWidget(BuildRow(row, captionWidth, panel));
    }
    // Looked up by object name after every choice exists; ConnectControls and RefreshHoursEntry
    // use these.
    hoursPerDay_ = box->findChild<QRadioButton *>(EditorControl::HoursPerDayChoice);
    hoursPerYear_ = box->findChild<QRadioButton *>(EditorControl::HoursPerYearChoice);
    // Column 1 takes the spare width, so the panels widen and the radio buttons do not.
    layout->setColumnStretch(1, 1);
    return box;
}

QGroupBox *TSystemEditorPanel::BuildIncentiveGroup(const TEditorGroup &group)
{
    auto *box = new QGroupBox(group.title, this);
    box->setObjectName(group.panel);
    groups_[group.panel] = box;
    QVBoxLayout *layout = StackLayout(box, RowGap);
    incentiveChoice_ = new QButtonGroup(box);
    auto *choices = new QHBoxLayout;
    for (const TEditorRow &row : group.rows) {
        if (row.parameterId > 0) {
            // Each parameter row is sized to its own caption rather than to a width shared with
            // the other rows.
            const int width =
                fontMetrics().horizontalAdvance(row.caption) + fontMetrics().averageCharWidth();
            layout->addWidget(BuildRow(row, width, box));
            continue;
        }
        auto *choice = new QRadioButton(row.caption, box);
        choice->setObjectName(row.control);
        incentiveChoice_->addButton(choice);
        // The choices are collected apart and added after every parameter row, so the radio
        // buttons sit at the bottom of the group, held left by the stretch.
        choices->addWidget(choice);
    }
    choices->addStretch(1);
    layout->addLayout(choices);
    incentiveOneTime_ = box->findChild<QRadioButton *>(EditorControl::IncentiveOneTime);
    incentiveYearly_ = box->findChild<QRadioButton *>(EditorControl::IncentiveYearly);
    return box;
}

QLineEdit *TSystemEditorPanel::NewNumberEdit(int id, const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed width fits a sample figure of seven digits with separators and a decimal, plus two
    // characters of padding.
    edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.0")) +
                        fontMetrics().averageCharWidth() * 2);
    TKeyFilter::ForNumbers(edit)->InstallOn(edit);
    // The panel filters the edit's events so that focus changes reach RouteFocus, which finds the
    // parameter id in numberFields_.
    edit->installEventFilter(this);
    numberFields_[edit] = id;
    return edit;
}

QComboBox *TSystemEditorPanel::NewList(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->installEventFilter(this);
    // FilterKey checks Backspace on every list in this set.
    lockedLists_.insert(list);
    return list;
}

QLabel *TSystemEditorPanel::NewUnitLabel(const TEditorRow &row, QWidget *parent)
{
    // The incentive unit is a list, not a label: it goes straight into the row's layout after the
    // input, and nullptr tells BuildRow there is nothing more to add.
    if (row.unitLabel == EditorControl::IncentiveUnit) {
        incentiveUnit_ = NewList(row.unitLabel, parent);
        parent->layout()->addWidget(incentiveUnit_);
        return nullptr;
    }
    // A row with neither unit text nor unit name gets no label; a named label with empty text is
    // still made, so RefreshTexts can fill it later.
    if (row.unit.isEmpty() && row.unitLabel.isEmpty())
        return nullptr;
    auto *unit = new QLabel(row.unit, parent);
    unit->setObjectName(row.unitLabel);
    // Keyed by the row's control, which RefreshTexts uses to set the unit text.
    units_[row.control] = unit;
    return unit;
}
