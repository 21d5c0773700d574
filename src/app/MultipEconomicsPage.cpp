/*
 * Builds the Economics tab of the program setup window: a group holding the analysis period and
 * two percentage boxes, followed by a wrapped note. The three boxes are stored in TMultip's
 * members, and ControlsToSetup and SetupToControls copy them to and from Controls.Economics. Their
 * ranges come from TEconomicsSettings, so a stored value outside a range is clamped by the box
 * when it is set.
 */
#include "app/Multip.h"
#include "engine/LifeCycleEconomics.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox *PercentBox(const QString &name, double minimum, double maximum, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // One decimal place with a step of 0.5, so the arrows move 3.0 to 3.5 to 4.0.
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setRange(minimum, maximum);
    // The suffix is display text only; value() still returns the plain number.
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

} // namespace

QWidget *TMultip::BuildEconomicsPage()
{
    using TSettings = TEconomicsSettings;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsEconomics"));

    auto *group = new QGroupBox(QStringLiteral("Life-Cycle Economics"), page);
    group->setObjectName(QStringLiteral("grpEconomics"));
    EconomicsYears = new QSpinBox(group);
    EconomicsYears->setObjectName(QStringLiteral("EconomicsYears"));
    // The period in whole years, bounded by the settings' minimum and maximum.
    EconomicsYears->setRange(TSettings::MinimumYears, TSettings::MaximumYears);
    EconomicsYears->setSuffix(QStringLiteral(" years"));
    EconomicsDiscount =
        PercentBox(QStringLiteral("EconomicsDiscount"), TSettings::MinimumDiscountRate,
                   TSettings::MaximumDiscountRate, group);
    EconomicsEscalation =
        PercentBox(QStringLiteral("EconomicsEscalation"), TSettings::MinimumEscalation,
                   TSettings::MaximumEscalation, group);

    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Analysis period:"), EconomicsYears);
    form->addRow(QStringLiteral("Discount rate per year:"), EconomicsDiscount);
    form->addRow(QStringLiteral("Energy price escalation per year:"), EconomicsEscalation);

    auto *note = new QLabel(QStringLiteral("Net present value, internal rate of return and "
                                           "discounted payback of the results and the report "
                                           "are computed over this period."),
                            page);
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(note);
    // The stretch keeps the group and the note at the top when the scroll page is taller than they
    // are.
    layout->addStretch(1);
    return page;
}
