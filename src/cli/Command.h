#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QTextStream;

// One subcommand of wattmere-cli: its name, its options and what it does. Commands read
// nothing from and write nothing to the process's streams except through `out` and `err`.
class TCommand
{
public:
    TCommand(const QString &name, const QString &description);
    virtual ~TCommand() = default;
    TCommand(const TCommand &) = delete;
    TCommand &operator=(const TCommand &) = delete;

    const QString &Name() const { return name_; }
    const QString &Description() const { return description_; }

    // `arguments` start with the command's name. Parses them, answers --help, rejects
    // unknown options, a missing or absent project file and what CheckOptions refuses
    // (ExitUsage), then Execute.
    int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

protected:
    // Options besides --defaults and --help.
    virtual void AddOptions(QCommandLineParser &parser);
    // What follows the command's name in its usage line.
    virtual QString Synopsis() const;
    // What FILE is, for the help and for messages: "project file".
    virtual QString FileKind() const;
    // Paragraphs that end the command's help; empty for none.
    virtual QString HelpNotes() const { return {}; }
    // True for commands that take several files; Execute gets the first and reads the
    // others from the parser.
    virtual bool TakesSeveralFiles() const { return false; }
    // Why the options cannot be run; empty when they can.
    virtual QString CheckOptions(const QCommandLineParser &parser) const;
    virtual int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                        QTextStream &out, QTextStream &err) = 0;

private:
    QString Usage(const QCommandLineParser &parser) const;

    QString name_;
    QString description_;
};
