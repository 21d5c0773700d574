/*
 * Asks through a modal QDialog that is built fresh on each call and destroyed when the call
 * returns. The name field is prefilled with the offered name, while the password field always
 * starts empty.
 */
#include "update/CredentialDialog.h"

#include "update/UpdateTexts.h"
#include "widgets/ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCredentialDialog::TCredentialDialog(QWidget *parent) : parent_(parent) {}

bool TCredentialDialog::Ask(TCredentialTarget target, const QString &host, const QString &realm,
                            QString &userName, QString &password)
{
    // With parent_ null, the dialog is a top-level window.
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("CredentialDialog"));
    dialog.setWindowTitle(UpdateText::PasswordRequestCaption);
    FitToScreenOnShow(dialog, TCentreOn::Parent);

    auto *question = new QLabel(UpdateText::PasswordRequest(target, host, realm), &dialog);
    question->setObjectName(QStringLiteral("lblPasswordRequest"));
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);

    auto *name = new QLineEdit(userName, &dialog);
    name->setObjectName(QStringLiteral("CredentialUserName"));
    auto *secret = new QLineEdit(&dialog);
    secret->setObjectName(QStringLiteral("CredentialPassword"));
    secret->setEchoMode(QLineEdit::Password);

    auto *fields = new QFormLayout;
    fields->addRow(UpdateText::UserNameLabel, name);
    fields->addRow(UpdateText::PasswordLabel, secret);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 50);
    (userName.isEmpty() ? name : secret)->setFocus();

    // On cancel or close, userName and password are left as they came in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    userName = name->text();
    password = secret->text();
    return true;
}
