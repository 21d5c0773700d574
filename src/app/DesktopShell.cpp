/*
 * Provides the desktop services behind IDesktopShell: a built-in implementation on Qt's desktop,
 * path-search and process classes, and a replaceable process-wide pointer that DesktopShell()
 * prefers when it is set. Open accepts only http and https addresses and existing absolute files.
 * For a file it asks DesktopOpensType first, so a type with no handler reports failure instead of
 * seeming to open. StartCalculator goes through whichever shell is current, so an installed test
 * shell answers for it too.
 */
#include "app/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

class TSystemDesktopShell final : public IDesktopShell
{
public:
    bool Open(const QString &target) override
    {
        // In StrictMode a malformed address is marked invalid rather than repaired, so it falls
        // through to the file check and is refused there.
        const QUrl address(target, QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        if (address.isValid() &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            return QDesktopServices::openUrl(address);
        const QFileInfo file(target);
        // Relative paths, folders and missing files are refused.
        if (file.isAbsolute() && file.isFile() && DesktopOpensType(file.absoluteFilePath()))
            return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        return false;
    }

    QString FindProgram(const QString &program) override
    {
        return QStandardPaths::findExecutable(program);
    }

    bool StartProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

IDesktopShell *&Installed()
{
    // A function-local static is initialised on first use, so the pointer is ready whatever the
    // order in which static objects are constructed.
    static IDesktopShell *installed = nullptr;
    return installed;
}

} // namespace

IDesktopShell &DesktopShell()
{
    if (IDesktopShell *installed = Installed())
        return *installed;
    static TSystemDesktopShell system;
    return system;
}

IDesktopShell *SetDesktopShell(IDesktopShell *shell)
{
    IDesktopShell *previous = Installed();
    Installed() = shell;
    return previous;
}

bool DesktopOpensType(const QString &file)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime the question cannot be asked, so the open is tried.
    if (xdgMime.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    constexpr int Patience = 5000;
    // The query gets up to 5000 ms. A query still running is killed and waited for, so no child
    // process is left behind, and the open is then tried.
    if (!query.waitForFinished(Patience)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    // A query that failed says nothing; one that answered with no program does.
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    // The query prints the default handler, if any; output that is empty after trimming means no
    // program is registered for the type.
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(file);
    return true;
#endif
}

QStringList CalculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk")};
}

bool StartCalculator()
{
    IDesktopShell &shell = DesktopShell();
    // The first program found is started, and its start result is returned. A found program that
    // fails to start does not lead on to the next name.
    for (const QString &program : CalculatorPrograms()) {
        const QString path = shell.FindProgram(program);
        if (!path.isEmpty())
            return shell.StartProgram(path, {});
    }
    return false;
}
