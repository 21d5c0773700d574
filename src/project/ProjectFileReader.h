#pragma once

#include "project/ProjectFileKeys.h"
#include "project/ProjectFileSections.h"
#include "project/ProjectFileStagedSettings.h"
#include "project/ProjectInfo.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class TNrxEnergySystem;
class TProgramSetup;

// A project of 250 systems takes some 250 KB; a file far beyond that is no project file,
// and reading it would cost memory in proportion.
inline constexpr qint64 MaxProjectFileBytes = 16 * 1024 * 1024;
// Why such a file was refused.
QString ProjectFileTooLargeText();

// Reads a project file of the current layout or of one of its two older generations.
//
// The check pass validates the whole file, reports the first bad line and stores nothing
// into the project or the settings. The load pass also fills the system slots of the
// project analysis and sets the settings (power unit, currency and unit system as soon as
// they are read, the rest through the program setup at the end). A failed load pass may
// have changed settings already; the caller then reloads them from the settings store.
//
// Both passes fill a staging record of the reader's own and never write it into the
// project: the caller takes it over after a successful load pass.
//
// Each system item is gathered in `record`, a scratch record of its own.
class TProjectFileReader
{
public:
    TProjectFileReader(TProgramSetup &setup, TNrxEnergySystem &record, bool load);
    TProjectFileReader(const TProjectFileReader &) = delete;
    TProjectFileReader &operator=(const TProjectFileReader &) = delete;

    // A file larger than MaxProjectFileBytes is refused before it is read, with
    // ProjectFileTooLargeText().
    bool Read(const QString &path);
    // The same for a file's bytes already in memory.
    bool ReadContent(const QByteArray &bytes);

    // After a read: the settings the file held.
    const TStagedFileSettings &Staged() const { return staged_; }
    // The staging record: customer, utility and rebate values and the project type.
    const TLoadedProjectInfo &Loaded() const { return loaded_; }

private:
    void Reset();
    bool ReadContent(const QByteArray &bytes, bool reset);
    bool HandleLine(const QString &raw);
    bool OpenSection(TFileSection section);
    bool CloseItem();
    bool HandleValue(const QString &raw, const QString &line);
    bool HandleTextSection(const QString &raw);
    bool HandleEfficiencyList(TEfficiencyTable table, const QString &line);
    bool HandleInfoLine(const QString &raw);
    bool HandleDataEnergySaverLine(const QString &line);
    bool HandleDataEnergySaverValue(int number, const QString &value);
    bool CollectDataEnergySaverPoint(QStringList &points, int index, const QString &value);
    bool HandleKeyLine(const QString &raw, const QString &line);

    // Checks (when `checked`) and stores one key's value; `text` keeps the case of the
    // line as read, `value` is upper-cased.
    bool StoreKey(const TItemKeyInfo &info, const QString &text, const QString &value,
                  bool checked);
    bool StoreInteger(const TItemKeyInfo &info, const QString &value, bool checked);
    bool StoreWholeNumber(const TItemKeyInfo &info, const QString &value);
    bool StoreReal(const TItemKeyInfo &info, const QString &value, bool checked);
    bool StoreList(const TItemKeyInfo &info, const QString &value, bool checked);
    void StageInteger(TItemKey key, std::int32_t number);
    void StageAmount(TItemKey key, float number);
    void StageText(TItemKey key, const QString &text);
    bool StoreDriveEfficiency(const QString &value);
    bool StoreCo2Factor(int index, const QString &value, bool checked);
    void StoreSelected(bool custom2, const QString &value);

    bool Finish();
    void ApplyStagedSettings();
    // Shows "<label> Error: LINE n." and fails.
    bool Fail(QLatin1StringView label);

    TProgramSetup &setup_;
    TNrxEnergySystem &record_;
    const bool load_;

    TLoadedProjectInfo loaded_;
    // Where the key and section handlers stage their values.
    TLoadedProjectInfo *staging_ = &loaded_;
    TStagedFileSettings staged_;

    TFileSection section_ = TFileSection::None;
    bool insideItem_ = false;
    int itemCount_ = 0;
    int fieldsInItem_ = 0;
    int lineNumber_ = 0;
    int infoLine_ = 0;
    bool seenPower_ = false;
    bool seenCurrency_ = false;
    bool seenDimension_ = false;
    // Values of the legacy parameter section gathered until their last point arrives:
    // the duty cycle, then the five efficiency tables.
    std::array<QStringList, 1 + EfficiencyTableCount> legacyPoints_;
};
