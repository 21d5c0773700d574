#pragma once

#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The program's start-up and its Open command without windows: the run-time feature
// switches, the project analysis, a program setup over plain-text fields with the
// settings loaded from the user's store (or from an empty store, which gives the built-in
// defaults), and the two passes of the project file reader.
class TProjectSession
{
public:
    explicit TProjectSession(bool builtInDefaults);
    ~TProjectSession();
    TProjectSession(const TProjectSession &) = delete;
    TProjectSession &operator=(const TProjectSession &) = delete;

    // The check pass as Open runs it.
    bool Check(const QString &path);
    // Open: the check pass, the load pass with the project's own settings active, then
    // the loaded customer and utility values taken into the project, the system count
    // bounded by the project type and every system's parameters applied. A failed load
    // pass reloads the settings from the store and leaves no project open.
    bool Open(const QString &path);

private:
    void TakeLoadedProjectInfo();

    QTemporaryDir emptyStoreFolder_;
    std::unique_ptr<TReg> store_;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields_;
    std::unique_ptr<TTextParameterFieldSource> setupFields_;
    TParameterTable parameters_;
    std::unique_ptr<TProgramSetup> setup_;
    std::unique_ptr<TProgramSetupScope> setupScope_;
};
