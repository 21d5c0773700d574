/*
 * Serves a report run its data, one record per system in the project's system order. StartRun must
 * come first: it builds that order, makes every page visible and rewinds. Each record is served at
 * most once in a row. Serving shows the record's system on the workspace and writes its chart
 * pictures, so the data and pictures are ready before any field of that record is read.
 * BeforePrint combines visibility, text and picture decisions for each named object. It then
 * applies the layout's page rules, which can hide pages or end the run after the first record.
 */
#include "reports/model/ReportDataProvider.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "reports/model/ReportChartPictures.h"
#include "reports/model/ReportEconomicsPage.h"
#include "reports/model/ReportPaybackRows.h"
#include "reports/model/ReportTextObjects.h"
#include "reports/model/ReportVariables.h"
#include "workspace/results/Results.h"

#include <QFileInfo>

namespace {

// The order in which a newly served system's chart pictures are written.
constexpr std::array<int, 6> ChartWriteOrder{5, 2, 1, 3, 4, 6};

// Layout names are matched without regard to case.
bool Named(const QString &name, QLatin1StringView design)
{
    return name.compare(design, Qt::CaseInsensitive) == 0;
}

// The number n of a name "Energy_Picture<n>" (without regard to case) for n of 1 to 6; 0
// for any other name.
int EnergyPictureNumber(const QString &name)
{
    for (int n = 1; n <= ReportChartCount; ++n) {
        if (name.compare(QStringLiteral("Energy_Picture") + QString::number(n),
                         Qt::CaseInsensitive) == 0)
            return n;
    }
    return 0;
}

bool IsPictureObject(const QString &name)
{
    return Named(name, QLatin1StringView("Company_Logo_Field")) ||
           Named(name, QLatin1StringView("Summary_Page_Total_Payback_Chart")) ||
           Named(name, QLatin1StringView("fpvSummary_PaybackPerYear")) ||
           Named(name, EconomicsChartObject) || EnergyPictureNumber(name) > 0;
}

} // namespace

TReportDataProvider::TReportDataProvider(const TReportWorkspace &workspace) : workspace_(workspace)
{
    // A default way of showing a system; ServeRecord skips it when the function is empty.
    ShowSystem = [this](int slot) { ShowSystemOnWorkspace(workspace_, slot); };
}

int TReportDataProvider::SystemCount() const
{
    return workspace_.analysis.SystemCount();
}

// Lets the caller keep its window responsive while fields are filled.
void TReportDataProvider::Pump() const
{
    if (ProcessMessages)
        ProcessMessages();
}

void TReportDataProvider::StartRun(const TReportLayoutChoices &layout)
{
    // The order must exist before First, because RecordSlot reads it.
    workspace_.project.BuildSystemOrder(workspace_.analysis);
    layout_ = layout;
    // Pages start visible; ApplyPageRules can only hide them.
    pageVisible_.fill(true);
    economicsPrinted_ = false;
    First();
}

void TReportDataProvider::First()
{
    // A lastServed_ of -1 means no system has been shown since rewinding.
    lastServed_ = -1;
    served_ = 0;
    record_ = 0;
}

bool TReportDataProvider::Eof() const
{
    // The run ends after the last system or when served_ is forced to the count. Example: with 3
    // systems, endAfterFirstRecord sets served_ to 3, so Eof is true after record 0.
    const int count = SystemCount();
    return served_ >= count || record_ >= count;
}

int TReportDataProvider::RecordSlot() const
{
    const auto &order = workspace_.project.SystemOrder;
    // A record outside the order falls back to slot 0.
    if (record_ < 0 || record_ >= static_cast<int>(order.size()))
        return 0;
    return order[static_cast<std::size_t>(record_)];
}

void TReportDataProvider::ServeRecord()
{
    const int slot = RecordSlot();
    // Repeated calls for the same system neither show it again nor rewrite its pictures, so
    // served_ counts distinct systems.
    if (slot == lastServed_)
        return;
    lastServed_ = slot;
    if (ShowSystem)
        ShowSystem(slot);
    WriteChartPictures();
    ++served_;
}

void TReportDataProvider::WriteChartPictures()
{
    if (pictures_ == nullptr)
        return;
    // Pictures are written in the order 5, 2, 1, 3, 4, 6. A failed write stops the rest, which
    // keep the previous system's pictures.
    for (int number : ChartWriteOrder) {
        if (!pictures_->Write(number, *ChartPicture(number)))
            return;
    }
}

const TChartDescription *TReportDataProvider::ChartPicture(int number) const
{
    // The economics picture (8) is tested before the range check, which would reject it.
    if (number == EconomicsPicture)
        return &workspace_.results.ProjectLifeCycle().chart;
    if (number < 1 || number > ChartPictureCount)
        return nullptr;
    // Picture n is report chart n-1: for example, 7 reads index 6.
    return workspace_.results.PrintedCharts().ReportCharts()[static_cast<std::size_t>(number - 1)];
}

QString TReportDataProvider::Value(const QString &name)
{
    Pump();
    ServeRecord();
    const TReportVariable *variable = FindReportVariable(name);
    if (variable == nullptr)
        return QString();
    // The value belongs to the system just served.
    return ReportVariableValue(*variable, workspace_, ReportedSystem(workspace_, lastServed_));
}

TReportObjectFill TReportDataProvider::BeforePrint(const QString &objectName)
{
    Pump();
    TReportObjectFill fill;
    // An unnamed object gets an empty fill, which changes nothing.
    if (objectName.isEmpty())
        return fill;
    // Later rules overwrite this, so a picture object ends hidden whatever Visibility said.
    fill.visible = Visibility(objectName);
    if (IsEconomicsObject(objectName)) {
        ServeRecord();
        // The page is hidden while it prints: it completes, and later records leave it out.
        economicsPrinted_ = true;
        fill.text = EconomicsObjectText(objectName, workspace_);
    }
    if (const TReportTextObject *object = FindReportTextObject(objectName)) {
        ServeRecord();
        fill.text = ReportTextObjectText(*object, workspace_);
        // The static head prints only when its text is not empty.
        if (Named(objectName, StaticHeadObject))
            fill.visible = !fill.text->isEmpty();
    }
    if (const std::optional<bool> withRow = PrintsWithDemandSavingsRow(objectName)) {
        ServeRecord();
        // An object that prints with the demand savings row shows only while that row is visible,
        // and one without it only while the row is hidden.
        fill.visible = *withRow == workspace_.results.DemandSavingsRowVisible();
    }
    if (IsPictureObject(objectName)) {
        // Hidden until its picture has been loaded.
        fill.visible = false;
        fill.picture = Picture(objectName);
    }
    // Runs after every object, so the layout choices hide their pages whichever object prints
    // first.
    ApplyPageRules();
    return fill;
}

std::optional<bool> TReportDataProvider::Visibility(const QString &name) const
{
    // Frame1 is left out of RTF exports.
    if (Named(name, QLatin1StringView("Frame1")))
        return !rtfExport_;
    if (Named(name, QLatin1StringView("Shape2")) || Named(name, QLatin1StringView("To_Field")))
        return workspace_.setup.Controls.L1;
    if (Named(name, QLatin1StringView("Utility_Label_Main")))
        return SystemCount() == 1;
    return std::nullopt;
}

std::optional<TReportPicture> TReportDataProvider::Picture(const QString &name)
{
    if (Named(name, QLatin1StringView("Company_Logo_Field"))) {
        const QString file = workspace_.setup.LogoFileName();
        // No logo set, or a path that is no file: there is no picture, and the object stays
        // hidden.
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return std::nullopt;
        // Number 0 marks a picture loaded from a file rather than a chart.
        return TReportPicture{0, file};
    }
    // The summary page shows the project's payback alone: the first system's payback
    // chart would print in the same place, under or over it. Systems' payback charts are
    // on their chart pages.
    if (Named(name, QLatin1StringView("Summary_Page_Total_Payback_Chart")))
        return std::nullopt;
    if (Named(name, QLatin1StringView("fpvSummary_PaybackPerYear"))) {
        ServeRecord();
        // Written here, from the project's chart; a picture that cannot be written keeps
        // the previous one.
        if (pictures_ != nullptr)
            pictures_->Write(ProjectPaybackPicture, *ChartPicture(ProjectPaybackPicture));
        return TReportPicture{ProjectPaybackPicture, {}};
    }
    if (Named(name, EconomicsChartObject)) {
        ServeRecord();
        return TReportPicture{EconomicsPicture, {}};
    }
    if (const int n = EnergyPictureNumber(name); n > 0) {
        const int chart = EnergyPictureChart(n, layout_);
        // A result of 0 gives no picture and serves no record.
        if (chart == 0)
            return std::nullopt;
        ServeRecord();
        return TReportPicture{chart, {}};
    }
    return std::nullopt;
}

void TReportDataProvider::ApplyPageRules()
{
    const TPageRuleEffect effect = PageRules(layout_);
    for (int page = 1; page <= ReportPageCount; ++page) {
        // Rules only hide pages; a hidden page stays hidden until the next StartRun.
        if (effect.Hidden(page))
            pageVisible_[static_cast<std::size_t>(page - 1)] = false;
    }
    if (effect.endAfterFirstRecord)
        served_ = SystemCount();
}

bool TReportDataProvider::PageVisible(const QString &pageName) const
{
    // The economics page shows only when chosen and only until it has printed once.
    if (IsEconomicsPage(pageName))
        return layout_.economics && !economicsPrinted_;
    const int page = ReportPageNumber(pageName);
    // A name that is no numbered page counts as visible.
    return page == 0 || PageVisible(page);
}

bool TReportDataProvider::PageVisible(int page) const
{
    // Page n is stored at index n-1; numbers outside 1 to ReportPageCount count as visible.
    return page < 1 || page > ReportPageCount || pageVisible_[static_cast<std::size_t>(page - 1)];
}
