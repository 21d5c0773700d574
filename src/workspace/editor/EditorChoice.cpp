/*
 * Keeps one list of coded entries and the index of the selected one; each read of the selection
 * checks HasSelection first, so NoSelection never indexes the vector.
 */
#include "workspace/editor/EditorChoice.h"

#include <utility>

void TEditorChoice::SetEntries(TCodedEntries entries)
{
    entries_ = std::move(entries);
    selected_ = NoSelection;
}

void TEditorChoice::SetTextOfCode(int code, const QString &text)
{
    const int index = IndexOfCode(entries_, code);
    if (index >= 0)
        entries_[static_cast<std::size_t>(index)].text = text;
}

int TEditorChoice::SelectedCode(int fallback) const
{
    if (!HasSelection())
        return fallback;
    return entries_[static_cast<std::size_t>(selected_)].code;
}

QString TEditorChoice::SelectedText() const
{
    if (!HasSelection())
        return QString();
    return entries_[static_cast<std::size_t>(selected_)].text;
}

void TEditorChoice::SelectIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        selected_ = index;
}

void TEditorChoice::SelectCode(int code)
{
    // A code no entry carries gives -1 from IndexOfCode, which SelectIndex's range check rejects,
    // so the old selection stays.
    SelectIndex(IndexOfCode(entries_, code));
}
