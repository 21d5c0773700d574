#pragma once

class TSystemEditor;

// Which handler of the editor a numeric field's enter and exit go to, so that a window
// only reports "entered" and "left" with the field's parameter id.

enum class TEditorFieldHandler
{
    Range,           // the range check alone
    MotorPower,      // A108Enter / A108Exit
    FullLoadCurrent, // A109Enter / A109Exit: the current and the other motor data
    Efficiency,      // A110Enter / A110Exit
    Cost,            // A112Enter / A112Exit: drive cost, incentive, motor price
    DutyCycle,       // A116Exit: range check and the silent duty-cycle check
};

TEditorFieldHandler EditorFieldHandler(int id);

void EditorFieldEnter(TSystemEditor &editor, int id);
void EditorFieldExit(TSystemEditor &editor, int id);
