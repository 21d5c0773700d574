/*
 * Builds the user-visible texts of the five workspace steps and the table of workspace buttons.
 * StepTitles chooses between the single-system and the multi-system wording. StepTabCaption and
 * WelcomeStepLabel draw on StepTitles for steps 1 and 3, and take steps 2, 4 and 5 from fixed
 * texts here or in the utility and final-report modules. HelpTopicOfTab turns a zero-based tab
 * index into a help topic name.
 */
#include "workspace/model/WorkspaceTexts.h"

#include "workspace/finalreport/FinalReportTexts.h"
#include "workspace/utility/UtilityInfoFields.h"

#include <array>

using namespace Qt::StringLiterals;

// Only steps 1 and 3 change with the project type; the other steps' texts do not depend on it.
TStepTitles StepTitles(bool multiSystem)
{
    if (multiSystem)
        return {u"Project and Customer Information"_s, u"Define System(s) / Project Overview"_s};
    return {u"Customer Information"_s, u"Define System"_s};
}

QString StepTabCaption(int step, bool multiSystem)
{
    // Steps 1, 3 and 4 get the "Step n. " prefix here. Steps 2 and 5 use their modules' captions
    // as they stand, without any prefix added.
    switch (step) {
    case 1:
        return u"Step 1. "_s + StepTitles(multiSystem).Step1;
    case 2:
        return UtilityText::TabCaption;
    case 3:
        return u"Step 3. "_s + StepTitles(multiSystem).Step3;
    case 4:
        return u"Step 4. "_s + WorkspaceText::Step4Title;
    case 5:
        return FinalReportText::TabCaption;
    default:
        return {};
    }
}

QString WelcomeStepLabel(int step, bool multiSystem)
{
    // Unlike the tab captions, these labels carry no "Step n. " prefix. Step 5's label is written
    // here instead of being taken from the final-report module.
    switch (step) {
    case 1:
        return StepTitles(multiSystem).Step1;
    case 2:
        return UtilityText::Heading;
    case 3:
        return StepTitles(multiSystem).Step3;
    case 4:
        return WorkspaceText::Step4Title;
    case 5:
        return u"View, Print or E-mail Energy Savings Estimation Report"_s;
    default:
        return {};
    }
}

QString HelpTopicOfTab(int tabIndex)
{
    // The index is zero-based and checked against StepCount. For example, index 2 gives "Step_3",
    // while -1 or 5 fall back to "contents".
    if (tabIndex < 0 || tabIndex >= StepCount)
        return u"contents"_s;
    return u"Step_"_s + QString::number(tabIndex + 1);
}

std::span<const TWorkspaceButton> WorkspaceButtons()
{
    // A function-local static: it is built once on first call and then shared, which keeps the
    // returned span valid. Of the three GraphPanel and GraphPanel2 "Go Back" buttons and the
    // others, exactly four entries set Escape, one each for ProjectPanel, StandardButtonBar,
    // pnlAddSystemButtons and pnlUpdateSystemButtons. Empty hints mark buttons with no tooltip
    // text.
    static const std::array<TWorkspaceButton, 16> buttons{{
        {"BitBtn22"_L1, "ProjectPanel"_L1, u"&Start Project"_s, u"Proceed to Step 1."_s, false},
        {"BitBtn4"_L1, "ProjectPanel"_L1, u"&Help"_s, {}, false},
        {"BitBtn23"_L1, "ProjectPanel"_L1, u"&Main Menu"_s, u"Go back to the main menu"_s, true},
        {"GoBack"_L1, "StandardButtonBar"_L1, u"&Go Back"_s, u"Go back one step"_s, true},
        {"Continue"_L1, "StandardButtonBar"_L1, u"&Continue"_s, u"Continue to next step!"_s, false},
        {"CloseButton"_L1, "StandardButtonBar"_L1, u"&Close"_s, u"Close active project"_s, false},
        {"bibAddSystem"_L1, "pnlAddSystemButtons"_L1, u"&Add System"_s,
         u"Add this system to the active project"_s, false},
        {"AddSystemGoBack"_L1, "pnlAddSystemButtons"_L1, u"&Go Back"_s,
         u"Go back to the previous screen"_s, true},
        {"bibUpdateSystem"_L1, "pnlUpdateSystemButtons"_L1, u"&Update System"_s,
         u"Apply changes to system"_s, false},
        {"BitBtn11"_L1, "pnlUpdateSystemButtons"_L1, u"&Go Back"_s,
         u"Go back to the previous screen / Cancel changes"_s, true},
        {"HelpButton"_L1, "ButtonPanel2"_L1, u"&Help"_s, u"Get Help!"_s, false},
        {"CalculatorButton"_L1, "ButtonPanel2"_L1, u"Ca&lculator"_s, u"Use calculator"_s, false},
        {"BitBtn5"_L1, "GraphPanel"_L1, u"&Go Back"_s, {}, false},
        {"SpeedButton36"_L1, "GraphPanel"_L1, u"&Print Page"_s, u"Print graph"_s, false},
        {"BitBtn1"_L1, "GraphPanel2"_L1, u"&Go Back"_s, {}, false},
        {"BitBtn7"_L1, "GraphPanel2"_L1, u"&Print Page"_s, u"Print graph"_s, false},
    }};
    return buttons;
}
