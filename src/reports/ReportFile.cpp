#include "reports/ReportFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool CannotWrite(const QString &path, const QSaveFile &file, QString *error)
{
    if (error != nullptr)
        *error = QStringLiteral("cannot write %1: %2")
                     .arg(QFileInfo(path).fileName(), file.errorString());
    return false;
}

} // namespace

bool WriteReportFileInOnePiece(const QString &path,
                               const std::function<bool(QIODevice &file, QString *error)> &write,
                               QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotWrite(path, file, error);
    if (!write(file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return CannotWrite(path, file, error);
    return true;
}
