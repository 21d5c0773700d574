#include "engine/NrxEnergySystem.h"
#include "workspace/exchange/SystemsImport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes as a systems table (separated text or a workbook): the import never crashes,
// and what it takes a project file can hold: names of at most 45 characters without line
// breaks, duty cycles of at most 100 %, at most 250 systems.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const TSystemsImportResult result = ImportSystems(bytes, {});
    if (!result.Ok() && !result.systems.empty())
        std::abort();
    if (result.systems.size() > 250)
        std::abort();
    for (const auto &system : result.systems) {
        const QString name = QString::fromStdString(system->SystemName());
        if (name.size() > 45 || name.contains(u'\n') || name.contains(u'\r'))
            std::abort();
        int total = 0;
        for (int point = 1; point <= TNrxEnergySystem::PointCount; ++point)
            total += system->FlowTime(point);
        if (total > 100)
            std::abort();
    }
    return 0;
}
