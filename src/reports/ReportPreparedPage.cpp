/*
 * Looks up the items of a prepared page by the name of the layout object they came from, comparing
 * names without regard to case; each lookup walks the page's items in order and stops at the first
 * match.
 */
#include "reports/ReportPreparedPage.h"

namespace {

// Returns the first item of kind T with that name; an item of another kind with the same name is
// passed over.
template <typename T>
const T *Find(const std::vector<TPreparedItem> &items, const QString &objectName)
{
    for (const TPreparedItem &item : items) {
        const T *found = std::get_if<T>(&item);
        if (found != nullptr && found->objectName.compare(objectName, Qt::CaseInsensitive) == 0)
            return found;
    }
    return nullptr;
}

} // namespace

const TPreparedText *TPreparedPage::Text(const QString &objectName) const
{
    return Find<TPreparedText>(items, objectName);
}

const TPreparedPicture *TPreparedPage::Picture(const QString &objectName) const
{
    return Find<TPreparedPicture>(items, objectName);
}

bool TPreparedPage::Printed(const QString &objectName) const
{
    // Any kind of item counts, which the generic lambda relies on every alternative having an
    // objectName.
    for (const TPreparedItem &item : items) {
        const bool same = std::visit(
            [&](const auto &drawn) {
                return drawn.objectName.compare(objectName, Qt::CaseInsensitive) == 0;
            },
            item);
        if (same)
            return true;
    }
    return false;
}
