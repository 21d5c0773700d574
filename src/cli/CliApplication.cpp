/*
 * Keeps the subcommands in a fixed list, hands the arguments to the command named by the first
 * one, and builds the top-level help from the same list. A missing or unknown command is answered
 * here with the usage status before any command is run.
 */
#include "CliApplication.h"

#include "CheckCommand.h"
#include "ConvertCommand.h"
#include "DutyCycleCommand.h"
#include "ExitStatus.h"
#include "ExportCommand.h"
#include "ImportCommand.h"
#include "ReportCommand.h"
#include "ReportValuesCommand.h"
#include "ResultsCommand.h"
#include "SetCommand.h"
#include "TextsCommand.h"

#include <QTextStream>

TCliApplication::TCliApplication()
{
    // The order of the pushes is the order of the commands in the usage text. Find returns the
    // first command with a given name, so a command whose name repeats an earlier one can never be
    // reached.
    commands_.push_back(std::make_unique<TCheckCommand>());
    commands_.push_back(std::make_unique<TResultsCommand>());
    commands_.push_back(std::make_unique<TTextsCommand>());
    commands_.push_back(std::make_unique<TConvertCommand>());
    commands_.push_back(std::make_unique<TReportValuesCommand>());
    commands_.push_back(std::make_unique<TReportCommand>());
    commands_.push_back(std::make_unique<TImportCommand>());
    commands_.push_back(std::make_unique<TExportCommand>());
    commands_.push_back(std::make_unique<TDutyCycleCommand>());
    commands_.push_back(std::make_unique<TSetCommand>());
}

int TCliApplication::Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty()) {
        err << QStringLiteral("Missing command.") << Qt::endl << Usage();
        return ExitUsage;
    }
    const QString &first = arguments.first();
    // Help is recognised here only in first place; after a command name it reaches that command's
    // own parser.
    if (first == u"--help" || first == u"-h" || first == u"help") {
        out << Usage();
        return ExitSuccess;
    }
    TCommand *command = Find(first);
    if (command == nullptr) {
        // For example, "--json" as first argument gives "Unknown option: --json" and "foo" gives
        // "Unknown command: foo"; both are followed by the usage text on err.
        const QString what = first.startsWith(u'-') ? QStringLiteral("Unknown option: ")
                                                    : QStringLiteral("Unknown command: ");
        err << what << first << Qt::endl << Usage();
        return ExitUsage;
    }
    // The command name stays at the head of the list because QCommandLineParser::parse takes the
    // first entry as the program name and skips it.
    return command->Run(arguments, out, err);
}

QString TCliApplication::Usage() const
{
    QString text = QStringLiteral("Usage: wattmere-cli COMMAND [options] FILE\n\n"
                                  "Checks, computes and converts Wattmere project files without "
                                  "windows.\n\n"
                                  "Commands:\n");
    for (const auto &command : commands_)
        text += QStringLiteral("  ") + command->Name().leftJustified(15) + command->Description() +
                u'\n';
    text += QStringLiteral("\nOptions:\n"
                           "  --defaults  Use the built-in program settings, not the user's.\n"
                           "  --json      (results) Print the results as JSON.\n"
                           "  -o OUT      (convert, import, export, report) The file to write;\n"
                           "              replaced only when complete; - for standard output.\n"
                           "  -h, --help  Show this help; after a command, the command's help.\n\n"
                           "Exit status: 0 success, 1 project file rejected or not written,\n"
                           "2 wrong command line.\n");
    return text;
}

// A linear search by exact name; nullptr tells Run the name is not registered.
TCommand *TCliApplication::Find(const QString &name) const
{
    for (const auto &command : commands_) {
        if (command->Name() == name)
            return command.get();
    }
    return nullptr;
}
