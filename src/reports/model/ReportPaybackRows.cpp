/*
 * Builds the object names of the payback table's demand savings row and sorts table objects into
 * those that print with that row and those that print without it. The row's text objects follow
 * the result labels. The total row exists twice: a plain set, and a set whose names end in Demand.
 * Both lists are built on first use and then kept.
 */
#include "reports/model/ReportPaybackRows.h"

#include "workspace/results/ResultTexts.h"

#include <QStringList>

namespace {

// The total row as the layout places it under the energy savings, and its twin one row
// lower, under the demand savings.
QStringList TotalRowObjects(const QString &suffix)
{
    QStringList names = {QStringLiteral("lnPaybackTotal"), QStringLiteral("lblPaybackTotalRow")};
    for (int year = 1; year <= 5; ++year)
        names << QStringLiteral("memField_TotalPaybackTotal0") + QString::number(year);
    names << QStringLiteral("memField_TotalPaybackTTotal01");
    // The suffix goes on every name, so the twin of lnPaybackTotal is lnPaybackTotalDemand.
    for (QString &name : names)
        name += suffix;
    return names;
}

const QString DemandSuffix = QStringLiteral("Demand");

} // namespace

const std::vector<TReportTextObject> &DemandSavingsTextObjects()
{
    static const std::vector<TReportTextObject> objects = [] {
        std::vector<TReportTextObject> built;
        const QStringList &labels = TResultTexts::DemandSavingsNames();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            // The last label is the total and gets column T: six labels give memDemandSavingsY1 to
            // memDemandSavingsY5 and then memDemandSavingsYT.
            const QString column =
                i + 1 < labels.size() ? QString::number(i + 1) : QStringLiteral("T");
            built.push_back({QStringLiteral("memDemandSavingsY") + column,
                             TTextObjectSource::ResultText, labels.at(i)});
        }
        return built;
    }();
    return objects;
}

std::optional<bool> PrintsWithDemandSavingsRow(const QString &name)
{
    static const QStringList without = TotalRowObjects(QString());
    static const QStringList with = [] {
        QStringList names = TotalRowObjects(DemandSuffix);
        names << QStringLiteral("lblDemandSavingsRow");
        for (const TReportTextObject &object : DemandSavingsTextObjects())
            names << object.name;
        return names;
    }();
    // No name is in both lists, because each name in `with` carries the Demand suffix or a demand
    // prefix, so the order of the two checks does not change the answer.
    if (with.contains(name, Qt::CaseInsensitive))
        return true;
    if (without.contains(name, Qt::CaseInsensitive))
        return false;
    // A name in neither list gets no answer.
    return std::nullopt;
}
