/*
 * Builds the step-1 page: a grid of captions and edits laid out from CustomerEdits, a side panel
 * with the instructions and two buttons, and a hidden read-only memo for the address block. Typed
 * text goes to TCustomerInfoStep, which answers through TextChanged and AddressBlockChanged; the
 * panel only shows what comes back. The constructor builds, fills the edits from the step and
 * connects last. An event filter reports when the project name edit loses focus.
 */
#include "workspace/customer/CustomerStepPanel.h"

#include "workspace/customer/CustomerInfoStep.h"
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/window/StepPanelParts.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int FieldGap = 6;

// The edits that sit on the row of the edit before them: state and zip beside the city,
// the number beside the area code.
bool ContinuesRow(TCustomerField field)
{
    return field == TCustomerField::State || field == TCustomerField::Zip ||
           field == TCustomerField::Tel;
}

// Uses the enumerator's value as the index into edits_, so the enumerators must run from 0 in
// declaration order below CustomerFieldCount.
std::size_t Slot(TCustomerField field)
{
    return static_cast<std::size_t>(field);
}

QHBoxLayout *FieldRowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    return layout;
}

} // namespace

TCustomerStepPanel::TCustomerStepPanel(TCustomerInfoStep &step, QWidget *parent)
    : QWidget(parent), step_(step)
{
    setObjectName(QStringLiteral("pnlStp1"));
    heading_ = StepHeading(CustomerText::HeadingName, StepTitles(false).Step1, this);

    addressBlock_ = new QPlainTextEdit(this);
    addressBlock_->setObjectName(CustomerText::AddressBlockName);
    addressBlock_->setReadOnly(true);
    addressBlock_->hide();

    auto *content = new QHBoxLayout;
    content->setSpacing(24);
    content->addWidget(BuildFields(), 0, Qt::AlignTop);
    content->addWidget(BuildSide(), 1, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(heading_);
    layout->addLayout(content);
    layout->addStretch(1);
    layout->addWidget(addressBlock_);

    // Filled before Connect, so no handler is connected yet while the edits get their first texts.
    for (TCustomerField field : CustomerFields())
        ShowEditText(Edit(field), step_.Text(field));
    ShowAddressBlock(step_.ShownAddressBlock());
    Connect();
}

QWidget *TCustomerStepPanel::BuildFields()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlStp1_CustInfo"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(FieldGap);

    // Built from the current switches, so combined mode lays out one visible edit on the city row.
    const std::vector<TCustomerEdit> edits = CustomerEdits(step_.Switches());
    std::vector<QHBoxLayout *> rows;
    std::map<QString, QLineEdit *> byName;
    for (const TCustomerEdit &edit : edits) {
        QLineEdit *lineEdit = StepTextEdit(edit.ObjectName, edit.MaxLength, edit.Filter, panel);
        edits_[Slot(edit.Field)] = lineEdit;
        byName[edit.ObjectName] = lineEdit;

        QLabel *inlineCaption = nullptr;
        // The rows.empty() check makes the first edit always open a row. The row caption goes in
        // column 0 and a container holding the row's edits in column 1; captions are kept by
        // object name so a later PlaceOf can find them.
        if (rows.empty() || !ContinuesRow(edit.Field)) {
            const int gridRow = grid->rowCount();
            auto *caption = new QLabel(edit.Caption, panel);
            caption->setBuddy(lineEdit);
            grid->addWidget(caption, gridRow, 0);
            auto *fields = new QWidget(panel);
            rows.push_back(FieldRowLayout(fields));
            grid->addWidget(fields, gridRow, 1);
            rowCaptions_[edit.ObjectName] = caption;
        } else if (!edit.Caption.isEmpty()) {
            inlineCaption = new QLabel(edit.Caption, panel);
            rows.back()->addWidget(inlineCaption);
        }
        QHBoxLayout *row = rows.back();
        if (!edit.Prefix.isEmpty())
            row->addWidget(new QLabel(edit.Prefix, panel));
        row->addWidget(lineEdit);
        if (!edit.Suffix.isEmpty())
            row->addWidget(new QLabel(edit.Suffix, panel));

        // An edit that takes another's place brings its caption to the start of that row;
        // hidden edits and captions take no room, so it sits at the row's left edge.
        if (!edit.PlaceOf.isEmpty()) {
            // In combined mode ZipFor names CityFor: the city row caption takes "City / State /
            // Zip:" and becomes ZipFor's buddy.
            const auto caption = rowCaptions_.find(edit.PlaceOf);
            if (caption != rowCaptions_.end()) {
                caption->second->setText(edit.Caption);
                caption->second->setBuddy(lineEdit);
            }
            // The inline caption would repeat the row caption, so it is hidden.
            if (inlineCaption != nullptr)
                inlineCaption->hide();
        }
        // AddressFor is built before ZipFor and so is already in byName; an empty or unknown name
        // finds nothing and the width is left alone.
        const auto widthOf = byName.find(edit.WidthOf);
        if (widthOf != byName.end())
            lineEdit->setFixedWidth(widthOf->second->maximumWidth());
        // Hidden City and State take no room, which leaves ZipFor at the left of the city row.
        if (!edit.Visible) {
            lineEdit->hide();
            if (inlineCaption != nullptr)
                inlineCaption->hide();
        }
    }
    // Stretch after the last edit of each row keeps the edits packed to the left.
    for (QHBoxLayout *row : rows)
        row->addStretch(1);
    // Column 1 takes the spare width, so the caption column stays as narrow as its widest caption.
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget *TCustomerStepPanel::BuildSide()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlStp1_Info"));
    QLabel *instructions = DescriptionLabel(CustomerText::Instructions, panel);

    editContact_ = StepButton(CustomerText::EditContactName, CustomerText::EditContactCaption,
                              CustomerText::EditContactHint, panel);
    clear_ = StepButton(CustomerText::ClearName, CustomerText::ClearCaption,
                        CustomerText::ClearHint, panel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(editContact_);
    buttons->addWidget(clear_);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(instructions);
    layout->addLayout(buttons);
    return panel;
}

void TCustomerStepPanel::Connect()
{
    for (TCustomerField field : CustomerFields()) {
        // textEdited, not textChanged: only what the user types is a change of the
        // project; the texts the model sends back are not.
        connect(Edit(field), &QLineEdit::textEdited, this,
                [this, field](const QString &text) { step_.SetText(field, text); });
    }
    // Text coming back from the step is only shown; textEdited does not fire for it, so it is not
    // stored again.
    connect(&step_, &TCustomerInfoStep::TextChanged, this,
            [this](TCustomerField field, const QString &text) { ShowEditText(Edit(field), text); });
    connect(&step_, &TCustomerInfoStep::AddressBlockChanged, this,
            &TCustomerStepPanel::ShowAddressBlock);
    connect(editContact_, &QPushButton::clicked, this,
            &TCustomerStepPanel::EditContactInformationRequested);
    // Clear goes through the step, which empties the project and tells every edit.
    connect(clear_, &QPushButton::clicked, this, [this] { step_.Clear(); });
    // The filter watches the project name edit for losing focus; see eventFilter.
    Edit(TCustomerField::ProjectName)->installEventFilter(this);
}

QLineEdit *TCustomerStepPanel::Edit(TCustomerField field) const
{
    // BuildFields stores an edit for each field, so this is non-null once the constructor has run.
    return edits_[Slot(field)];
}

void TCustomerStepPanel::ShowAddressBlock(const QStringList &lines)
{
    // An empty list empties the memo.
    addressBlock_->setPlainText(lines.join(u'\n'));
}

bool TCustomerStepPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus losses that IsFieldFocusChange accepts count as leaving the field.
    if (watched == Edit(TCustomerField::ProjectName) && event->type() == QEvent::FocusOut &&
        IsFieldFocusChange(static_cast<QFocusEvent *>(event)))
        step_.ProjectNameExit();
    // The event is always passed on, so the edit still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}
