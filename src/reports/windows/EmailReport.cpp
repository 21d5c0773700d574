/*
 * Runs the "E-mail Report" dialog: Prepare or Execute fills the recipient and subject and stores
 * the attachment's name and writer, and the "Create &E-Mail" button drives CreateAndSend.
 * CreateAndSend builds the attachment path, replaces any older file, lets the stored writer
 * produce the PDF, checks that the file exists, and passes subject, message, path and recipient to
 * the mail hand-off. The status label is repainted at each step. CreateMailClick turns any failure
 * or exception into a warning and closes the dialog either way: accepted when sent, rejected
 * otherwise.
 */
#include "reports/windows/EmailReport.h"

#include "project/TempFolder.h"
#include "project/UserMessages.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetBuilders.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString PreparingStatus = QStringLiteral("Preparing Attachement...");
const QString OpeningStatus = QStringLiteral("Opening mail program...");
const QString DoneStatus = QStringLiteral("OK");
const QString FailureWarning =
    QStringLiteral("An error occurred during the e-mail / export process..");

// The message memo's size in characters and lines.
constexpr int MemoColumns = 60;
// At an average character width of 7 px and a line spacing of 16 px, the memo is at least 420 by
// 128 px.
constexpr int MemoLines = 8;

} // namespace

TEmailReport::TEmailReport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EmailReport"));
    setWindowTitle(QStringLiteral("E-mail Report"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    Addr = new QLineEdit(this);
    Addr->setObjectName(QStringLiteral("Addr"));
    SUBJECT = new QLineEdit(this);
    SUBJECT->setObjectName(QStringLiteral("SUBJECT"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves on to the next field instead of typing a tab character into the message.
    Memo1->setTabChangesFocus(true);
    const QFontMetrics metrics = Memo1->fontMetrics();
    Memo1->setMinimumSize(metrics.averageCharWidth() * MemoColumns,
                          metrics.lineSpacing() * MemoLines);
    MAILSTAT = new QLabel(this);
    MAILSTAT->setObjectName(QStringLiteral("MAILSTAT"));

    CreateMail = NewButton(QStringLiteral("CreateMail"), QStringLiteral("Create &E-Mail"), this);
    Go_Back_Button = NewButton(QStringLiteral("Go_Back_Button"), QStringLiteral("&Close"), this);
    connect(CreateMail, &QPushButton::clicked, this, &TEmailReport::CreateMailClick);
    connect(Go_Back_Button, &QPushButton::clicked, this, &TEmailReport::GoBackButtonClick);

    auto *fields = new QGridLayout;
    // Puts the caption in column 0 and the field in column 1; the memo's caption is top-aligned so
    // it stays level with the memo's first line.
    const auto addRow = [&](int row, const QString &caption, QWidget *field,
                            Qt::Alignment alignment) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0, Qt::AlignLeft | alignment);
        fields->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("To:"), Addr, Qt::AlignVCenter);
    addRow(1, QStringLiteral("Subject:"), SUBJECT, Qt::AlignVCenter);
    addRow(2, QStringLiteral("Message:"), Memo1, Qt::AlignTop);
    addRow(3, QStringLiteral("Status:"), MAILSTAT, Qt::AlignVCenter);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CreateMail);
    buttons->addWidget(Go_Back_Button);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized, which matches the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreenOnShow(*this, TCentreOn::Parent);
}

void TEmailReport::SetMailHandOff(IMailHandOff *handOff)
{
    // Falls back to the built-in hand-off, so CreateAndSend always has a hand-off to call.
    handOff_ = handOff != nullptr ? handOff : &systemMail_;
}

void TEmailReport::Prepare(const QString &recipient, const QString &subject,
                           const QString &attachmentName, TWriteAttachment writeAttachment)
{
    Addr->setText(recipient);
    SUBJECT->setText(subject);
    attachmentName_ = attachmentName;
    // Prepare alone keeps the writer until the next Prepare; only Execute clears it.
    writeAttachment_ = std::move(writeAttachment);
}

int TEmailReport::Execute(const QString &recipient, const QString &subject,
                          const QString &attachmentName, TWriteAttachment writeAttachment)
{
    Prepare(recipient, subject, attachmentName, std::move(writeAttachment));
    // Blocks until CreateMailClick or the Close button ends the dialog with accept or reject.
    const int result = exec();
    // The writer refers to the action's workspace, which ends with the action.
    writeAttachment_ = {};
    return result;
}

QString TEmailReport::AttachmentPath() const
{
    const QString folder = TempFolder();
    // For example, folder "/tmp/app" and name "House" give "/tmp/app/House.pdf". An empty result
    // makes CreateAndSend fail.
    if (folder.isEmpty() || attachmentName_.isEmpty())
        return QString();
    return folder + u'/' + attachmentName_ + QStringLiteral(".pdf");
}

void TEmailReport::showEvent(QShowEvent *event)
{
    // Clears the last run's status each time the window opens. The message text is not cleared.
    FormShow();
    QDialog::showEvent(event);
}

void TEmailReport::FormShow()
{
    MAILSTAT->clear();
}

void TEmailReport::GoBackButtonClick()
{
    reject();
}

void TEmailReport::SetStatus(const QString &text)
{
    MAILSTAT->setText(text);
    // The report and the mail program keep the event loop busy; show the step now.
    MAILSTAT->repaint();
}

bool TEmailReport::CreateAndSend(QString *error)
{
    // Stays disabled while the work runs, so a second click cannot start another e-mail;
    // CreateMailClick enables it again whatever the outcome.
    CreateMail->setEnabled(false);
    SetStatus(PreparingStatus);

    const QString path = AttachmentPath();
    if (path.isEmpty() || !writeAttachment_) {
        *error = QStringLiteral("no folder for the attachment");
        return false;
    }
    // An older report of the same name is replaced without asking; one that cannot be
    // removed must not be mailed in place of this one.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        *error = QStringLiteral("%1 cannot be replaced").arg(path);
        return false;
    }
    // The writer fills `error` itself, or leaves it empty when the user stopped it; either result
    // is passed on unchanged.
    if (!writeAttachment_(path, error))
        return false;
    // A writer that reports success without producing the file still counts as a failure.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("%1 was not written").arg(path);
        return false;
    }

    SetStatus(OpeningStatus);
    handOff_->SendMail(SUBJECT->text(), Memo1->toPlainText(), path, Addr->text());
    SetStatus(DoneStatus);
    return true;
}

void TEmailReport::CreateMailClick()
{
    // The try block turns exceptions into error text, so the button is enabled again and the
    // dialog still closes.
    QString error;
    bool sent = false;
    try {
        sent = CreateAndSend(&error);
    } catch (const std::exception &exception) {
        error = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    CreateMail->setEnabled(true);
    // An empty error means the user stopped the work, so no warning is shown, but the dialog is
    // still rejected.
    if (!sent && !error.isEmpty())
        UserMessages().Show(TMessageKind::Warning, FailureWarning + u'\n' + error);
    if (sent)
        accept();
    else
        reject();
}
