/*
 * Shows or builds the "File Error." warning. Each ReportFileError does nothing and returns false
 * unless `failed`; the form with a path names the file and its reason on a second line.
 */
#include "project/FileErrorReport.h"

#include "project/OutputFile.h"
#include "project/UserMessages.h"

#include <QDir>

namespace {

const QString FileError = QStringLiteral("File Error.");

} // namespace

bool ReportFileError(bool failed)
{
    if (!failed)
        return false;
    UserMessages().Show(TMessageKind::Warning, FileError);
    return true;
}

QString FileErrorText()
{
    return FileError;
}

bool ReportFileError(bool failed, const QString &path, const QString &reason)
{
    if (!failed)
        return false;
    UserMessages().Show(TMessageKind::Warning, FileErrorText(path, reason));
    return true;
}

QString FileErrorText(const QString &path, const QString &reason)
{
    // Standard output is named by its title rather than by the name that stands for it in paths.
    const QString name = path == QLatin1String(StandardOutputName)
                             ? QString::fromLatin1(StandardOutputTitle)
                             : QDir::toNativeSeparators(path);
    QString text = FileError + u'\n' + name;
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}
