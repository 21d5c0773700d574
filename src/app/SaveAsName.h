#pragma once

#include <QString>

// The file a Save As writes, from the name the user chose in the save dialog.
struct TSaveAsTarget
{
    // The chosen name with its extension replaced by ".KTRProj".
    QString FileName;
    // The chosen name had an extension other than ".KTRProj" (any case): the user is told
    // that it was replaced.
    bool ExtensionReplaced = false;
};

TSaveAsTarget ProjectSaveTarget(const QString &chosenName);

// The extension of the last name of `path`, with its dot ("" when the name has none).
QString FileExtension(const QString &path);

// The name the save dialog proposes: the current project file's name without folder and
// extension, or "Energy Project" for a project without a file.
QString ProposedSaveName(const QString &projectFileName);
