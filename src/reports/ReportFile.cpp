/*
 * Shared steps of the report writers: a guard against a report with no pages, a write that fails
 * unless the device took every byte, and a frame that runs a writer into a TOutputFile and keeps
 * the result only when both the writer and the commit succeed.
 */
#include "reports/ReportFile.h"

#include "project/OutputFile.h"
#include "reports/ReportPreparedPage.h"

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
    QString failure;
    TOutputFile file(path);
    // The order matters: the writer runs only on an opened file, and Commit runs only after the
    // writer returned true, so a stop, which leaves `failure` empty, never commits.
    bool ok = file.Open() && write(file.Device(), &failure) && file.Commit();
    if (!ok) {
        file.Cancel();
        // A writer that failed because the file did is told of by the file's cause alone;
        // every failure names the file once.
        if (file.Failed())
            failure = file.Error();
        else if (!failure.isEmpty())
            failure = CannotWriteText(path, failure);
    }
    if (error != nullptr)
        *error = failure;
    return ok;
}
