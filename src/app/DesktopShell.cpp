#include "app/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

class TSystemDesktopShell final : public IDesktopShell
{
public:
    bool Open(const QString &target) override
    {
        const QUrl address(target, QUrl::StrictMode);
        const QString scheme = address.scheme().toLower();
        if (address.isValid() &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            return QDesktopServices::openUrl(address);
        const QFileInfo file(target);
        if (file.isAbsolute() && file.isFile())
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

QStringList CalculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk")};
}

bool StartCalculator()
{
    IDesktopShell &shell = DesktopShell();
    for (const QString &program : CalculatorPrograms()) {
        const QString path = shell.FindProgram(program);
        if (!path.isEmpty())
            return shell.StartProgram(path, {});
    }
    return false;
}
