#include "workspace/editor/SystemEditor.h"

// The duty cycle measured from a log goes through the fields, like typed values: Cancel,
// "Go Back" and the duty-cycle check treat it as they treat typing.

namespace Id = ParameterId;

void TSystemEditor::ApplyMeasuredDutyCycle(const std::array<int, DutyCycleLevelCount> &timeShares,
                                           std::optional<int> hoursPerYear)
{
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        ShowFieldValue(Id::FlowPercent(level), 110 - 10 * level);
        ShowFieldValue(Id::FlowTime(level), timeShares[static_cast<std::size_t>(level - 1)]);
    }
    if (hoursPerYear) {
        SetHoursEntry(THoursEntry::PerYear);
        ShowFieldValue(Id::HoursPerYear, *hoursPerYear);
    }
    ValidateDutyCycle(true);
}
