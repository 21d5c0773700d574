#include "app/Literature.h"

const std::array<TLiteratureDocument, LiteratureCount> &LiteratureDocuments()
{
    static const std::array<TLiteratureDocument, LiteratureCount> documents{{
        {QStringLiteral("Adjustable Frequency Drive Catalogue"), QStringLiteral("WM1001")},
        {QStringLiteral("Drive Selection Guide"), QStringLiteral("WM1002")},
        {QStringLiteral("Application Note: Fans"), QStringLiteral("WM1003")},
        {QStringLiteral("Application Note: Pumps"), QStringLiteral("WM1004")},
        {QStringLiteral("Application Note: Cooling Towers"), QStringLiteral("WM1005")},
        {QStringLiteral("Energy Savings with Adjustable Frequency Drives"),
         QStringLiteral("WM1006")},
        {QStringLiteral("Harmonics and Power Quality"), QStringLiteral("WM1007")},
        {QStringLiteral("Bypass and Enclosure Options"), QStringLiteral("WM1008")},
        {QStringLiteral("Utility Rebate Programs"), QStringLiteral("WM1009")},
        {QStringLiteral("Installation and Start-up Guide"), QStringLiteral("WM1010")},
    }};
    return documents;
}

QString LiteraturePath(const QString &folder, const TLiteratureDocument &document)
{
    return folder + QLatin1Char('/') + document.Number + QStringLiteral(".pdf");
}
