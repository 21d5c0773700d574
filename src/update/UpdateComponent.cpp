/*
 * Runs one update check at a time through a single transfer object. CheckForUpdate checks the
 * server address and starts fetching the description. OnDescription turns the result into a
 * message, a question and possibly the upgrade wizard. Every path ends in EndCheck, which clears
 * busy_ and emits CheckFinished, while interactive_ decides for the whole check whether Report
 * shows anything.
 */
#include "update/UpdateComponent.h"

#include "project/Reg.h"
#include "project/TempFolder.h"
#include "project/UserMessages.h"
#include "update/SecretStore.h"
#include "update/UpdateDescription.h"
#include "update/UpdateTexts.h"
#include "update/UpdateTransfer.h"
#include "update/UpdateVersion.h"

TUpdateComponent::TUpdateComponent(QObject *parent)
    : QObject(parent), transfer_(new TUpdateTransfer(this))
{
}

TUpdateComponent::~TUpdateComponent() = default;

void TUpdateComponent::SetServer(const TUpdateServerSettings &server)
{
    server_ = server;
    transfer_->SetServerCredentials(server.UserName, server.Password);
}

void TUpdateComponent::LoadServerSettings(const TReg &reg, ISecretStore *secrets)
{
    TUpdateServerSettings server = ReadUpdateServerSettings(reg);
    // The password is not in the store, so the one already held is kept until the keyring answers;
    // a reload does not clear it.
    server.Password = server_.Password;
    SetServer(server);
    if (secrets == nullptr)
        return;
    QPointer<TUpdateComponent> self(this);
    secrets->Read(SecretKey::UpdateServerPassword,
                  [self](TSecretStatus status, const QString &secret) {
                      if (self && status == TSecretStatus::Ok) {
                          // server_ is copied when the answer arrives, so changes made since the
                          // read are kept and only the password is replaced. Answers other than Ok
                          // leave the password unchanged.
                          TUpdateServerSettings withPassword = self->server_;
                          withPassword.Password = secret;
                          self->SetServer(withPassword);
                      }
                  });
}

void TUpdateComponent::SetProxy(const TProxySettings &proxy)
{
    transfer_->SetProxy(proxy);
}

const TProxySettings &TUpdateComponent::Proxy() const
{
    return transfer_->Proxy();
}

void TUpdateComponent::SetCredentialPrompt(ICredentialPrompt *prompt)
{
    transfer_->SetCredentialPrompt(prompt);
}

void TUpdateComponent::SetIdleTimeout(int milliseconds)
{
    transfer_->SetIdleTimeout(milliseconds);
}

bool TUpdateComponent::CheckForUpdate(bool silent)
{
    // A refused call emits nothing; the check that is running will emit CheckFinished.
    if (busy_)
        return false;
    busy_ = true;
    interactive_ = !silent;
    transfer_->SetPromptAllowed(interactive_);

    // These early exits emit CheckFinished before CheckForUpdate returns true.
    if (server_.Address.trimmed().isEmpty()) {
        Report(TMessageKind::Information, UpdateText::NoServerConfigured);
        EndCheck(false);
        return true;
    }
    descriptionAddress_ = QUrl(server_.Address.trimmed(), QUrl::StrictMode);
    if (!IsUpdateTransferAddress(descriptionAddress_)) {
        Report(TMessageKind::Error, UpdateText::InvalidServerAddress);
        EndCheck(false);
        return true;
    }
    // The connection is kept so OnDescription can drop it first thing: the wizard later uses the
    // same transfer, and its Finished signals must not reach OnDescription.
    descriptionConnection_ =
        connect(transfer_, &TUpdateTransfer::Finished, this, &TUpdateComponent::OnDescription);
    transfer_->Start(descriptionAddress_, nullptr, MaxUpdateDescriptionBytes);
    return true;
}

void TUpdateComponent::OnDescription(const TTransferResult &result)
{
    disconnect(descriptionConnection_);
    switch (result.Status) {
    case TTransferStatus::Ok:
        break;
    case TTransferStatus::FileLost:
        Report(TMessageKind::Error, UpdateText::FileLost);
        EndCheck(false);
        return;
    case TTransferStatus::AuthenticationFailed:
        Report(TMessageKind::Error, UpdateText::AccessRefused);
        EndCheck(false);
        return;
    case TTransferStatus::TooLarge:
        Report(TMessageKind::Error, UpdateText::InvalidDescription);
        EndCheck(false);
        return;
    // A cancelled fetch ends without a message.
    case TTransferStatus::Cancelled:
        EndCheck(false);
        return;
    case TTransferStatus::ConnectionLost:
    case TTransferStatus::WriteFailed:
        Report(TMessageKind::Error, UpdateText::ConnectionLost(result.ErrorText));
        EndCheck(false);
        return;
    }

    const auto description = ParseUpdateDescription(result.Data, descriptionAddress_);
    if (!description) {
        Report(TMessageKind::Error, UpdateText::InvalidDescription);
        EndCheck(false);
        return;
    }
    // A version that CompareVersions cannot compare counts as not newer, through value_or(0).
    const bool newer = CompareVersions(description->Version, ProgramVersion).value_or(0) > 0;
    // A silent check only reports whether a newer version exists.
    if (!interactive_) {
        EndCheck(newer);
        return;
    }
    if (!newer) {
        Report(TMessageKind::Information, UpdateText::NoNewerVersion);
        EndCheck(false);
        return;
    }

    const TMessageAnswer answer =
        UserMessages().Ask(TMessageKind::Confirmation,
                           UpdateText::UpgradeQuestion(description->Version, description->Date,
                                                       description->ReleaseNotes),
                           TMessageButtons::YesNo, TMessageAnswer::Yes);
    if (answer != TMessageAnswer::Yes) {
        // Declining still reports that an update is available.
        EndCheck(true);
        return;
    }
    // Without a configured folder, downloads go to TempFolder().
    const QString folder = downloadFolder_.isEmpty() ? TempFolder() : downloadFolder_;
    wizard_ = new TUpgradeWizard(*transfer_, folder, opener_, parentWindow_, this);
    // The wizard is deleted later because Done is emitted by the wizard itself; the check ends
    // only when the wizard is done.
    connect(wizard_, &TUpgradeWizard::Done, this, [this] {
        wizard_->deleteLater();
        wizard_ = nullptr;
        EndCheck(true);
    });
    wizard_->Run(*description);
}

void TUpdateComponent::Report(TMessageKind kind, const QString &text)
{
    if (interactive_)
        UserMessages().Show(kind, text);
}

void TUpdateComponent::EndCheck(bool updateAvailable)
{
    // This is read before interactive_ is reset, so the signal tells how this check ran. busy_ is
    // cleared before the emit, so a slot may start a new check.
    const bool silent = !interactive_;
    busy_ = false;
    interactive_ = false;
    emit CheckFinished(silent, updateAvailable);
}
