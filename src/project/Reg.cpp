/*
 * Implements TReg on top of QSettings. Each access opens its own store through OpenStore, unless
 * an OpenPathKey batch already holds one open. Writes and deletes first capture the key's earlier
 * value. Outside a batch, Changed syncs at once; inside one, it keeps the first earlier value of
 * each key until the outermost ClosePathKey syncs, and a failed sync writes those values back.
 * Reads go through ReadRaw and parse its text. The overloads without a default look up default,
 * range and decimals in the settings catalogue.
 */
#include "project/Reg.h"

#include "engine/DebugMessage.h"
#include "engine/NumberText.h"
#include "project/SettingsCatalog.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QString Organisation = QStringLiteral("CORVANEK");
const QString Application = QStringLiteral("WMR");

// Key names separated by "/", without empty names.
QString NormalizedKey(const QString &key)
{
    // Example: "\\Software\\\\App/" becomes "Software/App": both separators are unified and empty
    // names dropped.
    QString text = key;
    text.replace(u'\\', u'/');
    return text.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

bool ParseInteger(const QString &text, int &value)
{
    bool ok = false;
    // Base 10 and trimmed, so " 010 " reads as 10; text that is not an integer leaves `value`
    // untouched and returns false.
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

bool ParseReal(const QString &text, double &value)
{
    // The C locale makes "." the decimal point whatever the user's locale. Rejecting group
    // separators makes "1,000" fail instead of reading as 1000.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double parsed = c.toDouble(text.trimmed(), &ok);
    // Infinity and NaN count as malformed, so the caller's default is used.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// The catalogue entry of a value, reported on the debug output when the program asks for
// a value the catalogue does not know.
const TSettingEntry *CatalogEntry(QAnyStringView section, QAnyStringView name)
{
    // A null result still lets callers go on with their own default after the message.
    const TSettingEntry *entry = FindSetting(section, name);
    if (!entry) {
        DebugMessage(QStringLiteral("*** unknown setting %1/%2")
                         .arg(section.toString(), name.toString())
                         .toStdString());
    }
    return entry;
}

} // namespace

TReg::TReg() : TReg(TRoot::rHKEY_CURRENT_USER) {}

TReg::TReg(TRoot root) : path_(SettingsPath), root_(root) {}

TReg::TReg(const QString &iniFileName) : path_(SettingsPath), iniFileName_(iniFileName) {}

TReg::~TReg()
{
    // Forcing the depth to 1 makes the following close the outermost one, so a batch still open at
    // destruction is committed rather than dropped.
    if (batchDepth_ > 0) {
        batchDepth_ = 1;
        ClosePathKey();
    }
}

QString TReg::Path() const
{
    return path_;
}

void TReg::SetPath(const QString &path)
{
    path_ = path;
}

QString TReg::Section() const
{
    return section_;
}

void TReg::SetSection(const QString &section)
{
    section_ = section;
}

TRoot TReg::Root() const
{
    return root_;
}

void TReg::SetRoot(TRoot root)
{
    root_ = root;
}

std::unique_ptr<QSettings> TReg::OpenStore() const
{
    // A named INI file wins over the root.
    if (!iniFileName_.isEmpty())
        return std::make_unique<QSettings>(iniFileName_, QSettings::IniFormat);
#ifdef Q_OS_WIN
    // The registry root itself, so that Path names the same key as anywhere else.
    if (QSettings::defaultFormat() == QSettings::NativeFormat) {
        // Opened at the root key itself, so that KeyOf's full path names the key from the root.
        return std::make_unique<QSettings>(root_ == TRoot::rHKEY_CURRENT_USER
                                               ? QStringLiteral("HKEY_CURRENT_USER")
                                               : QStringLiteral("HKEY_LOCAL_MACHINE"),
                                           QSettings::NativeFormat);
    }
#endif
    const QSettings::Scope scope =
        root_ == TRoot::rHKEY_CURRENT_USER ? QSettings::UserScope : QSettings::SystemScope;
    return std::make_unique<QSettings>(QSettings::defaultFormat(), scope, Organisation,
                                       Application);
}

QSettings &TReg::Store(std::unique_ptr<QSettings> &owner) const
{
    // Within a batch every access shares the open store, and `owner` stays empty.
    if (batch_)
        return *batch_;
    // Outside a batch the store lives only as long as the caller's `owner`.
    owner = OpenStore();
    return *owner;
}

bool TReg::Commit(QSettings &store, const QList<QPair<QString, QVariant>> &previous)
{
    store.sync();
    if (store.status() == QSettings::NoError)
        return true;
    // QSettings keeps unsaved changes in a cache that every instance of this process
    // shares; put the old values back there so later reads agree with the store.
    for (const auto &[key, value] : previous) {
        // An invalid earlier value means the key was absent before, so it is removed rather than
        // set.
        if (value.isValid())
            store.setValue(key, value);
        else
            store.remove(key);
    }
    return false;
}

void TReg::Changed(QSettings &store, const QPair<QString, QVariant> &previous)
{
    if (!batch_) {
        Commit(store, {previous});
        return;
    }
    // Only the first earlier value of a key is kept. A key written twice in one batch is thus
    // rolled back to its state before the batch, not to the middle write.
    const bool seen = std::any_of(batchPrevious_.cbegin(), batchPrevious_.cend(),
                                  [&](const auto &entry) { return entry.first == previous.first; });
    if (!seen)
        batchPrevious_.append(previous);
}

QString TReg::KeyOf(QAnyStringView section, QAnyStringView name) const
{
    // Path and section are normalized together, but the name is appended as given. Example: path
    // "Software\\App", section "Main", name "Size" gives "Software/App/Main/Size".
    return NormalizedKey(path_ + u'/' + section.toString()) + u'/' + name.toString();
}

bool TReg::OpenPathKey()
{
    // Only the outermost open creates the shared store and starts a fresh rollback list; nested
    // opens only count.
    if (batchDepth_++ == 0) {
        batch_ = OpenStore();
        batchPrevious_.clear();
    }
    QSettings *store = batch_.get();
    QString key = NormalizedKey(path_);
    if (!section_.isEmpty())
        key = NormalizedKey(key + u'/' + section_);
    bool exists = false;
    // A store in error reports false. The group is ended again at once, so later keys stay
    // relative to the root.
    if (store->status() == QSettings::NoError) {
        store->beginGroup(key);
        exists = !store->childKeys().isEmpty() || !store->childGroups().isEmpty();
        store->endGroup();
    }
    return exists;
}

void TReg::ClosePathKey()
{
    // A close without an open does nothing; an inner close only counts down.
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    // A batch that changed nothing causes no sync.
    if (!batchPrevious_.isEmpty())
        Commit(*batch_, batchPrevious_);
    batchPrevious_.clear();
    batch_.reset();
}

bool TReg::ReadRaw(QAnyStringView section, QAnyStringView name, QString &text) const
{
    std::unique_ptr<QSettings> owner;
    QSettings &store = Store(owner);
    // An access error comes from a failed write; what the store holds is still readable.
    if (store.status() == QSettings::FormatError)
        return false;
    const QVariant value = store.value(KeyOf(section, name));
    if (!value.isValid())
        return false;
    // An INI line edited by hand to "a, b" reads as a list.
    if (value.typeId() == QMetaType::QStringList) {
        text = value.toStringList().join(QStringLiteral(", "));
        return true;
    }
    // Other kinds of values are treated as missing.
    if (!value.canConvert<QString>())
        return false;
    text = value.toString();
    return true;
}

void TReg::WriteRaw(QAnyStringView section, QAnyStringView name, const QString &text)
{
    const TSettingEntry *entry = FindSetting(section, name);
    // Read-only mode and catalogue entries marked secret drop the write before any store is
    // opened.
    if (readOnly_ || (entry && entry->Secret))
        return;
    std::unique_ptr<QSettings> owner;
    QSettings &store = Store(owner);
    if (store.status() != QSettings::NoError || !store.isWritable())
        return;
    const QString key = KeyOf(section, name);
    // Captured before setValue, so that a failed commit can restore it.
    const QPair<QString, QVariant> previous{key, store.value(key)};
    // Rewriting what is stored already would only cost a disk write.
    if (previous.second.typeId() == QMetaType::QString && previous.second.toString() == text)
        return;
    store.setValue(key, text);
    Changed(store, previous);
}

QString TReg::ReadString(QAnyStringView section, QAnyStringView name, const QString &fallback) const
{
    QString text;
    return ReadRaw(section, name, text) ? text : fallback;
}

bool TReg::ReadBool(QAnyStringView section, QAnyStringView name, bool fallback) const
{
    QString text;
    int value = 0;
    if (!ReadRaw(section, name, text) || !ParseInteger(text, value))
        return fallback;
    // Any positive integer is true, while 0 and negative numbers are false; text that is not an
    // integer gives the fallback.
    return value > 0;
}

int TReg::ReadInteger(QAnyStringView section, QAnyStringView name, int fallback) const
{
    QString text;
    int value = 0;
    if (!ReadRaw(section, name, text) || !ParseInteger(text, value))
        return fallback;
    return value;
}

double TReg::ReadReal(QAnyStringView section, QAnyStringView name, double fallback) const
{
    QString text;
    double value = 0;
    if (!ReadRaw(section, name, text) || !ParseReal(text, value))
        return fallback;
    return value;
}

QString TReg::ReadLines(QAnyStringView section, QAnyStringView name, const QString &fallback) const
{
    QString text;
    return ReadRaw(section, name, text) ? StoredToLines(text) : fallback;
}

QString TReg::ReadString(QAnyStringView section, QAnyStringView name) const
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    // An unknown setting reads with an empty default after the debug message.
    return ReadString(section, name, entry ? entry->DefaultText() : QString());
}

bool TReg::ReadBool(QAnyStringView section, QAnyStringView name) const
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    return ReadBool(section, name, entry && entry->DefaultBool());
}

int TReg::ReadInteger(QAnyStringView section, QAnyStringView name) const
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    if (!entry)
        return ReadInteger(section, name, 0);
    const int value = ReadInteger(section, name, entry->DefaultInteger());
    // The range applies only to catalogued values. Example: with range 1 to 10, a stored 12 reads
    // as the catalogue's default.
    return value < entry->Minimum || value > entry->Maximum ? entry->DefaultInteger() : value;
}

double TReg::ReadReal(QAnyStringView section, QAnyStringView name) const
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    return ReadReal(section, name, entry ? entry->DefaultReal() : 0.0);
}

QString TReg::ReadLines(QAnyStringView section, QAnyStringView name) const
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    return ReadLines(section, name, entry ? entry->DefaultText() : QString());
}

void TReg::WriteString(QAnyStringView section, QAnyStringView name, const QString &value)
{
    WriteRaw(section, name, value);
}

void TReg::WriteBool(QAnyStringView section, QAnyStringView name, bool value)
{
    WriteRaw(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TReg::WriteInteger(QAnyStringView section, QAnyStringView name, int value)
{
    WriteRaw(section, name, QString::number(value));
}

void TReg::WriteReal(QAnyStringView section, QAnyStringView name, double value, int decimals)
{
    if (!std::isfinite(value))
        return;
    // Negative decimals count as 0; infinity and NaN are never written.
    const std::string text = FormatNumber(value, 0, decimals < 0 ? 0 : decimals, NumberFixed);
    WriteRaw(section, name, QString::fromStdString(text));
}

void TReg::WriteReal(QAnyStringView section, QAnyStringView name, double value)
{
    const TSettingEntry *entry = CatalogEntry(section, name);
    WriteReal(section, name, value, entry ? entry->Decimals : 0);
}

void TReg::WriteLines(QAnyStringView section, QAnyStringView name, const QString &text)
{
    WriteRaw(section, name, LinesToStored(text));
}

bool TReg::ValueExists(QAnyStringView section, QAnyStringView name) const
{
    QString text;
    // A value that ReadRaw refuses, such as malformed stored data, counts as absent.
    return ReadRaw(section, name, text);
}

void TReg::DeleteValue(QAnyStringView section, QAnyStringView name)
{
    std::unique_ptr<QSettings> owner;
    QSettings &store = Store(owner);
    const QString key = KeyOf(section, name);
    // Deleting an absent key changes nothing and so commits nothing.
    if (readOnly_ || store.status() != QSettings::NoError || !store.contains(key) ||
        !store.isWritable())
        return;
    const QPair<QString, QVariant> previous{key, store.value(key)};
    store.remove(key);
    Changed(store, previous);
}

QString TReg::LinesToStored(const QString &text)
{
    // Empty text stays empty instead of becoming a lone CR LF.
    if (text.isEmpty())
        return {};
    QString lines = text;
    // CR LF becomes LF first so it does not turn into two breaks; then each bare CR does. Example:
    // "a\r\nb\rc" is stored as "a\r\nb\r\nc\r\n".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines + QStringLiteral("\r\n");
}

QString TReg::StoredToLines(const QString &stored)
{
    QString lines = stored;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    // Only one trailing break is removed, undoing LinesToStored: "a\r\nb\r\n" reads as "a\nb".
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    return lines;
}

QString TReg::ReadString(TSettingKey key) const
{
    // The name overload looks the entry up again in the catalogue, so the catalogue's default and
    // range apply.
    const TSettingEntry &entry = Setting(key);
    return ReadString(entry.Section, entry.Name);
}

bool TReg::ReadBool(TSettingKey key) const
{
    const TSettingEntry &entry = Setting(key);
    return ReadBool(entry.Section, entry.Name);
}

int TReg::ReadInteger(TSettingKey key) const
{
    const TSettingEntry &entry = Setting(key);
    return ReadInteger(entry.Section, entry.Name);
}

double TReg::ReadReal(TSettingKey key) const
{
    const TSettingEntry &entry = Setting(key);
    return ReadReal(entry.Section, entry.Name);
}

QString TReg::ReadLines(TSettingKey key) const
{
    const TSettingEntry &entry = Setting(key);
    return ReadLines(entry.Section, entry.Name);
}

void TReg::WriteString(TSettingKey key, const QString &value)
{
    const TSettingEntry &entry = Setting(key);
    WriteString(entry.Section, entry.Name, value);
}

void TReg::WriteBool(TSettingKey key, bool value)
{
    const TSettingEntry &entry = Setting(key);
    WriteBool(entry.Section, entry.Name, value);
}

void TReg::WriteInteger(TSettingKey key, int value)
{
    const TSettingEntry &entry = Setting(key);
    WriteInteger(entry.Section, entry.Name, value);
}

void TReg::WriteReal(TSettingKey key, double value)
{
    const TSettingEntry &entry = Setting(key);
    WriteReal(entry.Section, entry.Name, value);
}

void TReg::WriteLines(TSettingKey key, const QString &text)
{
    const TSettingEntry &entry = Setting(key);
    WriteLines(entry.Section, entry.Name, text);
}

bool TReg::ValueExists(TSettingKey key) const
{
    const TSettingEntry &entry = Setting(key);
    return ValueExists(entry.Section, entry.Name);
}

void TReg::DeleteValue(TSettingKey key)
{
    const TSettingEntry &entry = Setting(key);
    DeleteValue(entry.Section, entry.Name);
}
