/*
 * Finds pages and objects by name with a linear scan that ignores case; each lookup returns the
 * first match in order, or nullptr when there is none.
 */
#include "reports/ReportLayout.h"

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

const TReportObject *TReportPage::Object(const QString &objectName) const
{
    for (const TReportObject &object : objects) {
        if (SameName(object.name, objectName))
            return &object;
    }
    return nullptr;
}

const TReportPage *TReportLayout::Page(const QString &pageName) const
{
    for (const TReportPage &page : pages) {
        if (SameName(page.name, pageName))
            return &page;
    }
    return nullptr;
}

// Pages are searched in order, so the earliest page that holds the name wins.
const TReportObject *TReportLayout::Object(const QString &objectName) const
{
    for (const TReportPage &page : pages) {
        if (const TReportObject *object = page.Object(objectName))
            return object;
    }
    return nullptr;
}
