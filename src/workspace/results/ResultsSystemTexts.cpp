/*
 * Turns one system's description into texts stored in texts_ under the name of each label. This
 * covers identification, application and flow control, static head, payback, motor and rebate
 * data, and the duty cycle. Many values are written under two names, a step-3
 * "lblStp3_ProjMgmt_…_Valu" label and an overview or report label, so both show the same text.
 * Unit words follow Metric() and analysis_.PowerUnitKw(). Duty-cycle label names are built by
 * Numbered from a point number.
 */
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "workspace/results/ResultFormat.h"
#include "workspace/results/Results.h"
#include "workspace/systemstree/SystemDataNames.h"

namespace {

const QString Prefix = QStringLiteral("lblStp3_ProjMgmt_");

// For example, ("FlowPerc", 3) gives "lblStp3_ProjMgmt_FlowPerc3_Valu".
QString Numbered(const QString &name, int n)
{
    return Prefix + name + QString::number(n) + QStringLiteral("_Valu");
}

} // namespace

void TResults::FillIdentificationTexts(const TNrxEnergySystemAnalysis &system, int index)
{
    TResultTexts &t = texts_;
    // This label shows "Metric" when Metric() is true and "English" otherwise.
    t.Set(QStringLiteral("WeightLabelMain"),
          QStringLiteral("Weight Units: ") +
              (Metric() ? QStringLiteral("Metric") : QStringLiteral("English")));

    // An unnamed system is called after its place, which it keeps through a save.
    const QString systemText = SystemText(project_.SystemPosition(index), system.SystemName());
    t.Set(QStringLiteral("lblStp3_ProjMgmt_SystIden_Valu"), systemText);
    t.Set(QStringLiteral("SystemIdLabel"), systemText);

    // An empty application name shows NotAvailableText; otherwise the name is followed by "
    // System".
    const QString application = ApplicationName(system.ApplicationType());
    const QString applicationText =
        application.isEmpty() ? NotAvailableText : application + QStringLiteral(" System");
    t.Set(QStringLiteral("lblStp3_ProjMgmt_ApplType_Valu"), applicationText);
    t.Set(QStringLiteral("SystemType"), applicationText);

    // The text depends on the application type, flow type, project globals and feature switches.
    // When it is empty, the "Flow Control:" caption below is blanked too, so no caption stands
    // without a value.
    const QString flowControl = FlowControlText(system.ApplicationType(), system.FlowType(),
                                                project_.Globals, FeatureSwitches());
    t.Set(QStringLiteral("FlowType"), flowControl);
    t.Set(QStringLiteral("lblStp3_ProjMgmt_FlowType_Valu"), flowControl);
    t.Set(QStringLiteral("FlowControlLabel2"),
          flowControl.isEmpty() ? QString() : QStringLiteral("Flow Control:"));
    // The pump's or fan's own efficiency is taken as constant along the system curve; the
    // report says so where it shows the share.
    const int share = system.EffectiveStaticHeadShare();
    const QString shareText = NumberText(share, 0);
    // A share of 0 leaves both the calculation and report static-head labels empty. The report
    // names "pump" for application type 1 and "fan" for any other type.
    t.Set(StaticHeadLabel::Calculation,
          share == 0 ? QString()
                     : QStringLiteral("Static head: %1 % (drive power follows the system curve)")
                           .arg(shareText));
    t.Set(StaticHeadLabel::Report,
          share == 0 ? QString()
                     : QStringLiteral("Static Head: %1 % (system curve, %2 efficiency constant)")
                           .arg(shareText, system.ApplicationType() == 1 ? QStringLiteral("pump")
                                                                         : QStringLiteral("fan")));

    // One project-wide setting chooses the wording, and both chart captions take the same text.
    const QString cumulation =
        analysis_.CumulativePayback()
            ? QStringLiteral("Cumulative (Zero-crossing indicates breakeven point)")
            : QStringLiteral("Non-Cumulative (Red Circle indicates breakeven point)");
    t.Set(QStringLiteral("CmLabel"), cumulation);
    t.Set(QStringLiteral("CmLabel2"), cumulation);

    // PaybackText supplies a colour as well as the text. System and project payback are formatted
    // the same way from their own values.
    const TColouredText payback = PaybackText(system.Payback(PresentMethod));
    t.Set(QStringLiteral("PaybackLabel02"), payback.text, payback.colour);
    const TColouredText projectPayback = PaybackText(analysis_.PaybackTotal(PresentMethod));
    t.Set(QStringLiteral("PaybackLabel023"), projectPayback.text, projectPayback.colour);
}

void TResults::FillSystemDataTexts(const TNrxEnergySystemAnalysis &system)
{
    TResultTexts &t = texts_;
    // One choice of power unit drives both the motor power text and the "per" word of the rebate.
    const bool kw = analysis_.PowerUnitKw();
    const QString powerUnit = kw ? QStringLiteral("kW") : QStringLiteral("HP");
    const QString percent = QStringLiteral(" %");

    // Only the unit word follows Metric(); the number is shown as MinimumHead returns it.
    t.Set(QStringLiteral("lblStp3_ProjMgmt_FlowMiniHead_Valu"),
          OneOrNoDecimalsText(system.MinimumHead()) +
              (Metric() ? QStringLiteral(" kPa") : QStringLiteral(" ft.wg.")));
    // Unlike the calculation and report labels, the system-data label shows the share even when it
    // is 0.
    t.Set(StaticHeadLabel::SystemData, NumberText(system.EffectiveStaticHeadShare(), 0) + percent);
    // The power value is taken in the same unit that the label names, kW or HP.
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrPowr_Valu"),
          OneOrNoDecimalsText(kw ? system.MotorPowerKw() : system.MotorPowerHp()) + u' ' +
              powerUnit);
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrVltg_Valu"),
          VoltageText(system.MotorVoltage()) + QStringLiteral(" V"));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrFla_Valu"),
          OneOrNoDecimalsText(system.MotorFla()) + QStringLiteral(" A."));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrEffc_Valu"),
          OneOrNoDecimalsText(system.MotorEfficiency()) + percent);
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"),
          OneOrNoDecimalsText(system.MotorEfficiencyLostPerRewind()) + percent);
    t.Set(QStringLiteral("lblStp3_ProjMgmt_DrivMotrEffc_Valu"),
          OneOrNoDecimalsText(system.DriveMotorEfficiency()) + percent);
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"),
          OneOrNoDecimalsText(system.NumberOfTimesRewound()));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_MotrRpm_Valu"), OneOrNoDecimalsText(system.MotorRpm()));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_NumbOfSyst_Valu"),
          OneOrNoDecimalsText(system.NumberOfSystems()));

    // An empty catalog number shows NotAvailableText.
    const QString catalog = QString::fromStdString(system.CatalogNumber());
    t.Set(QStringLiteral("lblStp3_ProjMgmt_CataNumb_Valu"),
          catalog.isEmpty() ? NotAvailableText : catalog);

    // A "per" code of 0 gives the power unit; any other code gives "system". An interval of 1
    // gives "One-time"; any other interval gives "Yearly". The text then reads as the currency
    // symbol, a space, the amount, and for example " per kW; Yearly".
    const QString per = system.MotorPowerRebatePer() == 0 ? powerUnit : QStringLiteral("system");
    const QString interval = system.MotorPowerRebateInterval() == 1 ? QStringLiteral("One-time")
                                                                    : QStringLiteral("Yearly");
    t.Set(QStringLiteral("lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"),
          project_.CurrencySymbol() + u' ' + OneOrNoDecimalsText(system.MotorPowerRebate()) +
              QStringLiteral(" per ") + per + QStringLiteral("; ") + interval);
}

void TResults::FillDutyCycleTexts(const TNrxEnergySystemAnalysis &system)
{
    TResultTexts &t = texts_;
    // Points are numbered from 1 to PointCount inclusive, and each point writes four labels.
    // IsPeak true shows "Off-Peak/Alternate".
    for (int level = 1; level <= TNrxEnergySystem::PointCount; ++level) {
        t.Set(Numbered(QStringLiteral("UtilAltrRate"), level),
              system.IsPeak(level) ? QStringLiteral("Off-Peak/Alternate")
                                   : QStringLiteral("Normal"));
        t.Set(Numbered(QStringLiteral("FlowPerc"), level),
              NumberText(system.FlowPercent(level), 0));
        t.Set(Numbered(QStringLiteral("FlowTime"), level), NumberText(system.FlowTime(level), 0));
        t.Set(Numbered(QStringLiteral("FlowPercLabl"), level),
              QString::fromStdString(system.FlowPercentLabel(level)));
    }

    // A HoursSelection of 1 switches both the caption and the value to per-year hours; any other
    // value uses hours per day.
    const bool perYear = system.HoursSelection() == 1;
    t.Set(QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear"),
          perYear ? QStringLiteral("Hours per Year:") : QStringLiteral("Hours per Day:"));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_HorsPerDayOrYear_Valu"),
          NumberText(perYear ? system.HoursPerYear() : system.HoursPerDay(), 0) +
              QStringLiteral(" hours"));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_DaysPerWeek_Valu"),
          NumberText(system.DaysPerWeek(), 0) + QStringLiteral(" days"));
    t.Set(QStringLiteral("lblStp3_ProjMgmt_WeekPerYear_Valu"),
          NumberText(system.WeeksPerYear(), 0) + QStringLiteral(" weeks"));
}
