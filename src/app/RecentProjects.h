#pragma once

#include "project/SettingsCatalog.h"

#include <QString>
#include <array>
#include <functional>

class TReg;

// The four most recently opened or saved project files, H1 the newest, as the settings
// store keeps them in "FHIS". Entries are numbered 1 to 4.
class TRecentProjects
{
public:
    static constexpr int Count = RecentFileCount;

    // Whether a path names an existing file; replaceable for tests.
    using TFileExists = std::function<bool(const QString &path)>;

    void Load(const TReg &reg);

    // AddRecentProject: every entry moves down one place, the oldest drops out, `fileName`
    // becomes H1, and all four are written to the store. Duplicates are not removed here.
    void Add(TReg &reg, const QString &fileName);

    // The duplicate rule of RefreshRecentProjects, the earlier entry winning: each later
    // entry equal to H1 is emptied, then each later entry equal to H2, then H3. Exact,
    // case-sensitive comparison. Only this list changes, not the store.
    void RemoveDuplicates();

    // An entry is offered when it names an existing file and does not begin with "*".
    bool IsShown(int number, const TFileExists &exists) const;

    QString Entry(int number) const;
    void SetEntry(int number, const QString &fileName);

    static bool FileExists(const QString &path);

private:
    std::array<QString, Count> entries_;
};
