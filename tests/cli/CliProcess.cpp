/*
 * Writes project files the way the program stores them. Runs the built command-line tool as a
 * child process whose settings folder, home and, optionally, locale lie inside a test's temporary
 * folder, and collects its exit code and both output streams.
 */
#include "CliProcess.h"

#include "project/ProjectFileText.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QString WriteProjectText(const QTemporaryDir &folder, const QString &name, const QString &text)
{
    QString content = text;
    // Every LF becomes CR LF, so `text` should hold bare LF ends; a CR LF already in it would turn
    // into CR CR LF.
    content.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(EncodeCp1252(content));
    return file.fileName();
}

TCliRun RunCli(const QTemporaryDir &folder, const QStringList &arguments, const QString &locale,
               int limitKb)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
    }
    process.setProcessEnvironment(environment);
    // ulimit -f gets limitKb x 2. A shell counting 512-byte blocks then caps files at limitKb KB,
    // and one counting kilobytes at twice that, so 8 gives 8 or 16 KB. exec makes the program
    // replace the shell, so the exit status seen is the program's.
    if (limitKb > 0)
        // The program and its arguments reach the shell as positional parameters, not as
        // script text.
        process.start(
            QStringLiteral("/bin/sh"),
            QStringList{
                QStringLiteral("-c"),
                QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$0\" \"$@\"").arg(limitKb * 2),
                QStringLiteral(WATTMERE_CLI)} +
                arguments);
    else
        process.start(QStringLiteral(WATTMERE_CLI), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    TCliRun run;
    // A crash or kill by signal gives -1, the same value as TCliRun's default.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
