#pragma once

#include "app/DesktopShell.h"

#include <QString>
#include <QStringList>

// A desktop that records what the program hands it: the documents and addresses to open
// and the program started. Only the programs in `Installed` are found.
class TRecordingDesktopShell final : public IDesktopShell
{
public:
    QStringList Installed;
    QStringList Opened;
    QString Started;
    QStringList StartedArguments{QStringLiteral("not started")};
    // What Open answers: false stands for a desktop without a program for the document.
    bool Opens = true;

    bool Open(const QString &target) override
    {
        Opened << target;
        return Opens;
    }
    QString FindProgram(const QString &program) override
    {
        return Installed.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
    }
    bool StartProgram(const QString &program, const QStringList &arguments) override
    {
        Started = program;
        StartedArguments = arguments;
        return true;
    }
};

// Installs a recording desktop for the lifetime of a scope.
class TRecordingDesktopScope
{
public:
    TRecordingDesktopScope() : previous_(SetDesktopShell(&shell)) {}
    ~TRecordingDesktopScope() { SetDesktopShell(previous_); }
    TRecordingDesktopScope(const TRecordingDesktopScope &) = delete;
    TRecordingDesktopScope &operator=(const TRecordingDesktopScope &) = delete;

    TRecordingDesktopShell shell;

private:
    IDesktopShell *previous_;
};
