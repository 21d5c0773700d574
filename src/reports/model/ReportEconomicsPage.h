#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <optional>

struct TReportWorkspace;

// The optional "Life-Cycle Economics" page: the project's life-cycle figures, the settings
// they were computed with and the chart of the cumulative discounted cash flow. It prints
// once, after the summary page, and only when the layout choices ask for it.
inline constexpr QLatin1StringView EconomicsPageName{"PageEconomics"};
// The page's picture object; it shows chart picture EconomicsPicture.
inline constexpr QLatin1StringView EconomicsChartObject{"Economics_Chart"};

// Whether `name` (compared without regard to case) is the economics page.
bool IsEconomicsPage(const QString &pageName);
// Whether the object called `name` is one that the economics page fills: its values and
// its chart.
bool IsEconomicsObject(const QString &name);
// The names of the page's text objects, in the order the page shows them.
QStringList EconomicsObjectNames();
// The text of the economics page's value object `name` as the workspace shows the project;
// none for names that are not its value objects.
std::optional<QString> EconomicsObjectText(const QString &name, const TReportWorkspace &workspace);
