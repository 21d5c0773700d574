#include "project/FileErrorReport.h"

#include "project/UserMessages.h"

bool ReportFileError(bool failed)
{
    if (!failed)
        return false;
    UserMessages().Show(TMessageKind::Warning, QStringLiteral("File Error."));
    return true;
}
