#include <QApplication>
#include <QMainWindow>

#include "engine/FeatureSwitches.h"

int main(int argc, char *argv[])
{
    DisableStartupFeatures();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvane Wattmere"));
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}
