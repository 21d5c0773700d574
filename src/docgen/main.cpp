/*
 * Command-line entry for the documentation build: dispatches to literature PDF rendering or
 * SVG-to-PNG icon rendering and turns any returned error text into a message on stderr and a
 * failing exit status.
 */
#include "docgen/LiteraturePdf.h"
#include "docgen/SvgPng.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

const char Usage[] = "Usage: wattmere-docgen literature SOURCE_FOLDER OUTPUT_FOLDER\n"
                     "       wattmere-docgen icon SVG_FILE PNG_FILE SIZE\n";

} // namespace

int main(int argc, char *argv[])
{
    // A build step: never wait for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QString error;
    // The program name is arguments[0], so "literature" needs exactly two more arguments and
    // "icon" three.
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("literature")) {
        error = RenderLiterature(arguments[2], arguments[3]);
    } else if (arguments.size() == 5 && arguments[1] == QStringLiteral("icon")) {
        bool ok = false;
        const int size = arguments[4].toInt(&ok);
        error = ok ? RenderSvgToPng(arguments[2], arguments[3], size)
                   : QStringLiteral("SIZE must be a whole number");
    } else {
        std::fputs(Usage, stderr);
        // Wrong usage exits with 2, apart from EXIT_FAILURE for a failed render.
        return 2;
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "wattmere-docgen: %s\n", qUtf8Printable(error));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
