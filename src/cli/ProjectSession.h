#pragma once

#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/ProjectDocument.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The program's start-up without windows: the run-time feature switches, the project
// analysis, and a program setup over plain-text fields with the settings loaded from the
// user's store (or from an empty store, which gives the built-in defaults); the project's
// lifecycle goes through a project document over that setup.
class TProjectSession
{
public:
    explicit TProjectSession(bool builtInDefaults);
    ~TProjectSession();
    TProjectSession(const TProjectSession &) = delete;
    TProjectSession &operator=(const TProjectSession &) = delete;

    // The check pass as Open runs it.
    bool Check(const QString &path);
    // Open, as the main window runs it: see TProjectDocument::Open.
    bool Open(const QString &path);

    TProjectDocument &Document() { return *document_; }

private:
    QTemporaryDir emptyStoreFolder_;
    std::unique_ptr<TReg> store_;
    std::unique_ptr<TTextParameterFieldSource> workspaceFields_;
    std::unique_ptr<TTextParameterFieldSource> setupFields_;
    TParameterTable parameters_;
    std::unique_ptr<TProgramSetup> setup_;
    std::unique_ptr<TProgramSetupScope> setupScope_;
    std::unique_ptr<TProjectDocument> document_;
};
