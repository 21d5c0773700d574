/*
 * Wraps event delivery so that any exception escaping a handler is caught and reported. This
 * happens only once the last-chance handler is installed; before that, events are delivered
 * without the wrapper.
 */
#include "app/WattmereApplication.h"

#include "app/LastChance.h"

TWattmereApplication::TWattmereApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TWattmereApplication::notify(QObject *receiver, QEvent *event)
{
    if (!LastChanceHandlerInstalled())
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandledError(CurrentExceptionMessage());
    }
}
