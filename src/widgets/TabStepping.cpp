/*
 * Moves a tab widget to the nearest page before or after the current one whose tab is visible.
 * Both directions share one walk that tries each index in turn through SelectTabIfVisible and
 * stops at the first page it selects.
 */
#include "widgets/TabStepping.h"

#include <QTabWidget>

namespace {
void StepToVisibleTab(QTabWidget *pages, int step)
{
    if (pages == nullptr)
        return;
    for (int i = pages->currentIndex() + step; i >= 0 && i < pages->count(); i += step) {
        if (SelectTabIfVisible(pages, i))
            return;
    }
}
} // namespace

void SelectPreviousVisibleTab(QTabWidget *pages)
{
    StepToVisibleTab(pages, -1);
}

void SelectNextVisibleTab(QTabWidget *pages)
{
    StepToVisibleTab(pages, 1);
}

bool SelectTabIfVisible(QTabWidget *pages, int index)
{
    if (pages == nullptr || index < 0 || index >= pages->count() || !pages->isTabVisible(index))
        return false;
    pages->setCurrentIndex(index);
    return true;
}
