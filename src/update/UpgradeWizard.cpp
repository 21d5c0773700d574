/*
 * Drives one installer download from start to hand-over. Run opens the target file in the folder
 * and shows a progress window, then starts the shared TUpdateTransfer with the file as sink.
 * OnFinished undoes the connections, closes the window and file, and queues Conclude. Conclude
 * reports failures, deletes bad files, compares the SHA-256 with the description, asks the user,
 * and calls the opener. Every path ends in End, which emits Done exactly once per Run.
 */
#include "update/UpgradeWizard.h"

#include "project/UserMessages.h"
#include "update/DownloadProgress.h"
#include "update/UpdateTexts.h"
#include "update/UpdateTransfer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// Cancelled and Ok map to an empty text, which Conclude takes as "show nothing"; ConnectionLost
// falls through to a text that carries the transfer's detail.
QString TransferFailureText(const TTransferResult &result)
{
    switch (result.Status) {
    case TTransferStatus::FileLost:
        return UpdateText::FileLost;
    case TTransferStatus::AuthenticationFailed:
        return UpdateText::AccessRefused;
    case TTransferStatus::TooLarge:
        return UpdateText::DownloadTooLarge;
    case TTransferStatus::WriteFailed:
        return UpdateText::DownloadNotSaved;
    case TTransferStatus::Cancelled:
    case TTransferStatus::Ok:
        return QString();
    case TTransferStatus::ConnectionLost:
        break;
    }
    return UpdateText::ConnectionLost(result.ErrorText);
}

} // namespace

bool OpenWithSystem(const QString &filePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

// Keeps only ASCII letters, digits, ".", "-" and "_", so separators and other characters cannot
// survive. Leading dots are then stripped and the name is cut to 100 characters. For example,
// "Setup 2.1.exe" gives "Setup2.1.exe", and ".hidden" gives "hidden".
QString DownloadFileName(const QUrl &address)
{
    QString name;
    for (QChar c : address.fileName()) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
        if (plain)
            name += c;
    }
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("WattmereUpdate") : name.left(100);
}

TUpgradeWizard::TUpgradeWizard(TUpdateTransfer &transfer, QString folder, TInstallerOpener opener,
                               QWidget *parentWindow, QObject *parent)
    : QObject(parent), transfer_(transfer), folder_(std::move(folder)), opener_(std::move(opener)),
      parentWindow_(parentWindow)
{
}

// The transfer is shared and may outlive the wizard, so its signals must no longer reach this
// object; progress_ is a QPointer, so a window already deleted leaves nothing to delete.
TUpgradeWizard::~TUpgradeWizard()
{
    for (const auto &connection : connections_)
        disconnect(connection);
    delete progress_;
}

void TUpgradeWizard::Run(const TUpdateDescription &description)
{
    description_ = description;
    // Done(false) is emitted before Run returns on this path, so callers must already be
    // listening.
    if (folder_.isEmpty()) {
        UserMessages().Show(TMessageKind::Error, UpdateText::DownloadNotSaved);
        End(false);
        return;
    }
    file_ =
        std::make_unique<QFile>(QDir(folder_).filePath(DownloadFileName(description.DownloadUrl)));
    // Truncate makes a new download replace an earlier file of the same name.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserMessages().Show(TMessageKind::Error, UpdateText::DownloadNotSaved);
        End(false);
        return;
    }

    progress_ = new TDownloadProgress(parentWindow_);
    // Cancel aborts the transfer, which then reports Cancelled through the same OnFinished path as
    // any other ending.
    connect(progress_, &TDownloadProgress::Cancelled, &transfer_, &TUpdateTransfer::Abort);
    progress_->show();

    // The connections are kept so that OnFinished and the destructor can remove exactly these,
    // leaving other users of the transfer connected.
    connections_ = {
        connect(&transfer_, &TUpdateTransfer::Finished, this, &TUpgradeWizard::OnFinished),
        connect(&transfer_, &TUpdateTransfer::Progress, progress_, &TDownloadProgress::SetProgress),
    };
    transfer_.Start(description.DownloadUrl, file_.get(), MaxInstallerBytes);
}

void TUpgradeWizard::OnFinished(const TTransferResult &result)
{
    for (const auto &connection : connections_)
        disconnect(connection);
    connections_.clear();
    if (progress_) {
        progress_->Finish();
        progress_->deleteLater();
    }

    const QString filePath = file_->fileName();
    // Bytes still buffered may fail to reach the disk; such a failure counts as not stored, even
    // when the transfer itself succeeded.
    const bool stored = file_->flush();
    file_->close();
    file_.reset();

    // Messages and questions wait for the event loop: they must not run inside the
    // transfer's report or inside the Cancel click that ended it.
    QMetaObject::invokeMethod(
        this, [this, result, filePath, stored] { Conclude(result, filePath, stored); },
        Qt::QueuedConnection);
}

void TUpgradeWizard::Conclude(const TTransferResult &result, const QString &filePath, bool stored)
{
    // A partial or failed file is always removed. A storage failure takes precedence in the
    // message over the transfer's own status.
    if (result.Status != TTransferStatus::Ok || !stored) {
        QFile::remove(filePath);
        const QString text = stored ? TransferFailureText(result) : UpdateText::DownloadNotSaved;
        if (!text.isEmpty())
            UserMessages().Show(TMessageKind::Error, text);
        End(false);
        return;
    }
    // The hash covers every byte that was received, which are the same bytes written to the file.
    if (result.Sha256 != description_.Sha256) {
        QFile::remove(filePath);
        UserMessages().Show(TMessageKind::Error, UpdateText::ChecksumMismatch);
        End(false);
        return;
    }
    const TMessageAnswer answer =
        UserMessages().Ask(TMessageKind::Confirmation, UpdateText::InstallQuestion,
                           TMessageButtons::YesNo, TMessageAnswer::Yes);
    // A declined installation leaves the verified file in the folder.
    if (answer != TMessageAnswer::Yes) {
        End(false);
        return;
    }
    if (!opener_(filePath)) {
        UserMessages().Show(TMessageKind::Error, UpdateText::InstallFailed);
        End(false);
        return;
    }
    End(true);
}

void TUpgradeWizard::End(bool installing)
{
    // Only the signal is emitted; the wizard does not delete itself.
    emit Done(installing);
}
