#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TNrxEnergyProjectAnalysis;
class QSaveFile;
class TNrxEnergySystem;
class TParameterTable;
class TProject;
struct TItemKeyInfo;
struct TSystemFieldInfo;

// The steps of TProjectFileWriter::Write at which the file system can fail.
enum class TSaveStep
{
    Open,
    Line,
    Flush,
    Commit,
};

// Test seam: `fault` is asked before each step (for Line with the line's number from 1)
// and true makes that step fail as the file system would. An empty one fails nothing.
void SetSaveFaultForTesting(std::function<bool(TSaveStep step, int line)> fault);

// Writes a project in the current file layout. The project's values come from their
// homes: the project (customer, utility, globals, type, order), the project analysis
// (power unit, carbon mode, incentive rebate, systems) and the parameter table (CO2
// factors, drive efficiency, efficiency tables).
class TProjectFileWriter
{
public:
    TProjectFileWriter(TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                       const TParameterTable &parameters);

    // The header's date: `date` in the short date format of `locale`. By default today
    // in the user's locale.
    void SetDate(const QDate &date) { date_ = date; }
    void SetDateLocale(const QLocale &locale) { locale_ = locale; }

    // Rebuilds the system order and returns the file's bytes.
    QByteArray Content();
    // The texts of the last Content() that the file cannot hold as they are, each as
    // given and as written: characters code page 1252 lacks become "?", line breaks
    // blanks, and a value line that would read as a section header gets parentheses
    // for its brackets.
    struct TChangedText
    {
        QString given;
        QString written;
    };
    const std::vector<TChangedText> &ChangedTexts() const { return changed_; }
    // Writes the file through a temporary one that replaces `path` only when every byte
    // was written. A failure shows "File Error." and leaves an existing file as it was.
    bool Write(const QString &path);
    // The same for bytes made by Content() before.
    static bool WriteContent(const QString &path, const QByteArray &bytes);

private:
    static bool WriteLines(QIODevice &file, const QByteArray &bytes);
    // `value` as the file can hold it on one line, noting a change.
    QString Storable(const QString &value, bool ownLine);
    void AppendLine(const QString &line);
    // "[name]", then the value on its own line unless it is empty.
    void AppendSection(const QString &header, const QString &value);
    // key=value (";" after a list), nothing when the value is empty.
    void AppendKey(const QString &key, const QString &value, bool list);
    void AppendHeader();
    void AppendSettings();
    void AppendCustomer();
    void AppendSystem(const TNrxEnergySystem &system);
    // The old parameter section's lines that carry the value of `info` unchecked; only for
    // a key that section has.
    void AppendAddedKey(const TItemKeyInfo &info, const TNrxEnergySystem &system);
    QStringList LegacyLines(const TItemKeyInfo &info, const TNrxEnergySystem &system) const;
    // A CO2 factor's section, its value in the old parameter section when the section
    // would refuse it.
    void AppendCo2Factor(int index);
    // The value of a key line: a system field formatted after its kind, or a project value.
    QString KeyValue(const TItemKeyInfo &info, const TNrxEnergySystem &system) const;
    QString FieldValue(const TItemKeyInfo &info, const TSystemFieldInfo &field,
                       const TNrxEnergySystem &system, int point) const;
    QString ProjectValue(const TItemKeyInfo &info) const;
    QString Real(float value, int entry) const;
    // The current value of a parameter with its decimals.
    QString EntryValue(int entry) const;
    QString EntryList(int firstEntry) const;

    TProject &project_;
    const TNrxEnergyProjectAnalysis &analysis_;
    const TParameterTable &parameters_;
    QDate date_;
    QLocale locale_;
    QString text_;
    std::vector<TChangedText> changed_;
};
