/*
 * Keeps one remembered folder per kind of file in the settings and opens file dialogs in it.
 * ChooseFileOfKind reads the folder for the kind and runs the open or save dialog. It then writes
 * the chosen file's folder back, so each kind returns to its own last place.
 */
#include "app/DialogFolders.h"

#include "app/FileDialog.h"
#include "app/ProgramFolders.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"

#include <QFileInfo>

namespace {

TSettingKey KeyOf(TFileKind kind)
{
    // Projects, and any value outside the enum, fall through to ProjectPath.
    switch (kind) {
    case TFileKind::SystemsTables:
        return TSettingKey::SystemsTablePath;
    case TFileKind::Logs:
        return TSettingKey::LogPath;
    case TFileKind::Reports:
        return TSettingKey::ReportPath;
    case TFileKind::Projects:
        break;
    }
    return TSettingKey::ProjectPath;
}

} // namespace

QString DialogFolder(const TReg &reg, TFileKind kind)
{
    const TSettingEntry &entry = Setting(KeyOf(kind));
    const QString folder = reg.ReadString(entry.Section, entry.Name, QString());
    // A remembered folder that no longer exists falls back to the default project folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return DefaultProjectFolder();
}

void RememberDialogFolder(TReg &reg, TFileKind kind, const QString &file)
{
    // A cancelled dialog returns an empty name, and nothing is written.
    if (file.isEmpty())
        return;
    const QString folder = QFileInfo(file).absolutePath();
    // Only an existing folder is written; otherwise the previous setting stays.
    if (QFileInfo(folder).isDir())
        reg.WriteString(KeyOf(kind), folder);
}

QString ChooseFileOfKind(TFileKind kind, QWidget *parent, TFileDialogRequest request, bool save)
{
    TReg reg;
    request.Folder = DialogFolder(reg, kind);
    TFileDialog &dialog = TFileDialog::Instance();
    const QString file =
        save ? dialog.GetSaveFileName(parent, request) : dialog.GetOpenFileName(parent, request);
    RememberDialogFolder(reg, kind, file);
    return file;
}
