/*
 * Reads a duty cycle from a log file in a dialog. After a file is chosen, OpenFile opens the
 * session, previews its first lines and the detected layout, and starts a read. StartRead runs the
 * session's Read on a worker thread, with progress and a stop button. FinishRead then rebins the
 * rows with the current settings. Changing the columns or the date order reads the file again,
 * while the quantity, full scale and off threshold only rebin. During a read the worker owns
 * session_, so the inputs are disabled and most entry points return early.
 */
#include "workspace/editor/DutyLogWindow.h"

#include "widgets/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

namespace {

// Lines of the file shown before reading, enough to see titles, header and data.
constexpr std::size_t PreviewLines = 12;
// Longer preview lines are cut to this many characters and end with an ellipsis.
constexpr int PreviewWidth = 160;

// Builds the string from the view's explicit length, so the text need not be null-terminated.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

TDutyLogWindow::TDutyLogWindow(std::function<QString(QWidget *)> chooseFile, QWidget *parent)
    : QDialog(parent), chooseFile_(std::move(chooseFile))
{
    setObjectName(QStringLiteral("DutyLogWindow"));
    setWindowTitle(QStringLiteral("Duty Cycle from Log"));
    Build();
    // The starting size is in average characters and lines, so it follows the font.
    resize(150 * fontMetrics().averageCharWidth(), 48 * fontMetrics().height());
    FitToScreenOnShow(*this, TCentreOn::Parent);
    // Until a file has been read, only the choose button is usable.
    SetInputsEnabled(false);
    choose_->setEnabled(true);
}

TDutyLogWindow::~TDutyLogWindow()
{
    // Setting the flag makes the progress callback ask Read to stop. Waiting ensures the worker
    // has ended before session_ and the widgets it touches are destroyed.
    cancel_ = true;
    if (worker_ != nullptr)
        worker_->wait();
}

void TDutyLogWindow::Build()
{
    // Everything but the bottom row is the body, which scrolls when the screen is smaller
    // than it (a laptop, a large scale): the window fits the screen and its buttons stay
    // in sight.
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnlDutyLog_Body"));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Log file:"), this));
    file_ = new QLabel(QStringLiteral("(none)"), this);
    file_->setObjectName(QStringLiteral("lblDutyLog_File"));
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileRow->addWidget(file_, 1);
    choose_ = new QPushButton(QStringLiteral("Choose File\u2026"), this);
    choose_->setObjectName(QStringLiteral("btnDutyLog_Choose"));
    choose_->setAutoDefault(false);
    connect(choose_, &QPushButton::clicked, this, &TDutyLogWindow::ChooseFile);
    fileRow->addWidget(choose_);
    layout->addLayout(fileRow);

    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName(QStringLiteral("txtDutyLog_Preview"));
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The preview is fixed at five lines plus its frame; longer previews scroll inside it.
    preview_->setFixedHeight(preview_->fontMetrics().lineSpacing() * 5 +
                             2 * preview_->frameWidth() + 8);
    layout->addWidget(preview_);
    detected_ = new QLabel(this);
    detected_->setObjectName(QStringLiteral("lblDutyLog_Detected"));
    layout->addWidget(detected_);

    auto *middle = new QHBoxLayout;
    // On a small screen the settings and figures scroll rather than push the window
    // off it.
    auto *settings = new QScrollArea(this);
    settings->setObjectName(QStringLiteral("scrDutyLog_Settings"));
    settings->setWidget(BuildSettings());
    settings->setWidgetResizable(true);
    settings->setFrameShape(QFrame::NoFrame);
    settings->setFocusPolicy(Qt::NoFocus);
    settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the form's own fixed width plus a scrollbar, so a vertical scrollbar never
    // covers the form.
    settings->setFixedWidth(settings->widget()->width() +
                            settings->verticalScrollBar()->sizeHint().width());
    middle->addWidget(settings);
    middle->addWidget(BuildCharts(), 1);
    layout->addLayout(middle, 1);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblDutyLog_Message"));
    message_->setWordWrap(true);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    message_->setPalette(palette);
    layout->addWidget(message_);

    auto *bottom = new QHBoxLayout;
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("prgDutyLog_Read"));
    // The range is in thousandths, matching progress_ as the worker sets it.
    progressBar_->setRange(0, 1000);
    progressBar_->setTextVisible(false);
    progressBar_->hide();
    bottom->addWidget(progressBar_, 1);
    cancelRead_ = new QPushButton(QStringLiteral("Stop Reading"), this);
    cancelRead_->setObjectName(QStringLiteral("btnDutyLog_StopReading"));
    cancelRead_->setAutoDefault(false);
    cancelRead_->hide();
    connect(cancelRead_, &QPushButton::clicked, this, &TDutyLogWindow::CancelRead);
    bottom->addWidget(cancelRead_);
    bottom->addStretch(0);
    hoursPerYear_ =
        new QCheckBox(QStringLiteral("Set the hours per year to the measured value"), this);
    hoursPerYear_->setObjectName(QStringLiteral("chkDutyLog_HoursPerYear"));
    bottom->addWidget(hoursPerYear_);
    auto *buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    apply_->setObjectName(QStringLiteral("btnDutyLog_Apply"));
    apply_->setToolTip(QStringLiteral("Fill the duty cycle of the system with these rows"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnDutyLog_Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel goes through the overridden reject, which stops a running read first.
    connect(buttons, &QDialogButtonBox::rejected, this, &TDutyLogWindow::reject);
    bottom->addWidget(buttons);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrDutyLog_Body"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addLayout(bottom);

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(50);
    // The worker only writes the atomic progress_, and this 50 ms timer copies it into the bar on
    // the window's thread.
    connect(progressTimer_, &QTimer::timeout, this,
            [this] { progressBar_->setValue(progress_.load()); });
    ClearOutcome();
}

QWidget *TDutyLogWindow::BuildSettings()
{
    auto *box = new QGroupBox(QStringLiteral("Log"));
    auto *form = new QFormLayout(box);
    timeColumn_ = new QComboBox(box);
    timeColumn_->setObjectName(QStringLiteral("cboDutyLog_TimeColumn"));
    valueColumn_ = new QComboBox(box);
    valueColumn_->setObjectName(QStringLiteral("cboDutyLog_ValueColumn"));
    dateOrder_ = new QComboBox(box);
    dateOrder_->setObjectName(QStringLiteral("cboDutyLog_DateOrder"));
    dateOrder_->addItem(QStringLiteral("Month first (MM/DD)"));
    dateOrder_->addItem(QStringLiteral("Day first (DD/MM)"));
    dateOrder_->setToolTip(
        QStringLiteral("How slashed dates are read when no date of the time column has a "
                       "part above 12"));
    quantity_ = new QComboBox(box);
    quantity_->setObjectName(QStringLiteral("cboDutyLog_Quantity"));
    quantity_->addItems({QStringLiteral("Flow"), QStringLiteral("Speed"), QStringLiteral("Power")});
    fullScale_ = new QLineEdit(box);
    fullScale_->setObjectName(QStringLiteral("edtDutyLog_FullScale"));
    fullScale_->setToolTip(
        QStringLiteral("The value at full flow, in the log's own unit; empty: the largest value"));
    offBelow_ = new QDoubleSpinBox(box);
    offBelow_->setObjectName(QStringLiteral("spnDutyLog_OffBelow"));
    offBelow_->setRange(0, 100);
    offBelow_->setDecimals(1);
    offBelow_->setValue(5);
    offBelow_->setSuffix(QStringLiteral(" %"));
    offBelow_->setToolTip(QStringLiteral("Samples below this share of full flow are off time"));
    form->addRow(QStringLiteral("Time column:"), timeColumn_);
    form->addRow(QStringLiteral("Value column:"), valueColumn_);
    form->addRow(QStringLiteral("Dates:"), dateOrder_);
    form->addRow(QStringLiteral("Value is:"), quantity_);
    form->addRow(QStringLiteral("Full scale:"), fullScale_);
    form->addRow(QStringLiteral("Off below:"), offBelow_);

    auto *figures = new QWidget(box);
    figures->setObjectName(QStringLiteral("pnlDutyLog_Figures"));
    figures_ = new QFormLayout(figures);
    figures_->setContentsMargins(0, 8, 0, 0);
    form->addRow(figures);

    // Changing a column or the date order needs a fresh read, and only when a file is open.
    const auto reread = [this] {
        if (session_.IsOpen())
            StartRead();
    };
    connect(timeColumn_, &QComboBox::activated, this, reread);
    connect(valueColumn_, &QComboBox::activated, this, reread);
    connect(dateOrder_, &QComboBox::activated, this, reread);
    // These settings only rebin rows that have already been read.
    connect(quantity_, &QComboBox::activated, this, &TDutyLogWindow::Rebin);
    connect(fullScale_, &QLineEdit::editingFinished, this, &TDutyLogWindow::Rebin);
    connect(offBelow_, &QDoubleSpinBox::valueChanged, this, &TDutyLogWindow::Rebin);
    box->setFixedWidth(box->sizeHint().width() + 12 * fontMetrics().averageCharWidth());
    return box;
}

void TDutyLogWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The file comes first: ask for it as soon as the window is up.
    if (!askedForFile_) {
        askedForFile_ = true;
        // A zero-delay timer lets the window finish showing before the chooser opens. The checks
        // run again inside because a file may have been opened by then.
        QTimer::singleShot(0, this, [this] {
            if (!session_.IsOpen() && !IsReading())
                ChooseFile();
        });
    }
}

void TDutyLogWindow::reject()
{
    // Only the flag is set here; the destructor waits for the worker.
    CancelRead();
    QDialog::reject();
}

bool TDutyLogWindow::HoursPerYearChosen() const
{
    return hoursPerYear_->isChecked();
}

void TDutyLogWindow::ChooseFile()
{
    // With no chooser, or while reading, the call does nothing. An empty path keeps the current
    // file.
    if (!chooseFile_ || IsReading())
        return;
    const QString path = chooseFile_(this);
    if (!path.isEmpty())
        OpenFile(path);
}

void TDutyLogWindow::OpenFile(const QString &path)
{
    if (IsReading())
        return;
    // The old result and the Apply button are cleared before anything of the new file is shown.
    result_.reset();
    apply_->setEnabled(false);
    file_->setText(QFileInfo(path).fileName());
    file_->setToolTip(path);
    // Only the head is read here; the rows are read as a stream by the worker.
    const std::string error =
        session_.Open(TLogSource::File(std::filesystem::path(path.toStdU16String())));

    // The first lines show whether the log was taken or not, so the user sees why.
    QString preview;
    // The preview is filled even when Open reports an error, so the user sees the lines that were
    // rejected.
    for (const TLogLine &line : session_.Preview(PreviewLines)) {
        QString text = FromUtf8(line.text);
        if (text.size() > PreviewWidth)
            text = text.left(PreviewWidth) + QStringLiteral("\u2026");
        // Each line is prefixed with its number, right-aligned in four places.
        preview += QStringLiteral("%1 | ").arg(line.number, 4) + text + u'\n';
    }
    preview_->setPlainText(preview);
    timeColumn_->clear();
    valueColumn_->clear();
    ClearOutcome();
    if (!error.empty()) {
        detected_->clear();
        ShowProblem(FromUtf8(error));
        return;
    }
    const TLogLayout &layout = session_.Layout();
    detected_->setText(FromUtf8(DutyLogLayoutText(layout)));
    for (const std::string &label : session_.ColumnLabels()) {
        timeColumn_->addItem(FromUtf8(label));
        valueColumn_->addItem(FromUtf8(label));
    }
    // The layout's detected columns are preselected before the first read.
    timeColumn_->setCurrentIndex(static_cast<int>(layout.timeColumn));
    valueColumn_->setCurrentIndex(static_cast<int>(layout.valueColumn));
    StartRead();
}

TDateOrder TDutyLogWindow::DateOrder() const
{
    // Index 1 is the day-first entry; any other index reads dates month first.
    return dateOrder_->currentIndex() == 1 ? TDateOrder::DayFirst : TDateOrder::MonthFirst;
}

void TDutyLogWindow::SetInputsEnabled(bool enabled)
{
    for (QWidget *input : std::initializer_list<QWidget *>{
             choose_, timeColumn_, valueColumn_, dateOrder_, quantity_, fullScale_, offBelow_})
        input->setEnabled(enabled);
}

void TDutyLogWindow::StartRead()
{
    if (IsReading())
        return;
    result_.reset();
    apply_->setEnabled(false);
    message_->clear();
    SetInputsEnabled(false);
    cancel_ = false;
    progress_ = 0;
    progressBar_->setValue(0);
    progressBar_->show();
    cancelRead_->show();
    progressTimer_->start();
    // An empty combo box has index -1, which is clamped to 0.
    const auto time = static_cast<std::size_t>(std::max(0, timeColumn_->currentIndex()));
    const auto value = static_cast<std::size_t>(std::max(0, valueColumn_->currentIndex()));
    const TDateOrder order = DateOrder();
    // The worker writes this flag, and it is read only after the thread has finished.
    readCompleted_ = false;
    // The session is left to the worker until it ends: the inputs that would use it are
    // disabled meanwhile.
    worker_ = QThread::create([this, time, value, order] {
        readCompleted_ = session_.Read(time, value, order, [this](double share) {
            // The share becomes thousandths for the bar, and the callback returns false once
            // cancel_ is set.
            progress_ = static_cast<int>(share * 1000);
            return !cancel_.load();
        });
    });
    worker_->setParent(this);
    // With this as the context object, the finished signal is delivered on the window's thread, so
    // FinishRead may touch widgets.
    connect(worker_, &QThread::finished, this, [this] { FinishRead(readCompleted_); });
    worker_->start();
}

void TDutyLogWindow::CancelRead()
{
    cancel_ = true;
}

void TDutyLogWindow::FinishRead(bool completed)
{
    // Waiting makes sure the thread has fully ended before it is scheduled for deletion.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    progressTimer_->stop();
    progressBar_->hide();
    cancelRead_->hide();
    SetInputsEnabled(true);
    // A stopped read leaves result_ empty and Apply disabled.
    if (completed)
        Rebin();
    else
        ShowProblem(QStringLiteral("Reading was stopped; choose the file again to read it."));
    // ReadFinished is emitted whether or not the read completed.
    emit ReadFinished();
}

TDutyLogSettings TDutyLogWindow::Settings(QString &problem) const
{
    TDutyLogSettings settings;
    // The cast relies on the quantity items' order, Flow, Speed and Power, matching TLogQuantity.
    settings.quantity = static_cast<TLogQuantity>(quantity_->currentIndex());
    const std::string fullScale = fullScale_->text().trimmed().toStdString();
    if (!fullScale.empty()) {
        // Typed with either mark; numbers have no thousands separators here.
        settings.fullScale = ParseLogDecimal(fullScale, '.');
        if (!settings.fullScale)
            settings.fullScale = ParseLogDecimal(fullScale, ',');
        if (!settings.fullScale)
            problem = QStringLiteral("The full scale is not a number.");
    }
    // The spin value is written with a period at its own decimals and parsed back: 5 becomes
    // "5.0". If that fails, offBelow keeps its default.
    if (const auto off = ParseLogDecimal(
            QString::number(offBelow_->value(), 'f', offBelow_->decimals()).toStdString(), '.'))
        settings.offBelow = *off;
    return settings;
}

void TDutyLogWindow::Rebin()
{
    if (!session_.IsOpen() || IsReading())
        return;
    QString problem;
    const TDutyLogSettings settings = Settings(problem);
    // An unreadable full scale clears the outcome and shows the message instead of binning.
    if (!problem.isEmpty()) {
        ClearOutcome();
        ShowProblem(problem);
        return;
    }
    ShowOutcome(session_.Bin(settings), settings);
}

void TDutyLogWindow::ShowProblem(const QString &text)
{
    // The message stays until another problem replaces it or StartRead clears it.
    message_->setText(text);
}
