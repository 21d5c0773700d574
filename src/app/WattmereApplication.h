#pragma once

#include <QApplication>

// The program's application object. Once the last-chance handler is installed, an error
// that escapes an event handler ends in ReportUnhandledError instead of unwinding through
// Qt, which does not allow it.
class TWattmereApplication final : public QApplication
{
    Q_OBJECT

public:
    TWattmereApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
