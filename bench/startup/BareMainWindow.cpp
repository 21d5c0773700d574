// The yardstick for the program's start: a bare main window started the same way.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Main Window"));
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
