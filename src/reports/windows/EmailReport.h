#pragma once

#include "reports/model/MailHandOff.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "E-mail Report": the recipient, subject and message text of the e-mailed report.
// "Create &E-Mail" writes the report as a PDF into the private temporary folder and hands
// it to the mail program; the window then closes. It is created once, and the message
// text typed stays for the next e-mail of the run.
class TEmailReport final : public QDialog
{
    Q_OBJECT

public:
    // Writes the report as a PDF to `path`. False with `error` set on failure; false with
    // an empty `error` when the user stopped it.
    using TWriteAttachment = std::function<bool(const QString &path, QString *error)>;

    explicit TEmailReport(QWidget *parent = nullptr);

    // Not owned; nullptr: the user's mail program.
    void SetMailHandOff(IMailHandOff *handOff);

    // What the e-mail action does before the window shows: "To:" and "Subject:", the
    // attachment's name without folder and extension, and how to write it.
    void Prepare(const QString &recipient, const QString &subject, const QString &attachmentName,
                 TWriteAttachment writeAttachment);
    // Prepare, then shows the window modally.
    int Execute(const QString &recipient, const QString &subject, const QString &attachmentName,
                TWriteAttachment writeAttachment);

    // The file the attachment is written to: the temporary folder, the name, ".pdf";
    // empty without a temporary folder.
    QString AttachmentPath() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void CreateMailClick();
    void GoBackButtonClick();
    // Steps 1 to 4 of "Create &E-Mail". False with `error` set on failure; false with an
    // empty `error` when the user stopped the report.
    bool CreateAndSend(QString *error);
    void SetStatus(const QString &text);

    TMailHandOff systemMail_;
    IMailHandOff *handOff_ = &systemMail_;
    QString attachmentName_;
    TWriteAttachment writeAttachment_;

    QLineEdit *Addr = nullptr;
    QLineEdit *SUBJECT = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *MAILSTAT = nullptr;
    QPushButton *CreateMail = nullptr;
    QPushButton *Go_Back_Button = nullptr;
};
