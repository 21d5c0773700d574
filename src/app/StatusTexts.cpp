/*
 * Formats the status panel texts and the main window caption from plain values. The caller passes
 * in the active flag, the type, the name and the file name; nothing here reads the project itself.
 */
#include "app/StatusTexts.h"

#include "app/ShellTexts.h"
#include "project/Project.h"

#include <QFileInfo>

namespace StatusText {

QString ProjectName(const QString &name)
{
    const QString prefix = QStringLiteral("Project Name: ");
    if (name.isEmpty())
        return prefix + QStringLiteral("<No Name>");
    // With a width of 32, a 33-character name shows its first 32 characters followed by "...", 35
    // characters in all.
    if (name.size() <= ProjectNameWidth)
        return prefix + name;
    return prefix + name.left(ProjectNameWidth) + QStringLiteral("...");
}

QString ProjectType(bool projectActive, int projectType)
{
    const QString prefix = QStringLiteral("Project Type: ");
    // An unknown type number reads "<Not Defined>", just as an inactive project does.
    if (projectActive && projectType == SingleSystemProject)
        return prefix + QStringLiteral("Single System Project");
    if (projectActive && projectType == MultiSystemProject)
        return prefix + QStringLiteral("Multi System Project");
    return prefix + QStringLiteral("<Not Defined>");
}

QString ProjectState(bool projectActive)
{
    return projectActive ? QStringLiteral("Active") : QStringLiteral("Not Active");
}

QString MainWindowCaption(bool projectActive, const QString &projectFileName)
{
    if (!projectActive || projectFileName.isEmpty())
        return ShellText::MainCaption;
    // QFileInfo::fileName drops the folder: "C:/jobs/site.KTRProj" adds ": site.KTRProj" to the
    // caption.
    return ShellText::MainCaption + QStringLiteral(": ") + QFileInfo(projectFileName).fileName();
}

} // namespace StatusText
