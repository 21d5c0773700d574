/*
 * Reads and writes the active project's file through the process-wide program setup: the writer
 * gets its project, analysis and parameters, and the reader gets the setup and a scratch system.
 */
#include "project/ProjectFile.h"

#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

bool WriteProjectFile(const QString &path)
{
    TProgramSetup &setup = ProgramSetup();
    TProjectFileWriter writer(setup.Project(), setup.Analysis(), setup.Parameters());
    return writer.Write(path);
}

std::optional<TLoadedProjectInfo> ReadProjectFile(const QString &path, bool load)
{
    TProgramSetup &setup = ProgramSetup();
    const TProjectFileReadResult read =
        TProjectFileReader(setup, ReaderScratchSystem(), load).Read(path);
    ShowReadFailure(read);
    // A load pass that reads without error still fails when TakeLoadedFile cannot compute the
    // systems.
    if (!read.Ok() || (load && !TakeLoadedFile(setup, read)))
        return std::nullopt;
    return read.Loaded;
}
