#pragma once

#include "project/AdvancedValues.h"
#include "project/ProjectFileKeys.h"
#include "project/ProjectFileSections.h"
#include "project/ProjectFileStagedSettings.h"
#include "project/ProjectInfo.h"
#include "project/UserMessages.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class TNrxEnergySystem;
class TProgramSetup;

// A project of 250 systems takes some 250 KB; a file far beyond that is no project file,
// and reading it would cost memory in proportion.
inline constexpr qint64 MaxProjectFileBytes = 16 * 1024 * 1024;
// Why such a file was refused.
QString ProjectFileTooLargeText();

// Why a read stopped, as the user is told it.
struct TProjectFileError
{
    // The kind of message box that tells it.
    TMessageKind Kind = TMessageKind::Error;
    // Empty for the failures the program does not explain: a layout that mixes the
    // generations, more items than the analysis has slots.
    QString Text;
    // The line the read stopped at (for a check at the end, the last line); 0 when the
    // file could not be read.
    int Line = 0;
    // The line holds an application that only "Advanced inputs" offers (a cooling tower):
    // the file opens with it on. Text does not say so, because how it is turned on is
    // the window's or the command line's to tell (OpenNeedsAdvancedInputsText).
    bool NeedsAdvancedInputs = false;
};

// What one pass over a file found.
struct TProjectFileReadResult
{
    // Nothing when the file was read to its end and accepted.
    std::optional<TProjectFileError> Error;
    // The system items read; for a file of the single-system generation, 1.
    int ItemCount = 0;
    // The settings the file holds.
    TStagedFileSettings Settings;
    // Customer, utility and rebate values and the project type.
    TLoadedProjectInfo Loaded;
    // The keys that a disabled feature switch made the read skip although the advanced set
    // reads them and some item gave them a value that matters (SkippedValueMatters): the
    // file holds more than was read.
    TItemKeyList Skipped;

    bool Ok() const { return !Error; }
};

// Reads a project file of the current layout or of one of its two older generations.
// It shows nothing and changes no setting: its result says what the file holds or why it
// was refused, and the caller decides what the user sees and what the program takes.
//
// The check pass validates the whole file and stores nothing. The load pass also fills the
// system slots 1 to ItemCount of the project analysis (leaving its system count as it
// was), so the caller takes the settings first and then counts and computes the systems.
//
// Each system item is gathered in `record`, a scratch record of its own.
class TProjectFileReader
{
public:
    TProjectFileReader(TProgramSetup &setup, TNrxEnergySystem &record, bool load);
    TProjectFileReader(const TProjectFileReader &) = delete;
    TProjectFileReader &operator=(const TProjectFileReader &) = delete;

    // A file larger than MaxProjectFileBytes is refused before it is read, with
    // ProjectFileTooLargeText(); a file that cannot be read, with "File Error.".
    TProjectFileReadResult Read(const QString &path);
    // The same for a file's bytes already in memory.
    TProjectFileReadResult ReadContent(const QByteArray &bytes);

private:
    void Reset();
    TProjectFileReadResult Parse(const QByteArray &bytes);
    TProjectFileReadResult Refused(TMessageKind kind, const QString &text);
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

    // Notes the skipped keys of the item just read whose values matter.
    void NoteSkippedValues();
    bool Finish();
    // Stops the read with "<label> Error: LINE n.".
    bool Fail(QLatin1StringView label);
    // Stops the read with `text`; an empty text stops it without a message.
    bool Stop(TMessageKind kind, const QString &text);

    TProgramSetup &setup_;
    TNrxEnergySystem &record_;
    const bool load_;

    TLoadedProjectInfo loaded_;
    // Where the key and section handlers stage their values.
    TLoadedProjectInfo *staging_ = &loaded_;
    TStagedFileSettings staged_;
    std::optional<TProjectFileError> error_;

    TFileSection section_ = TFileSection::None;
    bool insideItem_ = false;
    int itemCount_ = 0;
    int fieldsInItem_ = 0;
    // The current item gives the drive motor efficiency itself.
    bool driveMotorEfficiencyGiven_ = false;
    int lineNumber_ = 0;
    int infoLine_ = 0;
    bool seenPower_ = false;
    bool seenCurrency_ = false;
    bool seenDimension_ = false;
    // Values of the legacy parameter section gathered until their last point arrives:
    // the duty cycle, then the five efficiency tables.
    std::array<QStringList, 1 + EfficiencyTableCount> legacyPoints_;
    // The skipped key lines of the current item, judged when the item is complete (the
    // drive motor efficiency against the motor's, which comes later).
    std::vector<std::pair<const TItemKeyInfo *, QString>> skippedInItem_;
    TItemKeyList skipped_;
    // Per key, the last skipped value found not to matter: most items of a file repeat it.
    std::vector<std::optional<QString>> neutralSkipped_;
};
