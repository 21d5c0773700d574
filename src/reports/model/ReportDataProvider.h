#pragma once

#include "reports/model/ReportLayoutChoices.h"
#include "reports/model/ReportPageRules.h"
#include "reports/model/ReportWorkspace.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class IReportChartPictures;
struct TChartDescription;

// What a picture object shows.
struct TReportPicture
{
    // 1 to 7: chart picture `chart` (ChartPictureFileName; its description is
    // TReportDataProvider::ChartPicture); EconomicsPicture: the economics page's chart,
    // which has no file. 0: the image file `file`.
    int chart = 0;
    QString file;

    bool operator==(const TReportPicture &) const = default;
};

// What the report does to a named object just before it prints. A member left unset
// leaves the object as the layout has it.
struct TReportObjectFill
{
    std::optional<bool> visible;
    // The object's whole text.
    std::optional<QString> text;
    // The object is hidden (`visible` is false) and shows this picture only when the
    // picture can be loaded.
    std::optional<TReportPicture> picture;

    bool operator==(const TReportObjectFill &) const = default;
};

// The data of the Energy Savings Estimation Report: the dataset ArrayDS with one record
// per system in the order of the systems tree, the value of every report variable, the
// filling of the named objects and the page rules. The report engine calls it while it
// prepares a report; to answer for a record the provider makes that record's system the
// workspace's current one, once, on the first request that concerns it, and reads what
// the workspace then shows.
//
// A run: StartRun, First, then per record the objects' BeforePrint and the variables'
// Value, and Next until Eof. One run at a time: the run state exists once.
class TReportDataProvider
{
public:
    explicit TReportDataProvider(const TReportWorkspace &workspace);
    TReportDataProvider(const TReportDataProvider &) = delete;
    TReportDataProvider &operator=(const TReportDataProvider &) = delete;

    // Called at every request, so that the window keeps painting and answering during a
    // long run.
    std::function<void()> ProcessMessages;
    // Makes a system the workspace's current one; ShowSystemOnWorkspace unless replaced
    // (the window also refreshes its panels).
    std::function<void(int slot)> ShowSystem;
    // Writes the chart pictures (not owned; nullptr: none are written).
    void SetChartPictures(IReportChartPictures *pictures) { pictures_ = pictures; }

    // Before every run: the system order is rebuilt from the systems tree, the run state
    // reset, every page visible again, and `layout` is what the run follows.
    void StartRun(const TReportLayoutChoices &layout);
    const TReportLayoutChoices &Layout() const { return layout_; }
    // True while an RTF export is prepared: the framed box Frame1 is not drawn there.
    void SetRtfExport(bool exporting) { rtfExport_ = exporting; }

    // The dataset. ArrayDsFirst: the run state is reset and the dataset is on record 0.
    void First();
    // ArrayDsCheckEof: every system has been served, or the dataset is past its last
    // record.
    bool Eof() const;
    void Next() { ++record_; }
    // The record, counting from 0, and the system (slot) it reports; 0 past the order.
    int Record() const { return record_; }
    int RecordSlot() const;

    // EnergyReportGetValue: the text of the report variable `name` (compared without
    // regard to case) for the current record; empty for a name that is not a variable.
    QString Value(const QString &name);
    // EnergyReportBeforePrint: what to do to the object `objectName` now; also applies the
    // page rules. An empty name is an absent object and changes nothing.
    TReportObjectFill BeforePrint(const QString &objectName);
    // Whether a page ("Page1" to "Page5" or the economics page, without regard to case)
    // prints when it starts now; names that are not pages are not the provider's to hide.
    bool PageVisible(const QString &pageName) const;
    bool PageVisible(int page) const;

    // The chart description behind chart picture `number` (1 to 7 and EconomicsPicture),
    // as the workspace shows it for the system last served; nullptr for other numbers.
    const TChartDescription *ChartPicture(int number) const;

    // The run state.
    int LastSystemServed() const { return lastServed_; }
    int SystemsServed() const { return served_; }

private:
    int SystemCount() const;
    void Pump() const;
    // The current record's system on the workspace, when it is not there yet.
    void ServeRecord();
    void WriteChartPictures();
    std::optional<bool> Visibility(const QString &name) const;
    std::optional<TReportPicture> Picture(const QString &name);
    void ApplyPageRules();

    TReportWorkspace workspace_;
    IReportChartPictures *pictures_ = nullptr;
    TReportLayoutChoices layout_;
    bool rtfExport_ = false;
    int record_ = 0;
    int lastServed_ = -1;
    int served_ = 0;
    bool economicsPrinted_ = false;
    std::array<bool, ReportPageCount> pageVisible_{true, true, true, true, true};
};
