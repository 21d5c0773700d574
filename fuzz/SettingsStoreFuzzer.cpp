#include "FuzzSupport.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

// A settings file damaged or edited by hand: every value of the catalogue is read in its
// type, then one value is written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = QDir(PrepareFuzzProcess()).filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    TReg store(path);
    for (const TSettingEntry &entry : SettingsCatalog()) {
        switch (entry.Type) {
        case TSettingType::Bool:
            store.ReadBool(entry.Section, entry.Name);
            break;
        case TSettingType::Integer: {
            const int value = store.ReadInteger(entry.Section, entry.Name);
            FuzzRequire(value == entry.DefaultInteger() ||
                            (value >= entry.Minimum && value <= entry.Maximum),
                        "an integer setting outside its range");
            break;
        }
        case TSettingType::Real:
            store.ReadReal(entry.Section, entry.Name);
            break;
        case TSettingType::Text:
            store.ReadString(entry.Section, entry.Name);
            break;
        case TSettingType::Lines:
            store.ReadLines(entry.Section, entry.Name);
            break;
        }
    }
    // A write over a damaged file may be dropped, but must not fail in any other way.
    store.WriteLines(SettingSection::User, QStringLiteral("FUZZ"), QStringLiteral("a\nb"));
    return 0;
}
