#pragma once

#include <QString>

class QWidget;
class TReg;
struct TFileDialogRequest;

// The kinds of file the program's file dialogs choose; each remembers its own folder.
enum class TFileKind
{
    Projects,
    SystemsTables,
    Logs,
    Reports,
};

// The folder a file dialog for `kind` opens in: the one the last file of that kind was
// chosen in, as long as it exists; else DefaultProjectFolder().
QString DialogFolder(const TReg &reg, TFileKind kind);
// Remembers the folder of `file` (a path chosen in a dialog for `kind`) for the next dialog
// of that kind, in this run and the next ones; a path without an existing folder is not
// remembered.
void RememberDialogFolder(TReg &reg, TFileKind kind, const QString &file);

// A file dialog for `kind` (TFileDialog): opened in DialogFolder, and the folder of the
// file chosen remembered. An open dialog unless `save`; empty when cancelled.
QString ChooseFileOfKind(TFileKind kind, QWidget *parent, TFileDialogRequest request, bool save);
