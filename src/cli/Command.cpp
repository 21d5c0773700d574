/*
 * The base of every subcommand. Run builds a parser from the shared options and the subclass's
 * own, then checks the command line in a fixed order: parse errors, help, file count,
 * CheckOptions, and whether each file exists. Next it selects the input set and calls Execute with
 * the first file. Subclasses shape this only through the virtual hooks. Every refusal before
 * Execute is ExitUsage, and all but the file checks print the usage text with it.
 */
#include "Command.h"

#include "ExitStatus.h"
#include "engine/FeatureSwitches.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// The long option names shared by every command; -h is added as the short form of help when the
// parser is built.
const QString HelpOption = QStringLiteral("help");
const QString DefaultsOption = QStringLiteral("defaults");
const QString AdvancedOption = QStringLiteral("advanced");

} // namespace

TCommand::TCommand(const QString &name, const QString &description)
    : name_(name), description_(description)
{
}

void TCommand::AddOptions(QCommandLineParser & /*parser*/) {}

QString TCommand::Synopsis() const
{
    return QStringLiteral("[options] FILE");
}

QString TCommand::FileKind() const
{
    return QStringLiteral("project file");
}

QString TCommand::CheckOptions(const QCommandLineParser & /*parser*/) const
{
    return {};
}

int TCommand::Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description_);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The %1.").arg(FileKind()));
    parser.addOption(QCommandLineOption(
        DefaultsOption, QStringLiteral("Use the built-in program settings, not the user's.")));
    parser.addOption(QCommandLineOption(
        AdvancedOption, QStringLiteral("Read, compute and write the advanced inputs (demand "
                                       "charges, alternate rates, rebates, units, ...).")));
    // The subclass's options go after --defaults and --advanced and before --help, which is also
    // their order in the help text.
    AddOptions(parser);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), HelpOption},
                                        QStringLiteral("Show this help.")));

    // Unknown options and options missing their value fail here, before any check of FILE.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl << Usage(parser);
        return ExitUsage;
    }
    // Help wins over every later check, so "check --help" prints the help even without a FILE.
    if (parser.isSet(HelpOption)) {
        out << Usage(parser);
        return ExitSuccess;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        err << QStringLiteral("Missing %1.").arg(FileKind()) << Qt::endl << Usage(parser);
        return ExitUsage;
    }
    // For example, "check a b" reports b as unexpected unless the command takes several files.
    if (files.size() > 1 && !TakesSeveralFiles()) {
        err << QStringLiteral("Unexpected argument: ") << files.at(1) << Qt::endl << Usage(parser);
        return ExitUsage;
    }
    // Runs before any file is looked at, so a command line with bad options and a missing file is
    // refused for its options.
    if (const QString problem = CheckOptions(parser); !problem.isEmpty()) {
        err << problem << Qt::endl << Usage(parser);
        return ExitUsage;
    }
    // Every file is checked, not only the first, before anything is read. A folder or a missing
    // path is refused without the usage text.
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (info.isDir()) {
            err << QStringLiteral("Not a file but a folder: ") << file << Qt::endl;
            return ExitUsage;
        }
        if (!info.isFile()) {
            err << QStringLiteral("File does not exist: ") << file << Qt::endl;
            return ExitUsage;
        }
    }
    // The run-time switches with the input set asked for; a process runs one command.
    UseInputSet(parser.isSet(AdvancedOption) ? TInputSet::Advanced : TInputSet::Basic);
    return Execute(parser, files.first(), parser.isSet(DefaultsOption), out, err);
}

QString TCommand::Usage(const QCommandLineParser &parser) const
{
    // The parser's first line names the program by its path and leaves out the command.
    QString help = parser.helpText();
    // The first line is replaced up to its newline, so the parser's option list stays as it was.
    // For example, the line becomes "Usage: wattmere-cli convert [options] FILE -o OUT".
    const qsizetype lineEnd = help.indexOf(u'\n');
    help.replace(0, lineEnd, QStringLiteral("Usage: wattmere-cli ") + name_ + u' ' + Synopsis());
    if (const QString notes = HelpNotes(); !notes.isEmpty())
        help += u'\n' + notes;
    return help;
}
