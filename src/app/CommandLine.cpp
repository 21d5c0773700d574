/*
 * Joins the process arguments into one project path and checks that the path names an existing
 * regular file.
 */
#include "app/CommandLine.h"

#include <QFileInfo>

QString CommandLineProject(const QStringList &arguments)
{
    // arguments[0] is the program itself, so fewer than two entries means no project was named.
    if (arguments.size() < 2)
        return QString();
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool CommandLineProjectExists(const QString &project)
{
    if (project.isEmpty())
        return false;
    const QFileInfo info(project);
    return info.exists() && info.isFile();
}
