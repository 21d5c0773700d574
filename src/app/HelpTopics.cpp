#include "app/HelpTopics.h"

#include <QFile>

namespace HelpTopic {

QString Step(int step)
{
    return QStringLiteral("Step_%1").arg(step);
}

QStringList All()
{
    QStringList topics{MainWindow, NewProject, Workspace};
    for (int step = 1; step <= 5; ++step)
        topics << Step(step);
    return topics;
}

} // namespace HelpTopic

QUrl HelpPageUrl(const QString &topic)
{
    // Only the known names: a topic never becomes a path of its own.
    const QString page = HelpTopic::All().contains(topic) ? topic : HelpTopic::MainWindow;
    return QUrl(QStringLiteral("qrc:/help/") + page + QStringLiteral(".html"));
}

QString HelpWindowTitle(const QString &pageTitle)
{
    const QString caption = QStringLiteral("Wattmere Help");
    const QString page = pageTitle.simplified();
    if (page.isEmpty() || caption.contains(page, Qt::CaseInsensitive))
        return caption;
    return caption + QStringLiteral(" - ") + page;
}
