#pragma once

#include "workspace/editor/EditorLists.h"

#include <QString>
#include <string>

class TFeatureSwitches;
struct TProjectGlobals;

// Application codes of a system record (the editor's list codes).
inline constexpr int FanApplication = ApplicationCode::Fan;
inline constexpr int PumpApplication = ApplicationCode::Pump;
inline constexpr int CoolingTowerApplication = ApplicationCode::CoolingTower;
// The flow-control code of "None (Across-the-Line)".
inline constexpr int AcrossTheLineFlowControl = FlowTypeCode::AcrossTheLine;

// The system's name, or "<No Name>: " and its index in three digits.
QString SystemText(int index, const std::string &systemName);
// "Fan", "Pump" or "Cooling Tower"; empty for any other code.
QString ApplicationName(int application);
// The name of a flow-control code in the list of the application's flow controls (the
// custom methods under their titles); empty when the list has no entry with that code.
// A cooling tower has no list: its flow control is "Bypass".
QString FlowControlText(int application, int flowType, const TProjectGlobals &globals,
                        const TFeatureSwitches &switches);
// The entry of the voltage list for a voltage code ("208", "240", "480"); empty otherwise.
QString VoltageText(int code);
