/*
 * Builds the utility information step as a column of row panels, one for each entry of
 * UtilityRowLayouts, each with a caption, an input and a wrapped description; the demand charge
 * unit row holds a combo box and no description. The constructor builds the widgets, shows the
 * step model's current values and sets the currency labels before Connect runs, so showing those
 * values does not write back into the model. Edits reach TUtilityInfoStep through its setters and
 * its Commit slot, and the model's change signals bring its values back into the widgets. Number
 * edits are watched by this panel's event filter, which runs the parameter table's range check
 * when the focus leaves one. AlignColumns measures the caption and input columns again whenever
 * the switches or the currency change.
 */
#include "workspace/utility/UtilityStepPanel.h"

#include "project/ParameterTable.h"
#include "project/Project.h"
#include "widgets/CodedList.h"
#include "workspace/model/WorkspaceRestack.h"
#include "workspace/utility/UtilityInfoFields.h"
#include "workspace/utility/UtilityInfoStep.h"
#include "workspace/window/StepPanelParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A horizontal layout installed on `panel` with no margins, so a nested row's edges line up with
// those of the widget around it.
QHBoxLayout *Row(QWidget *panel, int spacing)
{
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The description's lines as one paragraph, so that it wraps as a whole at any width.
QString Paragraph(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        // A space is added only when the text so far does not already end in whitespace, so {"Rate
        // per", "kWh"} becomes "Rate per kWh" and {"a ", "b"} becomes "a b", not "a  b".
        if (!text.isEmpty() && !text.back().isSpace())
            text += u' ';
        text += line;
    }
    return text.trimmed();
}

// A caption or description beside an input reads on the line of the input's text.
void AlignWithInput(QLabel *label, const QWidget *input)
{
    const int inputHeight = input->sizeHint().height();
    if (label->wordWrap()) {
        // A wrapped label may run over several lines and cannot be centred on the input, so its
        // top margin moves the first line down by half the height difference; an input 24 high
        // with text 16 high gives 4. A font taller than the input would give a negative offset,
        // which max clamps to 0.
        const int offset = (inputHeight - label->fontMetrics().height()) / 2;
        label->setContentsMargins(0, std::max(offset, 0), 0, 0);
    } else {
        // A single-line label is at least as tall as the input and centred in that height, which
        // puts its text on the input's text line.
        label->setMinimumHeight(inputHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

TUtilityStepPanel::TUtilityStepPanel(TUtilityInfoStep &step, TParameterTable &parameters,
                                     const TProject &project, const TFeatureSwitches &switches,
                                     QWidget *parent)
    : QWidget(parent), step_(step), parameters_(parameters), project_(project), switches_(switches)
{
    setObjectName(QStringLiteral("pnlStp2"));
    Build();
    ShowEditText(utilityName_, step_.UtilityName());
    ShowDemandChargeUnit(step_.DemandChargeUnit());
    ShowIncentiveOneTime(step_.IncentiveOneTime());
    RefreshCurrency();
    // Connect runs last so that the Show calls above, which set the combo box and radio buttons,
    // do not reach the model's setters.
    Connect();
}

void TUtilityStepPanel::Build()
{
    auto *rowsPanel = new QWidget(this);
    rowsPanel->setObjectName(QStringLiteral("pnlStp2_Rows"));
    auto *rows = new QVBoxLayout(rowsPanel);
    rows->setContentsMargins(0, 0, 0, 0);
    // Hidden rows take no room: the visible ones stack with the group's gap.
    rows->setSpacing(2 * WideRowGap);

    // Every layout gets a panel, shown or not; rows_ keeps them in layout order so that
    // ApplySwitches can pair rows with layouts by position.
    for (const TUtilityRowLayout &layout : UtilityRowLayouts(switches_)) {
        auto *panel = new QWidget(rowsPanel);
        panel->setObjectName(layout.RowName);
        QHBoxLayout *row = Row(panel, 12);
        auto *caption = new QLabel(layout.Caption, panel);
        row->addWidget(caption, 0, Qt::AlignTop);

        // This row joins neither captions_ nor inputs_, so AlignColumns leaves its widths alone.
        if (layout.Row == TUtilityRow::DemandChargeUnit) {
            // A long caption without a description: the list follows it directly.
            demandChargeUnit_ = new QComboBox(panel);
            demandChargeUnit_->setObjectName(layout.ObjectName);
            const QStringList items = DemandChargeUnitItems();
            // Each item's code is its position in DemandChargeUnitItems: the first item is code 0.
            for (int code = 0; code < items.size(); ++code)
                AddCodedItem(demandChargeUnit_, items[code], code);
            caption->setBuddy(demandChargeUnit_);
            AlignWithInput(caption, demandChargeUnit_);
            row->addWidget(demandChargeUnit_, 0, Qt::AlignTop);
            row->addStretch(1);
        } else {
            // Only rows with a text edit join the caption and input columns.
            captions_.push_back(caption);
            auto *input = new QWidget(panel);
            auto *inputLayout = new QVBoxLayout(input);
            inputLayout->setContentsMargins(0, 0, 0, 0);
            inputLayout->setSpacing(4);
            auto *field = new QWidget(input);
            QHBoxLayout *fieldLayout = Row(field, 4);
            QLineEdit *edit =
                StepTextEdit(layout.ObjectName, layout.MaxLength, layout.Filter, field);
            caption->setBuddy(edit);
            AlignWithInput(caption, edit);
            // A positive ParameterId marks a number field with a currency label; a row without one
            // holds the utility name edit.
            if (layout.ParameterId > 0) {
                auto *currency = new QLabel(field);
                currency->setObjectName(layout.CurrencyLabel);
                currency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                currencyLabels_.push_back(currency);
                fieldLayout->addWidget(currency);
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Every number edit has one fixed width: room for "00,000.00" plus three average
                // characters, whatever its content.
                edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00,000.00")) +
                                    fontMetrics().averageCharWidth() * 3);
                // The panel sees the edit's events, and numberFields_ gives eventFilter the
                // parameter id to check.
                edit->installEventFilter(this);
                numberFields_[edit] = layout.ParameterId;
            } else {
                utilityName_ = edit;
            }
            fieldLayout->addWidget(edit);
            fieldLayout->addStretch(1);
            inputLayout->addWidget(field);

            // The rebate row has a second line beneath its field with the one-time and yearly
            // choices.
            if (layout.Row == TUtilityRow::UtilityRebate) {
                auto *choices = new QWidget(input);
                QHBoxLayout *choicesLayout = Row(choices, 0);
                oneTime_ = new QRadioButton(UtilityText::OneTime, choices);
                oneTime_->setObjectName(UtilityText::OneTimeName);
                yearly_ = new QRadioButton(UtilityText::Yearly, choices);
                yearly_->setObjectName(UtilityText::YearlyName);
                // The group makes the two buttons exclusive; it belongs to `choices` and goes with
                // it.
                auto *group = new QButtonGroup(choices);
                group->addButton(oneTime_);
                group->addButton(yearly_);
                // The field's left edge, past the currency label (RefreshCurrency).
                rebateIndent_ = new QWidget(choices);
                choicesLayout->addWidget(rebateIndent_);
                // The indent (the currency label's width, set in RefreshCurrency) plus the field
                // row's spacing of 4 puts the first radio button at the edit's left edge.
                choicesLayout->addSpacing(fieldLayout->spacing());
                choicesLayout->addWidget(oneTime_);
                choicesLayout->addSpacing(12);
                choicesLayout->addWidget(yearly_);
                choicesLayout->addStretch(1);
                rebateChoices_ = choices;
                inputLayout->addWidget(choices);
            }
            inputs_.push_back(input);
            row->addWidget(input, 0, Qt::AlignTop);
            // Stretch factor 1 gives the description the width left over, which it fills by
            // wrapping.
            QLabel *description = DescriptionLabel(Paragraph(layout.Description), panel);
            AlignWithInput(description, edit);
            row->addWidget(description, 1, Qt::AlignTop);
            // Kept so that ApplySwitches can replace its text for other switches.
            if (layout.Row == TUtilityRow::UtilityRebate)
                rebateDescription_ = description;
        }
        rows_.push_back(panel);
        rows->addWidget(panel);
    }
    // ApplySwitches uses rebateDescription_, rebateChoices_ and, through AlignColumns, the columns
    // filled above, so it runs only after all rows exist.
    ApplySwitches(switches_);

    restore_ = StepButton(UtilityText::RestoreName, UtilityText::RestoreCaption,
                          UtilityText::RestoreHint, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(restore_);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(StepHeading(QStringLiteral("lblStp2_Titl"), UtilityText::Heading, this));
    layout->addWidget(rowsPanel);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addStretch(1);
}

void TUtilityStepPanel::ApplySwitches(const TFeatureSwitches &switches)
{
    switches_ = switches;
    const std::vector<TUtilityRowLayout> layouts = UtilityRowLayouts(switches_);
    // Rows and layouts are paired by position, and the loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < layouts.size() && i < rows_.size(); ++i) {
        rows_[i]->setVisible(layouts[i].Visible);
        if (layouts[i].Row == TUtilityRow::UtilityRebate)
            rebateDescription_->setText(Paragraph(layouts[i].Description));
    }
    // The rebate's choices are shown or hidden apart from the rebate row itself.
    rebateChoices_->setVisible(RebateIntervalVisible(switches_));
    // Showing or hiding the choices changes the rebate input's size hint, so the columns are
    // measured again.
    AlignColumns();
}

// The captions, the inputs and the descriptions stand in columns across the rows.
void TUtilityStepPanel::AlignColumns()
{
    // Size hints do not depend on the widths fixed here before, so the same rows shown
    // give the same widths.
    int captionWidth = 0;
    // Two passes for each column: the widest size hint becomes the fixed width of all, so captions
    // of 90, 120 and 110 pixels all get 120.
    for (const QLabel *caption : captions_)
        captionWidth = std::max(captionWidth, caption->sizeHint().width());
    for (QLabel *caption : captions_)
        caption->setFixedWidth(captionWidth);
    int inputWidth = 0;
    for (const QWidget *input : inputs_)
        inputWidth = std::max(inputWidth, input->sizeHint().width());
    for (QWidget *input : inputs_)
        input->setFixedWidth(inputWidth);
}

void TUtilityStepPanel::Connect()
{
    // textEdited fires only for the user's typing, not for setText, so showing the model's name
    // does not call the setter again.
    connect(utilityName_, &QLineEdit::textEdited, &step_, &TUtilityInfoStep::SetUtilityName);
    // What the user chose or left reaches every system at once, not at the next step.
    // Only the user's own actions commit: a choice shown for a loaded project must not
    // take the edits' texts before they show that project.
    connect(utilityName_, &QLineEdit::editingFinished, &step_, &TUtilityInfoStep::Commit);
    // activated fires only for the user's choice, not for SelectCode in ShowDemandChargeUnit.
    connect(demandChargeUnit_, &QComboBox::activated, &step_, &TUtilityInfoStep::Commit);
    for (QRadioButton *choice : {oneTime_, yearly_})
        connect(choice, &QRadioButton::clicked, &step_, &TUtilityInfoStep::Commit);
    connect(&step_, &TUtilityInfoStep::UtilityNameChanged, this,
            [this](const QString &name) { ShowEditText(utilityName_, name); });
    // Every index change, including one made by ShowDemandChargeUnit, passes through ItemCode to
    // the model, so the model receives the item's code.
    connect(demandChargeUnit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        step_.SetDemandChargeUnit(ItemCode(demandChargeUnit_, index, DemandChargeUnitKw));
    });
    connect(&step_, &TUtilityInfoStep::DemandChargeUnitChanged, this,
            &TUtilityStepPanel::ShowDemandChargeUnit);
    // Only oneTime_ is watched: in the exclusive group, picking yearly unchecks oneTime_, and its
    // toggled(false) reaches the model.
    connect(oneTime_, &QRadioButton::toggled, &step_, &TUtilityInfoStep::SetIncentiveOneTime);
    connect(&step_, &TUtilityInfoStep::IncentiveOneTimeChanged, this,
            &TUtilityStepPanel::ShowIncentiveOneTime);
    connect(restore_, &QPushButton::clicked, &step_, &TUtilityInfoStep::Restore);
}

void TUtilityStepPanel::RefreshCurrency()
{
    // Room for two characters at least, and for a three-letter code such as "CHF", so
    // that the fields of every row and the rebate's choices start at one edge.
    const QString symbol = project_.CurrencySymbol();
    // The label is as wide as "MM" or the symbol, whichever is wider: "$" takes the width of "MM",
    // a wider "CHF" takes its own.
    const int width = std::max(fontMetrics().horizontalAdvance(QStringLiteral("MM")),
                               fontMetrics().horizontalAdvance(symbol));
    for (QLabel *label : currencyLabels_) {
        label->setText(symbol);
        label->setFixedWidth(width);
    }
    // The indent matches the labels so that the rebate's choices keep starting under the edits.
    rebateIndent_->setFixedWidth(width);
    // A new label width changes the inputs' size hints, so the columns are measured again.
    AlignColumns();
}

void TUtilityStepPanel::ShowDemandChargeUnit(int unit)
{
    SelectCode(demandChargeUnit_, unit);
}

void TUtilityStepPanel::ShowIncentiveOneTime(bool oneTime)
{
    (oneTime ? oneTime_ : yearly_)->setChecked(true);
}

bool TUtilityStepPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto field = numberFields_.find(watched);
        if (field != numberFields_.end() && IsFieldFocusChange(static_cast<QFocusEvent *>(event))) {
            // The range check for the parameter id registered in Build, then a commit, as for the
            // other inputs' user actions.
            parameters_.CheckRange(field->second, TRangeInputs{});
            step_.Commit();
        }
    }
    // The event is always passed on and never taken, so the edit still handles its focus loss.
    return QWidget::eventFilter(watched, event);
}
