/*
 * Keeps the recent-project list in a fixed array numbered from 1. Load reads it entry by entry
 * from the settings store; Add shifts it down and writes every entry back. RemoveDuplicates and
 * IsShown only filter what is offered. A number out of range reads as empty, and writes to it are
 * ignored.
 */
#include "app/RecentProjects.h"

#include "project/Reg.h"
#include "project/SettingsCatalog.h"

#include <QFileInfo>

namespace {

bool ValidNumber(int number)
{
    return number >= 1 && number <= TRecentProjects::Count;
}

} // namespace

void TRecentProjects::Load(const TReg &reg)
{
    for (int number = 1; number <= Count; ++number)
        SetEntry(number, reg.ReadString(RecentFileKey(number)));
}

void TRecentProjects::Add(TReg &reg, const QString &fileName)
{
    // Copying from the bottom up means no entry is overwritten before it has been copied: with
    // A,B,C,D, adding E gives E,A,B,C and D drops out.
    for (int number = Count; number > 1; --number)
        SetEntry(number, Entry(number - 1));
    SetEntry(1, fileName);
    // Every entry is written, empty ones included, so the store matches the list exactly.
    for (int number = 1; number <= Count; ++number)
        reg.WriteString(RecentFileKey(number), Entry(number));
}

void TRecentProjects::RemoveDuplicates()
{
    for (std::size_t earlier = 0; earlier + 1 < entries_.size(); ++earlier) {
        for (std::size_t later = earlier + 1; later < entries_.size(); ++later) {
            // With A,B,A,B the pass for H1 empties H3 and the pass for H2 empties H4, leaving A,B
            // and two empty entries.
            if (entries_[later] == entries_[earlier])
                entries_[later].clear();
        }
    }
}

bool TRecentProjects::IsShown(int number, const TFileExists &exists) const
{
    const QString entry = Entry(number);
    // A leading "*" hides an entry even when its file exists. The exists callback is called only
    // for entries that are non-empty and have no star.
    return !entry.isEmpty() && !entry.startsWith(QLatin1Char('*')) && exists(entry);
}

QString TRecentProjects::Entry(int number) const
{
    return ValidNumber(number) ? entries_[static_cast<std::size_t>(number - 1)] : QString();
}

void TRecentProjects::SetEntry(int number, const QString &fileName)
{
    if (ValidNumber(number))
        entries_[static_cast<std::size_t>(number - 1)] = fileName;
}

bool TRecentProjects::FileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}
