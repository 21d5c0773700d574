#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Drop-down lists whose entries carry an integer code as item data. The code -1 means
// "no code": it is never added, and an entry without a code reads as -1. An absent
// list or an index that is not an entry makes every operation do nothing or return
// its neutral value.

inline constexpr int NoCode = -1;

// Appends an entry; nothing when the list is absent or the code is -1.
void AddCodedItem(QComboBox *list, const QString &text, int code);
// The code of the entry at `index`; 0 when the index is not an entry, `fallback` when
// the entry carries no code.
int ItemCode(const QComboBox *list, int index, int fallback);
// ItemCode of the selected entry (0 without a selection); `fallback` for an absent list.
int SelectedCode(const QComboBox *list, int fallback);
// The first entry with `code`; -1 when there is none or the code is -1.
int IndexOfCode(const QComboBox *list, int code);
// Selects the entry when the index is valid.
void SelectIndex(QComboBox *list, int index);
void SelectCode(QComboBox *list, int code);
// The display text of the entry at `index`; `fallback` when the index is not an entry.
QString ItemText(const QComboBox *list, int index, const QString &fallback);
QString TextOfCode(const QComboBox *list, int code, const QString &fallback);
void SetItemText(QComboBox *list, int index, const QString &text);
// Renames the entry with `code`; the selection stays where it was.
void SetTextOfCode(QComboBox *list, int code, const QString &text);
// SelectIndex on every list directly in `container` and, when `recursive`, in every
// container nested in it; nothing for a negative index.
void SelectIndexInAll(QWidget *container, bool recursive, int index);
