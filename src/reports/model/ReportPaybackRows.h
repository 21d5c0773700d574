#pragma once

#include "reports/model/ReportTextObjects.h"

#include <QString>
#include <optional>
#include <vector>

// The system data page's payback table has a row of demand savings for a system that has
// them (TResults::DemandSavingsRowVisible), since its totals include them; the total row
// then stands under that row, in objects of its own. A system without demand savings
// prints the table as it always has.

// The row's values, text objects over the result labels of TResultTexts::DemandSavingsNames
// (years 1 to 5, then their total). Like the static head's, the report's values name them
// only for a system that prints them.
const std::vector<TReportTextObject> &DemandSavingsTextObjects();

// Whether the object called `name` (compared without regard to case) prints only with the
// demand savings row (true) or only without it (false); nothing for the other objects.
std::optional<bool> PrintsWithDemandSavingsRow(const QString &name);
