#include "project/ProjectFile.h"

#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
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
    TProjectFileReader reader(ProgramSetup(), ReaderScratchSystem(), load);
    if (!reader.Read(path))
        return std::nullopt;
    return reader.Loaded();
}
