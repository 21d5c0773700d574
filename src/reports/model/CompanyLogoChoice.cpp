/*
 * Holds the logo window's state: Show records the starting file, Select replaces it, Ok accepts
 * only a loaded picture, and Cancel returns to the starting file.
 */
#include "reports/model/CompanyLogoChoice.h"

void TCompanyLogoChoice::Show(const QString &currentFile, bool loaded)
{
    remembered_ = currentFile;
    fileName_ = currentFile;
    loaded_ = loaded;
    accepted_ = false;
}

void TCompanyLogoChoice::Select(const QString &file, bool loaded)
{
    // An empty choice changes neither the file nor its load state.
    if (file.isEmpty())
        return;
    fileName_ = file;
    loaded_ = loaded;
}

void TCompanyLogoChoice::Ok()
{
    accepted_ = loaded_;
}

void TCompanyLogoChoice::Cancel()
{
    fileName_ = remembered_;
    accepted_ = false;
}

std::optional<QString> TCompanyLogoChoice::Result() const
{
    if (!accepted_)
        return std::nullopt;
    return fileName_;
}
