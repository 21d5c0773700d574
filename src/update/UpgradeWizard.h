#pragma once

#include "update/DownloadProgress.h"
#include "update/UpdateDescription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QFile;
class QWidget;
class TUpdateTransfer;
struct TTransferResult;

// Hands a downloaded installer to the system; false when that failed.
using TInstallerOpener = std::function<bool(const QString &filePath)>;
// Opens the file with the desktop's handler for its type.
bool OpenWithSystem(const QString &filePath);

// The largest installer the program downloads.
inline constexpr qint64 MaxInstallerBytes = qint64{1024} * 1024 * 1024;

// The name a download is saved under: the last part of its address, limited to letters,
// digits, ".", "-" and "_", never hidden; "WattmereUpdate" when nothing usable is left.
QString DownloadFileName(const QUrl &address);

// Downloads the installer of a newer release into `folder` with a progress window, checks
// it against the description's SHA-256, and after the user agrees hands it to the system.
// A file that fails the check is deleted and never handed over.
class TUpgradeWizard final : public QObject
{
    Q_OBJECT

public:
    TUpgradeWizard(TUpdateTransfer &transfer, QString folder, TInstallerOpener opener,
                   QWidget *parentWindow, QObject *parent = nullptr);
    ~TUpgradeWizard() override;

    void Run(const TUpdateDescription &description);

signals:
    // The wizard has ended, whatever the outcome; `installing` when the installer was handed over.
    void Done(bool installing);

private:
    void OnFinished(const TTransferResult &result);
    // What follows the download: messages, the question and handing the file over.
    void Conclude(const TTransferResult &result, const QString &filePath, bool stored);
    void End(bool installing);

    TUpdateTransfer &transfer_;
    QString folder_;
    TInstallerOpener opener_;
    QPointer<QWidget> parentWindow_;
    TUpdateDescription description_;
    std::unique_ptr<QFile> file_;
    QPointer<TDownloadProgress> progress_;
    QList<QMetaObject::Connection> connections_;
};
