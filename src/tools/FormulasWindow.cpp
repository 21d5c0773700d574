/*
 * Builds a modal tabbed window of formula groups from the tables FormulaPages() returns, each
 * group holding captioned number fields, a Calculate button and a result label. Every user action
 * (leaving a field, clicking Calculate, changing a pressure unit or the AC choice) hands the texts
 * of all fields to the TFormulaBook. UpdateFields then copies the book's field texts, enabled
 * states and results back into the controls, so the book holds the state and the widgets only
 * mirror it. fields_ and results_ are indexed by TFormulaField and TFormula values and filled
 * while the groups are built. UpdateFields, FieldTexts and FormShow dereference every entry and
 * all three combo boxes, so the page tables must supply each field, each formula, the three-phase
 * group and both pressure rows.
 */
#include "tools/FormulasWindow.h"

#include "engine/NumberText.h"
#include "tools/FormulaPages.h"
#include "tools/FormulaTables.h"
#include "widgets/KeyFilter.h"
#include "widgets/ScreenFit.h"
#include "widgets/ScrollPage.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Converts a UTF-8 C string into a QString.
QString Text(const char *text)
{
    return QString::fromUtf8(text);
}

// QString::fromStdString reads the bytes as UTF-8.
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// Items are appended in order, so an item's index equals its position in `entries`; that index is
// what is passed on to the book as a unit or choice number.
void FillBox(QComboBox *box, const std::vector<std::string> &entries)
{
    for (const std::string &entry : entries)
        box->addItem(Text(entry));
}
} // namespace

TFormulasWindow::TFormulasWindow(TFormulaBook &book, QWidget *parent) : QDialog(parent), book_(book)
{
    const bool metric = book_.System() == TUnitSystem::Metric;
    // The design names of the two windows, one per book.
    setObjectName(metric ? QStringLiteral("Fm2") : QStringLiteral("Fm"));
    setWindowTitle(Text(metric ? MetricWindowTitle : EnglishWindowTitle));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(pages_);
    // Must run before anything reads fields_ or results_, because it is what fills them.
    BuildPages();
    layout->addLayout(BuildPageButtons());
    // Sizing and centring are left until the window is shown, when all pages exist.
    FitToScreenOnShow(*this, TCentreOn::Parent);
}

// The tab index is reset on every call because a reused dialog otherwise reopens on the last page
// viewed. "&Close" calls accept, so that route yields QDialog::Accepted.
int TFormulasWindow::ExecOnFirstPage()
{
    pages_->setCurrentIndex(0);
    return exec();
}

// One key filter is shared by all fields. It is installed only after every page is built, because
// fields_ is complete only then.
void TFormulasWindow::BuildPages()
{
    const bool metric = book_.System() == TUnitSystem::Metric;
    // Only digits and the decimal separator can be typed; editing keys always pass.
    auto *keyFilter = new TKeyFilter(
        TKeyFilter::TMode::RejectNotIn,
        QStringLiteral("0123456789") + QString::fromStdString(NumberSeparators().decimal), this);
    // Pre-incremented below, so the sheet names start at TabSheet1.
    int pageNumber = 0;
    for (const TFormulaPage &page : FormulaPages()) {
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(++pageNumber));
        auto *grid = new QGridLayout(sheet);
        int index = 0;
        for (const TFormulaGroup &group : page.groups) {
            // Groups fill two columns row by row: index 0 goes to (0,0), 1 to (0,1), 2 to (1,0)
            // and 3 to (1,1).
            grid->addWidget(BuildGroup(group), index / 2, index % 2);
            ++index;
        }
        // Runs after all groups are added, since it searches the sheet's children for captions.
        AlignCaptions(sheet);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        // rowCount() is one past the last used row: three groups use rows 0 and 1, so row 2 takes
        // the spare height and keeps the groups at the top.
        grid->setRowStretch(grid->rowCount(), 1);
        pages_->addTab(new TScrollPage(sheet), Text(metric ? page.metricTitle : page.englishTitle));
    }
    for (QLineEdit *field : fields_) {
        keyFilter->InstallOn(field);
        // The window filters the field's events itself, so eventFilter sees each field losing
        // focus.
        field->installEventFilter(this);
    }
}

// Lays a group out as columns caption, field and unit. The three-phase group gets the AC choice as
// an extra first row, and the last row holds the Calculate button and the result. Each field and
// result is registered by its enum index.
QGroupBox *TFormulasWindow::BuildGroup(const TFormulaGroup &group)
{
    const bool metric = book_.System() == TUnitSystem::Metric;
    auto *box = new QGroupBox(Text(group.title));
    auto *grid = new QGridLayout(box);
    // Room for the sample number text plus two average characters of padding.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000,000.00")) +
                           fontMetrics().averageCharWidth() * 2;
    int row = 0;
    if (group.formula == TFormula::ThreePhase) {
        acChoice_ = new QComboBox(box);
        acChoice_->setObjectName(QStringLiteral("SELAC"));
        FillBox(acChoice_, AcCalculationNames());
        auto *caption = new QLabel(Text(AcChoiceCaption), box);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setBuddy(acChoice_);
        grid->addWidget(caption, row, 0);
        // The combo spans columns 1 and 2, and `row++` moves the first field to row 1.
        grid->addWidget(acChoice_, row++, 1, 1, 2);
        connect(acChoice_, &QComboBox::currentIndexChanged, this,
                &TFormulasWindow::AcChoiceChanged);
    }
    for (const TFormulaRow &spec : group.rows) {
        auto *field = new QLineEdit(box);
        field->setObjectName(Text(FieldInfo(spec.field).name));
        field->setAlignment(Qt::AlignRight);
        field->setMinimumWidth(fieldWidth);
        fields_[Index(spec.field)] = field;
        auto *caption = new QLabel(Text(spec.caption), box);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        // The fan and pump rows get a pressure-unit combo in the unit column; every other row gets
        // a fixed label in the book's units.
        if (spec.unit == TRowUnit::FanPressureBox) {
            pressure1_ = BuildPressureBox(TPressureBox::Fan);
            grid->addWidget(pressure1_, row, 2);
        } else if (spec.unit == TRowUnit::PumpPressureBox) {
            pressure2_ = BuildPressureBox(TPressureBox::Pump);
            grid->addWidget(pressure2_, row, 2);
        } else {
            grid->addWidget(new QLabel(Text(metric ? spec.metricUnit : spec.englishUnit), box), row,
                            2);
        }
        ++row;
    }

    const TFormulaInfo &info = FormulaInfo(group.formula);
    auto *button = new QPushButton(QStringLiteral("&Calculate"), box);
    button->setObjectName(Text(info.buttonName));
    // With auto-default off, pressing Enter in a field does not click a button that merely had
    // focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            [this, formula = group.formula] { CalculateClicked(formula); });
    auto *result = new QLabel(box);
    result->setObjectName(Text(info.resultName));
    result->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    results_[Index(group.formula)] = result;
    grid->addWidget(button, row, 0);
    grid->addWidget(result, row, 1, 1, 2);
    // The unit column takes any extra width, leaving the caption and field columns at their set
    // sizes.
    grid->setColumnStretch(2, 1);
    // Keeps the rows together when a neighbouring group makes this one taller.
    grid->setRowStretch(row + 1, 1);
    return box;
}

// Finds every label named "caption" anywhere on the sheet and gives each the largest size-hint
// width. For example, widths 80, 120 and 95 all become 120; a sheet with no captions is left
// unchanged.
void TFormulasWindow::AlignCaptions(QWidget *sheet)
{
    // The same caption width in every group of a page lines its fields up.
    const QList<QLabel *> captions = sheet->findChildren<QLabel *>(QStringLiteral("caption"));
    int width = 0;
    for (const QLabel *caption : captions)
        width = std::max(width, caption->sizeHint().width());
    for (QLabel *caption : captions)
        caption->setMinimumWidth(width);
}

// Created without a parent; it is reparented when added to the group's grid. The lambda carries
// the box kind, so one slot serves both combos.
QComboBox *TFormulasWindow::BuildPressureBox(TPressureBox box)
{
    auto *combo = new QComboBox;
    combo->setObjectName(box == TPressureBox::Fan ? QStringLiteral("PRESSURE1")
                                                  : QStringLiteral("PRESSURE2"));
    FillBox(combo, PressureUnitNames(book_.System(), box));
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, box](int index) { PressureChanged(box, index); });
    return combo;
}

// The returned layout has no parent until the constructor adds it to the window's layout. Back
// does nothing on the first page and Next does nothing on the last.
QHBoxLayout *TFormulasWindow::BuildPageButtons()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    const auto addButton = [&](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    QPushButton *back = addButton(QStringLiteral("GoBack"), QStringLiteral("&Go Back"));
    QPushButton *next = addButton(QStringLiteral("NextPage"), QStringLiteral("&Next Page"));
    QPushButton *close = addButton(QStringLiteral("CloseWindow"), QStringLiteral("&Close"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (pages_->currentIndex() > 0)
            pages_->setCurrentIndex(pages_->currentIndex() - 1);
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (pages_->currentIndex() + 1 < pages_->count())
            pages_->setCurrentIndex(pages_->currentIndex() + 1);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    return row;
}

void TFormulasWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only show events raised by the application, such as exec(), rerun FormShow; spontaneous ones
    // from the window system, such as restoring a minimised window, do not.
    if (!event->spontaneous())
        FormShow();
}

// Maps the watched object back to its field by searching fields_. The event is always passed on to
// the base class, so the focus change itself still happens.
bool TFormulasWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                if (fields_[i] == watched) {
                    FieldLeft(static_cast<TFormulaField>(i));
                    break;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The blockers stop the setCurrentIndex calls from firing PressureChanged or AcChoiceChanged,
// which would otherwise call the book's setters with the fields' current texts. The inner scope
// releases them before book_.Show(), so later user changes signal again.
void TFormulasWindow::FormShow()
{
    {
        const QSignalBlocker block1(pressure1_);
        const QSignalBlocker block2(pressure2_);
        const QSignalBlocker blockAc(acChoice_);
        pressure1_->setCurrentIndex(book_.PressureUnit(TPressureBox::Fan));
        pressure2_->setCurrentIndex(book_.PressureUnit(TPressureBox::Pump));
        acChoice_->setCurrentIndex(static_cast<int>(book_.AcCalculation()));
    }
    book_.Show();
    UpdateFields();
}

// Sends every field's text, not only the one left, then refreshes all controls from the book.
// CalculateClicked, PressureChanged and AcChoiceChanged follow the same pattern.
void TFormulasWindow::FieldLeft(TFormulaField field)
{
    book_.LeaveField(field, FieldTexts());
    UpdateFields();
}

void TFormulasWindow::CalculateClicked(TFormula formula)
{
    book_.Calculate(formula, FieldTexts());
    UpdateFields();
}

void TFormulasWindow::PressureChanged(TPressureBox box, int index)
{
    book_.SetPressureUnit(box, index, FieldTexts());
    UpdateFields();
}

void TFormulasWindow::AcChoiceChanged(int index)
{
    // Rejects -1, which a combo reports when it has no current item, and any index outside the
    // enum, before the cast to TAcCalculation.
    if (index < 0 || index >= static_cast<int>(AcCalculationCount))
        return;
    book_.SetAcCalculation(static_cast<TAcCalculation>(index), FieldTexts());
    UpdateFields();
}

void TFormulasWindow::UpdateFields()
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto field = static_cast<TFormulaField>(i);
        fields_[i]->setText(Text(book_.FieldText(field)));
        fields_[i]->setEnabled(book_.IsEnabled(field));
    }
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i]->setText(Text(book_.ResultText(static_cast<TFormula>(i))));
}

// Takes a snapshot of all fields in TFormulaField order, converted to std::string as UTF-8.
TFormulaBook::TFieldTexts TFormulasWindow::FieldTexts() const
{
    TFormulaBook::TFieldTexts texts;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        texts[i] = fields_[i]->text().toStdString();
    return texts;
}
