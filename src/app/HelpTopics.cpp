/*
 * Names the help pages, rewrites a page's HTML to drop passages that belong to disabled features,
 * maps a topic to its resource URL and forms the help window's caption.
 */
#include "app/HelpTopics.h"

#include "engine/FeatureSwitches.h"

#include <QRegularExpression>
#include <utility>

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

// "a<!--if CustomLogo-->b<!--end-->c" gives "abc" while CustomLogo is enabled and "ac" while it is
// disabled. A name not in the table keeps its passage, since offered starts true. The lazy match
// ends at the first end marker, so passages do not nest.
QString HelpPageHtml(const QString &html, const TFeatureSwitches &switches)
{
    // The switches the pages speak of, by the name their passages carry.
    static const std::pair<QLatin1StringView, TFeature> named[] = {
        {QLatin1StringView("CustomLogo"), TFeature::CustomLogo},
    };
    static const QRegularExpression passage(QStringLiteral("<!--if (\\w+)-->(.*?)<!--end-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : passage.globalMatch(html)) {
        shown += html.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        bool offered = true;
        for (const auto &[name, feature] : named) {
            if (match.captured(1) == name)
                offered = !switches.IsDisabled(feature);
        }
        if (offered)
            shown += match.captured(2);
    }
    // Adds the text after the last passage, or the whole page when there is none.
    return shown + html.mid(from);
}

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
    // A title such as "  Step  1 " is simplified to "Step 1" and appended after " - ". An empty
    // title, or one contained in the caption ignoring case, leaves the caption alone.
    if (page.isEmpty() || caption.contains(page, Qt::CaseInsensitive))
        return caption;
    return caption + QStringLiteral(" - ") + page;
}
