#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "workspace/editor/SystemEditor.h"

// The exit handlers compare the field they remembered on entering one of its group:
// the motor power, the full-load current, the motor efficiency or the drive cost. A
// change of motor data asks for a new drive search (AutoSearchChanged cleared); a change
// of efficiency or cost marks the choice as the user's own (set).

namespace Id = ParameterId;

namespace {
constexpr char16_t Backspace = 0x08;
} // namespace

TRangeInputs TSystemEditor::RangeInputs() const
{
    TRangeInputs inputs;
    inputs.powerUnitKw = analysis_.PowerUnitKw();
    inputs.incentivePerPowerUnit = Controls.IncentiveUnit.SelectedIndex() == 0;
    return inputs;
}

bool TSystemEditor::CheckRange(int id)
{
    return parameters_.CheckRange(id, RangeInputs());
}

void TSystemEditor::A108Enter()
{
    rememberedPower_ = FieldValue(Id::MotorPower);
}

void TSystemEditor::A108Exit()
{
    CheckRange(Id::MotorPower);
    const float power = FieldValue(Id::MotorPower);
    if (power == rememberedPower_)
        return;
    autoSearchChanged_ = false;
    rememberedPower_ = power;
    EstimateMotorDefaults();
    rememberedFla_ = FieldValue(Id::MotorFla);
}

void TSystemEditor::A109Enter()
{
    rememberedFla_ = FieldValue(Id::MotorFla);
}

void TSystemEditor::A109Exit(int id)
{
    CheckRange(id);
    if (FieldValue(Id::MotorFla) == rememberedFla_)
        return;
    autoSearchChanged_ = false;
    rememberedPower_ = FieldValue(Id::MotorPower);
}

void TSystemEditor::A110Enter()
{
    rememberedEfficiency_ = FieldValue(Id::MotorEfficiency);
}

void TSystemEditor::A110Exit(int id)
{
    CheckRange(id);
    if (FieldValue(Id::MotorEfficiency) != rememberedEfficiency_)
        autoSearchChanged_ = true;
}

void TSystemEditor::A112Enter()
{
    rememberedDriveCost_ = FieldValue(Id::DrivePrice);
}

void TSystemEditor::A112Exit(int id)
{
    CheckRange(id);
    if (FieldValue(Id::DrivePrice) != rememberedDriveCost_)
        autoSearchChanged_ = true;
}

void TSystemEditor::IncentiveUnitChange(int index)
{
    Controls.IncentiveUnit.SelectIndex(index);
    // The incentive's maximum depends on the unit.
    A112Exit(Id::MotorPowerRebate);
}

void TSystemEditor::A116Exit(int id)
{
    CheckRange(id);
    ValidateDutyCycle(true);
}

void TSystemEditor::AppTypeChange(int index)
{
    Controls.AppType.SelectIndex(index);
    ApplyApplicationControls();
}

void TSystemEditor::YearSelect1Click()
{
    SetHoursEntry(THoursEntry::PerDay);
}

void TSystemEditor::YearSelect2Click()
{
    SetHoursEntry(THoursEntry::PerYear);
}

void TSystemEditor::RestoreButtonClick()
{
    RestoreDutyCycleDefaults();
}

bool TSystemEditor::DutyCycleButtonClick()
{
    if (project_.IsMultiSystem())
        return false;
    return ValidateDutyCycle(false);
}

QChar TSystemEditor::ComboLock(QChar key)
{
    return key == QChar(Backspace) ? QChar() : key;
}

QChar TSystemEditor::ProjectNameKeyPress(QChar key)
{
    // These characters are special in the project file.
    if (key == u'=' || key == u'[' || key == u']')
        return QChar();
    return key;
}

QChar TSystemEditor::FlowLabelKeyPress(int level, QChar key)
{
    return FlowLabelKey(level, key);
}
