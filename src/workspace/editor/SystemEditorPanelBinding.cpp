// Keeps the editor's controls and the panel's widgets in step, routes focus and keys to
// the editor's handlers, and redraws when the editor's hooks fire.
#include "widgets/CodedList.h"
#include "workspace/editor/DutyCycleChartView.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/editor/SystemEditorFieldEvents.h"
#include "workspace/editor/SystemEditorPanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Focus that comes and goes with the window (another window activated, a pop-up) is not
// the user entering or leaving a field.
bool IsFieldChange(const QFocusEvent *event)
{
    // Only the remaining reasons, such as Tab or a mouse click, make RouteFocus call the editor's
    // enter and exit handlers.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// True only when the list already holds the same texts with the same codes in the same order;
// FillList then keeps the list as it is instead of clearing and refilling it.
bool SameEntries(const QComboBox *list, const TCodedEntries &entries)
{
    if (list->count() != static_cast<int>(entries.size()))
        return false;
    for (int i = 0; i < list->count(); ++i) {
        const TCodedEntry &entry = entries[static_cast<std::size_t>(i)];
        if (list->itemText(i) != entry.text || ItemCode(list, i, NoCode) != entry.code)
            return false;
    }
    return true;
}

void SetChecked(QAbstractButton *button, bool checked)
{
    // Blocking the button's signals keeps the toggled connections from writing the value straight
    // back into Controls or running duty-cycle validation.
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

void SetText(QLineEdit *edit, const QString &text)
{
    // An unchanged text is left alone, so the cursor and any selection in a field being edited
    // stay put; a changed one is set with signals blocked so no textChanged handler writes it
    // back.
    if (edit->text() == text)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

} // namespace

void TSystemEditorPanel::FollowEditor()
{
    // With the panel as the context: whichever of panel and editor goes first, the
    // connections go with it.
    connect(&editor_, &TSystemEditor::ApplicationControlsChanged, this, [this] {
        // The layout goes first, so the flow list that the new application uses is visible before
        // the lists are refilled.
        RefreshLayout();
        // The application's own flow-control list is the one to read from now on.
        RefreshControls();
    });
    connect(&editor_, &TSystemEditor::HoursEntryChanged, this, [this] { RefreshHoursEntry(); });
    connect(&editor_, &TSystemEditor::DutyCycleDisplayChanged, this,
            [this] { RefreshDutyCycleDisplay(); });
    connect(&editor_, &TSystemEditor::ControlsChanged, this, [this] { RefreshControls(); });
}

void TSystemEditorPanel::ConnectControls()
{
    // The lambdas keep a reference to the editor's Controls; with the panel as the connection
    // context, they stop when the panel goes.
    TSystemEditorControls &controls = editor_.Controls;
    connect(name_, &QLineEdit::textChanged, this,
            [&controls](const QString &text) { controls.SystemIndentification = text; });
    connect(catalogNumber_, &QLineEdit::textChanged, this,
            [&controls](const QString &text) { controls.CatNumber = text; });
    connect(autoSearch_, &QCheckBox::toggled, this,
            [&controls](bool checked) { controls.AutoSearch = checked; });
    connect(bypass_, &QCheckBox::toggled, this,
            [&controls](bool checked) { controls.Bypass_Option = checked; });
    // Only the one-time button is watched: the two sit in one exclusive group, so checking either
    // also toggles this one and IncentiveOneTime stays in step.
    connect(incentiveOneTime_, &QRadioButton::toggled, this,
            [&controls](bool checked) { controls.IncentiveOneTime = checked; });

    // The application type and incentive unit go through the editor's handlers rather than
    // straight into Controls.
    connect(appType_, &QComboBox::currentIndexChanged, this,
            [this](int index) { editor_.AppTypeChange(index); });
    connect(fanFlowControl_, &QComboBox::currentIndexChanged, this,
            [&controls](int index) { controls.FanFlowControl.SelectIndex(index); });
    connect(pumpFlowControl_, &QComboBox::currentIndexChanged, this,
            [&controls](int index) { controls.PumpFlowControl.SelectIndex(index); });
    connect(voltageClass_, &QComboBox::currentIndexChanged, this,
            [&controls](int index) { controls.VoltageClass.SelectIndex(index); });
    connect(incentiveUnit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { editor_.IncentiveUnitChange(index); });

    // clicked, unlike toggled, fires only on user action, not when RefreshHoursEntry checks a
    // button.
    connect(hoursPerDay_, &QRadioButton::clicked, this, [this] { editor_.YearSelect1Click(); });
    connect(hoursPerYear_, &QRadioButton::clicked, this, [this] { editor_.YearSelect2Click(); });
}

void TSystemEditorPanel::ConnectDutyCycle()
{
    for (std::size_t i = 0; i < dutyRows_.size(); ++i) {
        const TDutyRowWidgets &row = dutyRows_[i];
        // i is captured by value, so each lambda writes its own level's entry.
        connect(row.label, &QComboBox::currentTextChanged, this,
                [this, i](const QString &text) { editor_.Controls.FlowLabels[i] = text; });
        // A repeated flow is a duplicate only when both rows use the same rate, so the
        // marker and the total follow the boxes at once.
        connect(row.alternate, &QCheckBox::toggled, this, [this, i](bool checked) {
            editor_.Controls.Peaks[i] = checked;
            editor_.ValidateDutyCycle(true);
        });
    }
    connect(restoreButton_, &QPushButton::clicked, this, [this] { editor_.RestoreButtonClick(); });
    connect(fromLogButton_, &QPushButton::clicked, this, &TSystemEditorPanel::OpenDutyLog);
    // The signal goes out only when the editor's check returns true.
    connect(graphButton_, &QPushButton::clicked, this, [this] {
        if (editor_.DutyCycleButtonClick())
            emit DutyCycleGraphRequested();
    });
}

void TSystemEditorPanel::Refresh()
{
    // The layout goes first, then the values, the hours choice and the duty-cycle display.
    RefreshLayout();
    RefreshControls();
    RefreshHoursEntry();
    RefreshDutyCycleDisplay();
}

void TSystemEditorPanel::RefreshSwitches()
{
    // The looks change before Refresh, so the refreshed values appear in the new look.
    ApplyFieldLooks();
    Refresh();
}

void TSystemEditorPanel::RefreshLayout()
{
    const std::vector<TEditorGroup> groups = editor_.Groups();
    for (const TEditorGroup &group : groups) {
        // A group with no box in groups_ is skipped; group and row visibility are set
        // independently.
        const auto box = groups_.find(group.panel);
        if (box != groups_.end())
            box->second->setVisible(group.visible);
        for (const TEditorRow &row : group.rows) {
            // The hours panels are shown by the hours choice.
            if (!row.panel.isEmpty())
                continue;
            // Rows are found by control name, so both flow-control names reach the shared row
            // panel.
            const auto panel = rows_.find(row.control);
            if (panel != rows_.end())
                panel->second->setVisible(row.visible);
        }
    }
    // Applied after the rows: the shared flow row may be shown while only one of its two lists is.
    const TApplicationControlsView view = editor_.ApplicationView();
    fanFlowControl_->setVisible(view.fanFlowControl);
    pumpFlowControl_->setVisible(view.pumpFlowControl);
    ApplyDutyCycleColumns();
}

void TSystemEditorPanel::FillList(QComboBox *list, const TEditorChoice &choice)
{
    // The blocker covers clearing, refilling and selecting, so none of them reaches Controls,
    // AppTypeChange or IncentiveUnitChange through currentIndexChanged.
    const QSignalBlocker blocker(list);
    if (!SameEntries(list, choice.Entries())) {
        list->clear();
        for (const TCodedEntry &entry : choice.Entries())
            AddCodedItem(list, entry.text, entry.code);
    }
    list->setCurrentIndex(choice.SelectedIndex());
}

void TSystemEditorPanel::RefreshControls()
{
    const TSystemEditorControls &controls = editor_.Controls;
    FillList(appType_, controls.AppType);
    FillList(fanFlowControl_, controls.FanFlowControl);
    FillList(pumpFlowControl_, controls.PumpFlowControl);
    FillList(voltageClass_, controls.VoltageClass);
    FillList(incentiveUnit_, controls.IncentiveUnit);
    SetText(name_, controls.SystemIndentification);
    SetText(catalogNumber_, controls.CatNumber);
    SetChecked(autoSearch_, controls.AutoSearch);
    SetChecked(bypass_, controls.Bypass_Option);
    {
        // Both buttons are blocked because checking one unchecks its partner, whose toggled signal
        // would otherwise fire and write IncentiveOneTime back.
        const QSignalBlocker once(incentiveOneTime_);
        const QSignalBlocker yearly(incentiveYearly_);
        (controls.IncentiveOneTime ? incentiveOneTime_ : incentiveYearly_)->setChecked(true);
    }
    for (std::size_t i = 0; i < dutyRows_.size(); ++i) {
        SetText(dutyRows_[i].label->lineEdit(), controls.FlowLabels[i]);
        SetChecked(dutyRows_[i].alternate, controls.Peaks[i]);
    }
    RefreshTexts();
}

// Captions and unit labels follow the project's units and currency.
void TSystemEditorPanel::RefreshTexts()
{
    // Every row's texts are set again on each call, whether or not they changed; rows without a
    // caption or unit label drop out at the lookups.
    for (const TEditorGroup &group : editor_.Groups()) {
        for (const TEditorRow &row : group.rows) {
            const auto caption = captions_.find(row.control);
            if (caption != captions_.end())
                caption->second->setText(row.caption);
            const auto unit = units_.find(row.control);
            if (unit != units_.end())
                unit->second->setText(row.unit);
        }
    }
    RefreshWetBulbBands();
}

void TSystemEditorPanel::RefreshHoursEntry()
{
    // Any entry other than PerDay shows the per-year choice and panel.
    const bool perDay = editor_.HoursEntry() == THoursEntry::PerDay;
    {
        const QSignalBlocker day(hoursPerDay_);
        const QSignalBlocker year(hoursPerYear_);
        (perDay ? hoursPerDay_ : hoursPerYear_)->setChecked(true);
    }
    // Hiding the panel not chosen is what lets it take no room in the hours grid.
    hoursPerDayPanel_->setVisible(perDay);
    hoursPerYearPanel_->setVisible(!perDay);
}

bool TSystemEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses may be swallowed, but focus events are only observed: RouteFocus's result is
    // ignored, so the field still gets its focus event.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (FilterKey(watched, event))
            return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        RouteFocus(watched, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TSystemEditorPanel::FilterKey(QObject *watched, QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    // For lists, only Backspace is ever swallowed, and only when the editor's ComboLock returns a
    // null character for it; every other key reaches the list.
    if (lockedLists_.count(watched) != 0) {
        return key->key() == Qt::Key_Backspace && TSystemEditor::ComboLock(QChar(u'\b')).isNull();
    }
    const auto level = flowLabelEditors_.find(watched);
    // Flow-label editors handle only a single typed character without Ctrl or Meta; anything else
    // passes through.
    if (level == flowLabelEditors_.end() || key->text().size() != 1 ||
        (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar typed = key->text().front();
    // Control characters such as Backspace or Enter also pass unchanged.
    if (typed.category() == QChar::Other_Control)
        return false;
    // The handler's answer decides: the same character passes, a null one drops the key, and any
    // other is inserted in its place. E.g. a typed 'a' answered with 'A' inserts 'A' and swallows
    // the 'a'.
    const QChar kept = TSystemEditor::FlowLabelKeyPress(level->second, typed);
    if (kept == typed)
        return false;
    // The key is typed as the box wants it (upper case), or not at all.
    if (!kept.isNull())
        static_cast<QLineEdit *>(watched)->insert(QString(kept));
    return true;
}

bool TSystemEditorPanel::RouteFocus(QObject *watched, QEvent *event)
{
    // Only numeric edits, on focus changes made by the user, reach the editor's enter or exit
    // handler with the field's parameter id; every other focus event returns false.
    const auto field = numberFields_.find(watched);
    if (field == numberFields_.end() || !IsFieldChange(static_cast<QFocusEvent *>(event)))
        return false;
    if (event->type() == QEvent::FocusIn)
        EditorFieldEnter(editor_, field->second);
    else
        EditorFieldExit(editor_, field->second);
    return true;
}
