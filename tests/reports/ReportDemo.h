#pragma once

#include "reports/ReportDataset.h"
#include "reports/ReportRun.h"
#include "workspace/charts/ChartDescription.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A dataset and before-print rules of made-up systems for the standard layout, so that
// the engine runs without the report's data provider: the summary page for the first
// record only, the system data and two chart pages for every record, Page5 hidden.
class TDemoDataset final : public IReportDataset
{
public:
    explicit TDemoDataset(int records = 3) : records_(records) {}

    void First() override;
    bool Eof() override { return record_ >= records_; }
    void Next() override { ++record_; }
    QString Value(const QString &name) override;

    int Record() const { return record_; }
    int FirstCalls() const { return firstCalls_; }
    // Every name asked, in order.
    const QStringList &Requests() const { return requests_; }

private:
    int records_;
    int record_ = 0;
    int firstCalls_ = 0;
    QStringList requests_;
};

// The demo's power chart of record `record` with its values.
TChartDescription DemoChart(int record, int chart);

// The demo's before-print rules, in the manner of the report's own: fills the summary
// page's named objects, gives ENERGY_PICTURE1 to 4 charts, hides Page1 after it printed
// once and Page5 always.
void DemoBeforePrint(TReportPrintObject &object, TReportRun &run, const TDemoDataset &dataset);

// The text or the page count of a PDF as poppler reads it ("pdftotext" or "pdfinfo");
// empty when it cannot be read.
QString Poppler(const QString &tool, const QStringList &arguments);

// The demo's report of three systems, prepared once per suite on the standard layout (on
// 5 March 2024, in US English), and a folder of each test's own for the files it writes.
class DemoReportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    QString Path(const QString &name) const { return folder.filePath(name); }
    QString Path(const char *name) const { return Path(QString::fromLatin1(name)); }

    static TPreparedReport *demo;
    QTemporaryDir folder;
};
