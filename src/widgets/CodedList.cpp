/*
 * Helpers for drop-down lists whose entries carry an integer code as item data. Each lookup goes
 * through IsEntry, so a public call copes with an absent list or an out-of-range index.
 * IndexOfCode scans the entries with ItemCode, and SelectCode, TextOfCode and SetTextOfCode build
 * on it.
 */
#include "widgets/CodedList.h"

#include <QComboBox>
#include <QWidget>

namespace {
bool IsEntry(const QComboBox *list, int index)
{
    return list != nullptr && index >= 0 && index < list->count();
}
} // namespace

void AddCodedItem(QComboBox *list, const QString &text, int code)
{
    if (list == nullptr || code == NoCode)
        return;
    list->addItem(text, code);
}

int ItemCode(const QComboBox *list, int index, int fallback)
{
    if (!IsEntry(list, index))
        return 0;
    bool isNumber = false;
    // toInt reports through isNumber whether the data converts, so an entry added without data
    // falls back instead of reading 0.
    const int code = list->itemData(index).toInt(&isNumber);
    return (!isNumber || code == NoCode) ? fallback : code;
}

int SelectedCode(const QComboBox *list, int fallback)
{
    if (list == nullptr)
        return fallback;
    return ItemCode(list, list->currentIndex(), fallback);
}

int IndexOfCode(const QComboBox *list, int code)
{
    if (list == nullptr || code == NoCode)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        // NoCode as the fallback makes entries without a code read -1, which cannot match because
        // -1 was rejected above; with codes 5, 7, 5 and code 5 the result is index 0.
        if (ItemCode(list, i, NoCode) == code)
            return i;
    }
    return -1;
}

void SelectIndex(QComboBox *list, int index)
{
    if (IsEntry(list, index))
        list->setCurrentIndex(index);
}

void SelectCode(QComboBox *list, int code)
{
    SelectIndex(list, IndexOfCode(list, code));
}

QString ItemText(const QComboBox *list, int index, const QString &fallback)
{
    return IsEntry(list, index) ? list->itemText(index) : fallback;
}

QString TextOfCode(const QComboBox *list, int code, const QString &fallback)
{
    return ItemText(list, IndexOfCode(list, code), fallback);
}

void SetItemText(QComboBox *list, int index, const QString &text)
{
    if (IsEntry(list, index))
        list->setItemText(index, text);
}

void SetTextOfCode(QComboBox *list, int code, const QString &text)
{
    const int index = IndexOfCode(list, code);
    if (!IsEntry(list, index))
        return;
    // The selection is read first and set again if setItemText moved it, so renaming never changes
    // the user's choice.
    const int selected = list->currentIndex();
    list->setItemText(index, text);
    if (list->currentIndex() != selected)
        list->setCurrentIndex(selected);
}

void SelectIndexInAll(QWidget *container, bool recursive, int index)
{
    if (container == nullptr || index < 0)
        return;
    // Each list checks the index against its own count, so lists with fewer entries keep their
    // selection.
    const auto options = recursive ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly;
    for (QComboBox *list : container->findChildren<QComboBox *>(QString(), options))
        SelectIndex(list, index);
}
