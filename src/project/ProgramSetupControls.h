#pragma once

#include "engine/LifeCycleEconomics.h"

#include <QString>

// What the controls of the program setup window hold between its openings. The window
// copies its controls into this state before the setup applies it, and back after the
// setup loaded or reset it. The number edits bound to the parameter table (drive
// efficiency, carbon factors, efficiency points) are not here: they are the table's
// fields (see TProgramSetup::EditText).
struct TProgramSetupControls
{
    // Radio groups: the index of the checked button, NoChoice when none is checked.
    static constexpr int NoChoice = -1;

    // "Preferences".
    bool L1 = false;             // "Welcome message"
    bool L2 = false;             // "Project introduction screen"
    bool L3 = true;              // "Display payback values per year cumulative"
    bool L4 = false;             // "Automatic power unit selection kW / MW "
    bool L50 = false;            // "Check for updates"
    bool AdvancedInputs = false; // "Advanced inputs"
    bool Kw = false;             // radio "kW" checked; otherwise "HP"
    // Radio "Metric Units ..." checked; otherwise "Imperial / English Units ...".
    bool Metric = false;
    int Currency = NoChoice; // Cur001..Cur004 as 0..3: Euro, Dollar, Pound Sterling, user defined
    QString CurrCustom;      // at most 3 characters

    // "Efficiency Setup" and "Custom Efficiency".
    bool DamperSelect = true;
    bool InletVaneSelect = true;
    bool ValveSelect = true;
    bool Cust1Select = false;
    bool Cust2Select = false;
    QString CustomTitle1 = QStringLiteral("Custom 1");
    QString CustomTitle2 = QStringLiteral("Custom 2");

    // "Carbon Footprint".
    int Carbon = NoChoice; // Cfp01..Cfp04 as 0..3: coal, natural gas, oil, user defined
    QString CfpDes;        // description of the user-defined fuel

    // "Economics": analysis period, discount rate and energy price escalation.
    TEconomicsSettings Economics;

    // "Report Layout": memo texts with lines separated by "\n".
    QString CompanyInfo;
    QString PrBy;
    QString LogoFileN;
    QString LogoFileNHint;

    bool operator==(const TProgramSetupControls &) const = default;
};
