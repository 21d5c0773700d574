#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "app/WattmereApplication.h"
#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/LocaleSeparators.h"
#include "project/ProgramSetup.h"
#include "project/Reg.h"
#include "update/UpdateVersion.h"
#include "widgets/MessageBoxUserMessages.h"

#include <QIcon>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The calculation objects exist before any window, and the switches are final before
    // any window reads them.
    InitProjectAnalysis();
    DisableStartupFeatures();

    TWattmereApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wattmere"));
    QCoreApplication::setApplicationVersion(QString(ProgramVersion));
    InitLocaleSeparators();
    TMessageBoxUserMessages messages;
    TUserMessagesScope messagesScope(messages);

    InitShellResources();
    // The desktop finds the menu entry, and through it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(WATTMERE_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/wattmere.svg")));
    auto *splash = new TLoading(QCoreApplication::arguments());
    splash->ShowAndPaint();

    {
        // The windows offer the inputs of the stored input set from their creation on.
        TReg store;
        UseInputSet(StoredInputSet(store));
    }
    TApplicationShell shell(*splash);
    if (!shell.CreateWindows())
        return EXIT_FAILURE;
    TForm1 &mainWindow = shell.MainWindow();
    QObject::connect(&mainWindow, &TForm1::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow.show();
    return QApplication::exec();
}
