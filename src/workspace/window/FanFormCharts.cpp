/*
 * Builds the two chart views that take the place of the steps: each is a panel with a tab widget
 * of named, empty sheet panels above a row of print and back buttons. BuildSystemCharts gives six
 * sheets to GraphControl, and BuildProjectCharts gives one sheet to GraphControl2.
 */
#include "workspace/window/FanForm.h"
#include "workspace/window/FanFormControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct TChartSheet
{
    const char16_t *name;
    const char16_t *caption;
};

// `pages` is an out-parameter, so the member passed in points to the new tab widget before any
// sheet is added. The buttons are created without a parent and are reparented here, so the view
// owns them.
QWidget *ChartView(const char16_t *name, QTabWidget *&pages, const char16_t *pagesName,
                   std::initializer_list<TChartSheet> sheets, QPushButton *goBack,
                   QPushButton *print)
{
    QWidget *view = WorkspacePanel(name, nullptr);
    pages = new QTabWidget(view);
    pages->setObjectName(QString::fromUtf16(pagesName));
    for (const TChartSheet &sheet : sheets)
        pages->addTab(WorkspacePanel(sheet.name, pages), QString::fromUtf16(sheet.caption));

    goBack->setParent(view);
    print->setParent(view);
    auto *buttons = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge, with print placed before go-back.
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(goBack);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the tabs all the spare height; the button row keeps its natural
    // height.
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    return view;
}

} // namespace

QWidget *TFanForm::BuildSystemCharts()
{
    return ChartView(u"GraphPanel", GraphControl, u"GraphControl",
                     {{u"tasGrph_Syst_DutyCycl", u"Duty Cycle"},
                      {u"tasGrph_Syst_Payb", u"Payback"},
                      {u"tasGrph_Syst_PowrRequ", u"Power Required"},
                      {u"tasGrph_Syst_AnnuEnrgUsge", u"Energy Usage"},
                      {u"tasGrph_Syst_EnrgSvng", u"Energy Savings"},
                      {u"tasGrph_Syst_AnnuCo2Emis", u"CO2 Emissions"}},
                     WorkspaceButton(QLatin1StringView("BitBtn5"), nullptr),
                     WorkspaceButton(QLatin1StringView("SpeedButton36"), nullptr));
}

QWidget *TFanForm::BuildProjectCharts()
{
    return ChartView(u"GraphPanel2", GraphControl2, u"GraphControl2",
                     {{u"tasGrph_Proj_Payb", u"Payback"}},
                     WorkspaceButton(QLatin1StringView("BitBtn1"), nullptr),
                     WorkspaceButton(QLatin1StringView("BitBtn7"), nullptr));
}
