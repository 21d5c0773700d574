/*
 * Builds a row of chart buttons from SystemChartButtons, centred between two stretches. Each
 * button is named namePrefix plus its sheet name without "tasGrph_Syst_", and its visibility comes
 * from the chart entry. A click passes the full sheet name to `clicked`.
 */
#include "workspace/results/Step4ChartButtons.h"

#include "engine/FeatureSwitches.h"
#include "workspace/results/ResultViews.h"

#include <QHBoxLayout>
#include <QPushButton>

QWidget *BuildSystemChartButtons(const QString &namePrefix, QWidget *parent,
                                 const std::function<void(const QString &sheet)> &clicked)
{
    static const QString SheetPrefix = QStringLiteral("tasGrph_Syst_");
    auto *bar = new QWidget(parent);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    for (const TChartButton &chart : SystemChartButtons(FeatureSwitches())) {
        auto *button = new QPushButton(chart.caption, bar);
        QString name = chart.sheet;
        // A sheet without the prefix keeps its full name in the object name.
        if (name.startsWith(SheetPrefix))
            name.remove(0, SheetPrefix.size());
        button->setObjectName(namePrefix + name);
        button->setToolTip(chart.hint);
        button->setAutoDefault(false);
        button->setVisible(chart.visible);
        const QString sheet = chart.sheet;
        // `clicked` and `sheet` are captured by value, so the callback stays valid after this call
        // returns. The connection ends when `bar` is destroyed.
        QObject::connect(button, &QPushButton::clicked, bar, [clicked, sheet] { clicked(sheet); });
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return bar;
}
