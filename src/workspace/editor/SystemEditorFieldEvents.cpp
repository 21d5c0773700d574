/*
 * Routes a numeric field's enter and exit events to the editor handler of that field's group, so
 * the window only has to report the parameter id. EditorFieldHandler sorts ids by an explicit list
 * first, then by the duty-cycle id span, and sends every other id to the plain range check. Only
 * the motor power, full-load current, efficiency and cost groups do anything on entering, where
 * they remember a value. Each exit path ends in a range check of the field that was left, followed
 * by its group's comparison.
 */
#include "workspace/editor/SystemEditorFieldEvents.h"

#include "workspace/editor/SystemEditor.h"

namespace Id = ParameterId;

TEditorFieldHandler EditorFieldHandler(int id)
{
    switch (id) {
    case Id::MotorPower:
        return TEditorFieldHandler::MotorPower;
    case Id::MotorFla:
    case Id::NumberOfTimesRewound:
    case Id::MotorRpm:
    case Id::MotorEfficiencyLostPerRewind:
        return TEditorFieldHandler::FullLoadCurrent;
    case Id::MotorEfficiency:
    case Id::DriveMotorEfficiency:
        return TEditorFieldHandler::Efficiency;
    case Id::DrivePrice:
    case Id::MotorPowerRebate:
    case Id::MotorPrice:
        return TEditorFieldHandler::Cost;
    default:
        break;
    }
    // Any id from the first level's time field through the last level's percent field counts as a
    // duty-cycle field, so those ids must lie in one unbroken span.
    if (id >= Id::FlowTime(1) && id <= Id::FlowPercent(DutyCycleLevelCount))
        return TEditorFieldHandler::DutyCycle;
    return TEditorFieldHandler::Range;
}

void EditorFieldEnter(TSystemEditor &editor, int id)
{
    switch (EditorFieldHandler(id)) {
    case TEditorFieldHandler::MotorPower:
        editor.A108Enter();
        break;
    case TEditorFieldHandler::FullLoadCurrent:
        editor.A109Enter();
        break;
    case TEditorFieldHandler::Efficiency:
        editor.A110Enter();
        break;
    case TEditorFieldHandler::Cost:
        editor.A112Enter();
        break;
    // These groups compare nothing on leaving, so there is nothing to remember on entering.
    case TEditorFieldHandler::Range:
    case TEditorFieldHandler::DutyCycle:
        break;
    }
}

void EditorFieldExit(TSystemEditor &editor, int id)
{
    switch (EditorFieldHandler(id)) {
    case TEditorFieldHandler::Range:
        editor.CheckRange(id);
        break;
    case TEditorFieldHandler::MotorPower:
        editor.A108Exit();
        break;
    case TEditorFieldHandler::FullLoadCurrent:
        // The id is passed so that the range check covers the field that was left, while the
        // comparison always reads the full-load current.
        editor.A109Exit(id);
        break;
    case TEditorFieldHandler::Efficiency:
        editor.A110Exit(id);
        break;
    case TEditorFieldHandler::Cost:
        editor.A112Exit(id);
        break;
    case TEditorFieldHandler::DutyCycle:
        editor.A116Exit(id);
        break;
    }
}
