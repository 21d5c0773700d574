#include "CliApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Qt's notes on its own set-up ("XDG_RUNTIME_DIR not set" under cron, ssh or root) are not
// the command's to print: its failures are told in its own words. Fatal ones still end it.
void QuietQtMessages(QtMsgType type, const QMessageLogContext & /*context*/, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
}

// Only the report paints pages, which needs Qt Gui and a platform, though never a
// display; the other commands stay plain console programs.
bool PaintsPages(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "report") == 0;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(QuietQtMessages);
    std::unique_ptr<QCoreApplication> application;
    if (PaintsPages(argc, argv)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = TCliApplication().Run(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}
