#include "reports/ReportFile.h"

#include "reports/ReportPreparedPage.h"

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

bool ReportHasPages(const TPreparedReport &report, QString *error)
{
    if (error != nullptr)
        *error =
            report.pages.empty() ? QStringLiteral("the report has no pages to write") : QString();
    return !report.pages.empty();
}

bool WriteReportBytes(QIODevice &output, const QByteArray &bytes, QString *error)
{
    if (output.write(bytes) == bytes.size())
        return true;
    if (error != nullptr)
        *error = QStringLiteral("the report could not be written: %1").arg(output.errorString());
    return false;
}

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
