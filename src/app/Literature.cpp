/*
 * Holds the fixed list of documents for the Literature menu and builds each document's file path.
 * The array is a function-local static, built on the first call and returned by reference, so
 * every caller sees the same ten entries in menu order.
 */
#include "app/Literature.h"

const std::array<TLiteratureDocument, LiteratureCount> &LiteratureDocuments()
{
    // The captions are the documents' titles too: the literature build prints them.
    static const std::array<TLiteratureDocument, LiteratureCount> documents{{
        {QStringLiteral("Energy Savings with Adjustable Frequency Drives"),
         QStringLiteral("WM1001")},
        {QStringLiteral("The Affinity Laws with Worked Numbers"), QStringLiteral("WM1002")},
        {QStringLiteral("Application Note: Fans"), QStringLiteral("WM1003")},
        {QStringLiteral("Application Note: Pumps"), QStringLiteral("WM1004")},
        {QStringLiteral("Application Note: Cooling Towers"), QStringLiteral("WM1005")},
        {QStringLiteral("Choosing the Control Method"), QStringLiteral("WM1006")},
        {QStringLiteral("Reading the Duty Cycle"), QStringLiteral("WM1007")},
        {QStringLiteral("Understanding the Savings Report"), QStringLiteral("WM1008")},
        {QStringLiteral("CO2 Factors and Where to Find Them"), QStringLiteral("WM1009")},
        {QStringLiteral("Utility Rates and Incentives"), QStringLiteral("WM1010")},
    }};
    return documents;
}

QString LiteraturePath(const QString &folder, const TLiteratureDocument &document)
{
    // For example, folder "/data" and number WM1003 give "/data/WM1003.pdf".
    return folder + QLatin1Char('/') + document.Number + QStringLiteral(".pdf");
}
