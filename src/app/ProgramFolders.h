#pragma once

#include <QString>

// The folder of the executable, without a trailing separator.
QString ProgramFolder();

// The folder of the program's documents (the product literature). Installed, it is
// "share/wattmere" beside the executable's folder; the build keeps the same layout, so the
// program run from the build finds the documents the build made.
QString DataFolder();
// The same rule for an executable in `programFolder`.
QString DataFolderFor(const QString &programFolder);

// Points DataFolder at another folder while it lives, so that a test can show what happens
// when the documents are missing without touching the build's own.
class TDataFolderScope
{
public:
    explicit TDataFolderScope(const QString &folder);
    ~TDataFolderScope();
    TDataFolderScope(const TDataFolderScope &) = delete;
    TDataFolderScope &operator=(const TDataFolderScope &) = delete;

private:
    QString previous_;
};

// The folder the file dialogs start in when the stored project folder is gone: the user's
// documents folder, or the home folder when there is none.
QString DefaultProjectFolder();
