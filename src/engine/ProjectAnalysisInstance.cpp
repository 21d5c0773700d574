/*
 * Keeps the program's one project analysis and the reader's scratch record together in a
 * function-local static built on first use, and initialises them once.
 */
#include "engine/ProjectAnalysisInstance.h"

#include "engine/NrxEnergyProjectAnalysis.h"

namespace {

struct TProjectObjects
{
    // The flags are declared before the objects, so they already exist when the constructors are
    // handed them to report success.
    bool analysisCreated = false;
    bool readerCreated = false;
    TNrxEnergyProjectAnalysis analysis{analysisCreated};
    TNrxEnergySystem reader{readerCreated};
};

TProjectObjects &Objects()
{
    static TProjectObjects objects;
    return objects;
}

} // namespace

bool InitProjectAnalysis()
{
    static const bool initialised = [] {
        TProjectObjects &objects = Objects();
        const bool ok = objects.analysisCreated && objects.readerCreated &&
                        objects.analysis.SetStartupDefaults();
        return ok;
    }();
    return initialised;
}

TNrxEnergyProjectAnalysis &ProjectAnalysis()
{
    InitProjectAnalysis();
    return Objects().analysis;
}

TNrxEnergySystem &ReaderScratchSystem()
{
    InitProjectAnalysis();
    return Objects().reader;
}
