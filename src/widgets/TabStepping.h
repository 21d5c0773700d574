#pragma once

class QTabWidget;

// Page stepping that skips pages whose tab is hidden.

// Activates the nearest page before the current one whose tab is visible; nothing when
// there is none.
void SelectPreviousVisibleTab(QTabWidget *pages);
// Activates the nearest page after the current one whose tab is visible.
void SelectNextVisibleTab(QTabWidget *pages);
// Activates the page when the index is valid and its tab visible; tells whether it did.
bool SelectTabIfVisible(QTabWidget *pages, int index);
