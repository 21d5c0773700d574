/*
 * Gives the economics page its names and the texts of its text objects. A page or object name is
 * matched without regard to case. The project object reads the customer's project name from the
 * workspace flow, and each value object reads one field of the project's life-cycle view through a
 * table of names and member pointers. The name list and the text lookup walk the same table, so a
 * new row there gives the page both a new object and its text.
 */
#include "reports/model/ReportEconomicsPage.h"

#include "reports/model/ReportWorkspace.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/results/LifeCycleView.h"
#include "workspace/results/Results.h"

#include <array>

namespace {

const QString ObjectPrefix = QStringLiteral("Economics_");
constexpr QLatin1StringView ProjectObject("Economics_Project");

bool Named(const QString &name, QLatin1StringView design)
{
    return name.compare(design, Qt::CaseInsensitive) == 0;
}

struct TEconomicsValue
{
    QLatin1StringView name;
    // Points at the TLifeCycleView field whose text the object prints; it is applied with .* to
    // the project's life-cycle view.
    QString TLifeCycleView::*member;
};

const std::array<TEconomicsValue, 6> Values{{
    {QLatin1StringView("Economics_Npv"), &TLifeCycleView::npv},
    {QLatin1StringView("Economics_Irr"), &TLifeCycleView::irr},
    {QLatin1StringView("Economics_DiscountedPayback"), &TLifeCycleView::discountedPayback},
    {QLatin1StringView("Economics_LifetimeEnergy"), &TLifeCycleView::lifetimeEnergy},
    {QLatin1StringView("Economics_LifetimeCo2"), &TLifeCycleView::lifetimeCo2},
    {QLatin1StringView("Economics_Settings"), &TLifeCycleView::settings},
}};

} // namespace

bool IsEconomicsPage(const QString &pageName)
{
    return Named(pageName, EconomicsPageName);
}

bool IsEconomicsObject(const QString &name)
{
    // Any name with this prefix counts, in any case: "economics_npv" matches, and so does
    // Economics_Chart, which has no row in Values.
    return name.startsWith(ObjectPrefix, Qt::CaseInsensitive);
}

QStringList EconomicsObjectNames()
{
    // The project object comes first, then the value objects in table order, which makes seven
    // names.
    QStringList names{QString(ProjectObject)};
    for (const TEconomicsValue &value : Values)
        names << QString(value.name);
    return names;
}

std::optional<QString> EconomicsObjectText(const QString &name, const TReportWorkspace &workspace)
{
    // The project name is checked first because it comes from the customer data and not from the
    // life-cycle view.
    if (Named(name, ProjectObject))
        return workspace.flow.Customer().Text(TCustomerField::ProjectName);
    const TLifeCycleView &view = workspace.results.ProjectLifeCycle();
    for (const TEconomicsValue &value : Values) {
        if (Named(name, value.name))
            return view.*value.member;
    }
    // Economics_Chart and any name outside the table end here and get no text.
    return std::nullopt;
}
