#include "CliApplication.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    // The report's pages are painted with Qt Gui, which needs a platform but never a
    // display here.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = TCliApplication().Run(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}
