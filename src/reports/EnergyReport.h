#pragma once

#include "reports/ReportDataset.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRun.h"
#include "reports/model/ReportChartPictures.h"

#include <QSizeF>
#include <array>
#include <functional>

class TReportDataProvider;
struct TReportLayoutChoices;

// The chart pictures of a run as SVG files in the program's private temporary folder,
// each the size of the layout's object that shows it. What was written last is recorded,
// so that a picture that could not be written stays hidden.
class TReportChartFiles final : public IReportChartPictures
{
public:
    explicit TReportChartFiles(const TReportLayout &layout);

    bool Write(int number, const TChartDescription &chart) override;

private:
    std::array<QSizeF, ChartPictureCount> sizes_;
};

// The Energy Savings Estimation Report's dataset and before-print callback, answered by
// the data provider: every object takes the provider's visibility, text and picture, and
// the pages the provider hides are hidden in the run (the economics page, hidden in the
// layout, is shown while the provider asks for it). Charts are painted straight from
// their descriptions, so they stay vectors with real text; their files are written for
// the record and decide whether the picture shows.
class TEnergyReportSession final : public IReportDataset
{
public:
    TEnergyReportSession(TReportDataProvider &provider, const TReportLayout &layout);
    TEnergyReportSession(const TEnergyReportSession &) = delete;
    TEnergyReportSession &operator=(const TEnergyReportSession &) = delete;
    ~TEnergyReportSession() override;

    // Hands the before-print callback to `run`.
    void Attach(TReportRun &run);

    void First() override;
    bool Eof() override;
    void Next() override;
    QString Value(const QString &name) override;

    void BeforePrint(TReportPrintObject &object, TReportRun &run);

private:
    void ApplyPages(TReportRun &run) const;

    TReportDataProvider &provider_;
    const TReportLayout &layout_;
    TReportChartFiles files_;
};

// Prepares the run; the window adds its progress window here.
using TReportPreparer = std::function<TReportRunResult(TReportRun &run, IReportDataset &dataset)>;

// The report of the provider's project with `choices`: the standard layout, prepared over
// every reported system. A layout that cannot be loaded fails the run with its reason.
TReportRunResult PrepareEnergyReport(TReportDataProvider &provider,
                                     const TReportLayoutChoices &choices,
                                     const TReportPreparer &prepare);
TReportRunResult PrepareEnergyReport(TReportDataProvider &provider,
                                     const TReportLayoutChoices &choices,
                                     const TReportRun::TProgress &progress = {});
