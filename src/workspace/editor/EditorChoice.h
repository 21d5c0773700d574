#pragma once

#include "workspace/editor/EditorLists.h"

// One drop-down list of the editor with its selection, as the window's combo box holds
// it. Selecting a code that no entry carries leaves the selection as it was.
class TEditorChoice
{
public:
    static constexpr int NoSelection = -1;

    const TCodedEntries &Entries() const { return entries_; }
    // New entries; the selection is cleared.
    void SetEntries(TCodedEntries entries);
    // Renames the entry with `code`; the selection stays.
    void SetTextOfCode(int code, const QString &text);

    int SelectedIndex() const { return selected_; }
    bool HasSelection() const { return selected_ != NoSelection; }
    // The selected entry's code, or `fallback` without a selection.
    int SelectedCode(int fallback) const;
    // The selected entry's text; empty without a selection.
    QString SelectedText() const;
    // An index that is not an entry is ignored.
    void SelectIndex(int index);
    void SelectCode(int code);
    void ClearSelection() { selected_ = NoSelection; }

private:
    TCodedEntries entries_;
    int selected_ = NoSelection;
};
