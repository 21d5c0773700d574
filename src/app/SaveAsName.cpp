/*
 * Splits a path into name and extension by finding its last separator and last dot. It uses this
 * to force the project extension onto Save As names and to propose a save name. A dot counts only
 * when it lies inside the last name, so a dot in a folder name is ignored.
 */
#include "app/SaveAsName.h"

#include "app/ShellTexts.h"

#include <algorithm>

namespace {

// Where the last name of `path` starts.
qsizetype NameStart(const QString &path)
{
    qsizetype start = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    start = std::max(start, path.lastIndexOf(QLatin1Char('\\')));
#endif
    // With no separator, lastIndexOf gives -1, so the name starts at 0.
    return start + 1;
}

// Where the extension of the last name starts; -1 when it has none.
qsizetype ExtensionStart(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // For "/a.b/c" the dot at 2 lies before the name start at 5, so there is no extension. A name
    // beginning with a dot, such as ".x", is all extension.
    return dot >= NameStart(path) ? dot : -1;
}

} // namespace

QString FileExtension(const QString &path)
{
    const qsizetype dot = ExtensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

TSaveAsTarget ProjectSaveTarget(const QString &chosenName)
{
    TSaveAsTarget target;
    const qsizetype dot = ExtensionStart(chosenName);
    if (dot < 0) {
        target.FileName = chosenName + ShellText::ProjectExtension;
        return target;
    }
    const QString extension = chosenName.mid(dot);
    // "plan.ktrproj" is not reported but is still written as "plan.KTRProj". "plan.txt" becomes
    // "plan.KTRProj" with the flag set.
    target.ExtensionReplaced =
        extension.compare(ShellText::ProjectExtension, Qt::CaseInsensitive) != 0;
    target.FileName = chosenName.left(dot) + ShellText::ProjectExtension;
    return target;
}

QString ProposedSaveName(const QString &projectFileName)
{
    if (projectFileName.isEmpty())
        return ShellText::ProposedProjectName;
    const qsizetype start = NameStart(projectFileName);
    const qsizetype dot = ExtensionStart(projectFileName);
    // "/p/site.KTRProj" gives "site", and "/p/site" gives "site" as well.
    return dot < 0 ? projectFileName.mid(start) : projectFileName.mid(start, dot - start);
}
