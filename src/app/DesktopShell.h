#pragma once

#include <QString>
#include <QStringList>

// What the program asks of the desktop: open a document or web address in the program the
// user chose for it, find and start another program. One process-wide instance, so that
// tests can answer instead of the desktop.
class IDesktopShell
{
public:
    virtual ~IDesktopShell() = default;

    // `target` is an http or https address or the path of a local file; anything else is
    // refused. False when nothing was opened.
    virtual bool Open(const QString &target) = 0;
    // The full path of `program` found on the search path; empty when there is none.
    virtual QString FindProgram(const QString &program) = 0;
    // Starts `program` with `arguments`, never through a shell. False when it did not start.
    virtual bool StartProgram(const QString &program, const QStringList &arguments) = 0;
};

IDesktopShell &DesktopShell();
// Installs `shell` (not owned) and returns the one it replaces (nullptr for the built-in
// one). nullptr restores the built-in one.
IDesktopShell *SetDesktopShell(IDesktopShell *shell);

// False when the desktop says that no program opens documents of the type of `file`
// (xdg-mime names none for it). True when it names one, and when it cannot be asked: the
// open is then tried. Without this, opening a document that no program takes would
// succeed silently, since the desktop's opener starts on its own.
bool DesktopOpensType(const QString &file);

// The desktop calculators tried in this order.
QStringList CalculatorPrograms();
// Starts the first calculator of CalculatorPrograms() that exists. False when none exists
// or it did not start.
bool StartCalculator();
