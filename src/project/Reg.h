#pragma once

#include <QAnyStringView>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;
enum class TSettingKey : int;

// Root of the store: the user's own part or the machine-wide part.
enum class TRoot
{
    rHKEY_CURRENT_USER,
    rHKEY_LOCAL_MACHINE
};

// The settings store. Every value is kept as text under Root / Path / section / name.
// Reads never fail: a missing value, a malformed value or an unreadable store gives the
// caller's default, and a read never creates anything. Writes that cannot be done are
// dropped without a message and leave the stored value as it was.
//
// The store is the registry on Windows and an INI file in the user's configuration folder
// elsewhere (QSettings' native store of organisation "CORVANEK", application "WMR", or the
// INI file of QSettings::defaultFormat() when that was changed, as tests do).
//
// Overloads without a default take default, decimals and range from the settings catalogue.
class TReg
{
public:
    // The per-user store.
    TReg();
    explicit TReg(TRoot root);
    // A store kept in one INI file; Root then only reports the value it was given.
    explicit TReg(const QString &iniFileName);
    ~TReg();
    TReg(const TReg &) = delete;
    TReg &operator=(const TReg &) = delete;

    // Key below the root; "\" and "/" both separate key names. Starts as SettingsPath.
    QString Path() const;
    void SetPath(const QString &path);
    // Optional key below Path that only OpenPathKey looks at.
    QString Section() const;
    void SetSection(const QString &section);
    TRoot Root() const;
    void SetRoot(TRoot root);

    // True when Path (and Section) exists; creates nothing. Reads and writes address their
    // own keys either way, but until the matching ClosePathKey they share one open store
    // that is written to disk once, at the close; if that fails, every value written
    // since the open reads as it was before. Pairs may nest.
    bool OpenPathKey();
    void ClosePathKey();

    QString ReadString(QAnyStringView section, QAnyStringView name, const QString &fallback) const;
    bool ReadBool(QAnyStringView section, QAnyStringView name, bool fallback) const;
    int ReadInteger(QAnyStringView section, QAnyStringView name, int fallback) const;
    double ReadReal(QAnyStringView section, QAnyStringView name, double fallback) const;
    // A multi-line text with lines separated by "\n".
    QString ReadLines(QAnyStringView section, QAnyStringView name, const QString &fallback) const;

    QString ReadString(QAnyStringView section, QAnyStringView name) const;
    bool ReadBool(QAnyStringView section, QAnyStringView name) const;
    // A value outside the catalogue's range reads as the catalogue's default.
    int ReadInteger(QAnyStringView section, QAnyStringView name) const;
    double ReadReal(QAnyStringView section, QAnyStringView name) const;
    QString ReadLines(QAnyStringView section, QAnyStringView name) const;

    // The catalogue's values by key, with its default, decimals and range.
    QString ReadString(TSettingKey key) const;
    bool ReadBool(TSettingKey key) const;
    int ReadInteger(TSettingKey key) const;
    double ReadReal(TSettingKey key) const;
    QString ReadLines(TSettingKey key) const;

    // Values the catalogue marks secret are never written.
    void WriteString(QAnyStringView section, QAnyStringView name, const QString &value);
    void WriteBool(QAnyStringView section, QAnyStringView name, bool value);
    void WriteInteger(QAnyStringView section, QAnyStringView name, int value);
    // Fixed notation with "." and `decimals` digits (halves away from zero).
    void WriteReal(QAnyStringView section, QAnyStringView name, double value, int decimals);
    // With the catalogue's decimals.
    void WriteReal(QAnyStringView section, QAnyStringView name, double value);
    // `text` lines may be separated by "\n", "\r\n" or "\r"; each is stored followed by CR LF.
    void WriteLines(QAnyStringView section, QAnyStringView name, const QString &text);

    void WriteString(TSettingKey key, const QString &value);
    void WriteBool(TSettingKey key, bool value);
    void WriteInteger(TSettingKey key, int value);
    void WriteReal(TSettingKey key, double value);
    void WriteLines(TSettingKey key, const QString &text);

    // While read-only every write and delete is dropped, so that the stored bytes stay as
    // they are: a run that only reads must not rewrite the user's settings.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    bool ValueExists(QAnyStringView section, QAnyStringView name) const;
    void DeleteValue(QAnyStringView section, QAnyStringView name);
    bool ValueExists(TSettingKey key) const;
    void DeleteValue(TSettingKey key);

    // Multi-line conversions between the editor form ("\n") and the stored form (CR LF).
    static QString LinesToStored(const QString &text);
    static QString StoredToLines(const QString &stored);

private:
    std::unique_ptr<QSettings> OpenStore() const;
    // The batch's open store, or a fresh one kept alive by `owner`.
    QSettings &Store(std::unique_ptr<QSettings> &owner) const;
    // Writes pending changes; puts the earlier values back when that fails.
    static bool Commit(QSettings &store, const QList<QPair<QString, QVariant>> &previous);
    // After a change of one key: commits it at once, or remembers its earlier value
    // for the batch's commit.
    void Changed(QSettings &store, const QPair<QString, QVariant> &previous);
    QString KeyOf(QAnyStringView section, QAnyStringView name) const;
    // The stored text; false when the value is missing or not text.
    bool ReadRaw(QAnyStringView section, QAnyStringView name, QString &text) const;
    void WriteRaw(QAnyStringView section, QAnyStringView name, const QString &text);

    QString path_;
    QString section_;
    TRoot root_ = TRoot::rHKEY_CURRENT_USER;
    QString iniFileName_;
    bool readOnly_ = false;
    std::unique_ptr<QSettings> batch_;
    int batchDepth_ = 0;
    // Values as they were before the batch first wrote them (invalid: absent).
    QList<QPair<QString, QVariant>> batchPrevious_;
};

// Makes a store read-only while it lives, then restores what it was.
class TReadOnlyStoreScope
{
public:
    explicit TReadOnlyStoreScope(TReg &store) : store_(store), previous_(store.ReadOnly())
    {
        store_.SetReadOnly(true);
    }
    ~TReadOnlyStoreScope() { store_.SetReadOnly(previous_); }
    TReadOnlyStoreScope(const TReadOnlyStoreScope &) = delete;
    TReadOnlyStoreScope &operator=(const TReadOnlyStoreScope &) = delete;

private:
    TReg &store_;
    bool previous_;
};
