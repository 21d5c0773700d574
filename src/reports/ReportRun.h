#pragma once

#include "reports/ReportDataset.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreparedPage.h"
#include "reports/ReportTextFields.h"

#include <QDate>
#include <QLocale>
#include <functional>

class TReportRun;

// The object about to print, as the before-print callback sees and changes it. It starts
// as the layout has it each time its page prints, so what a callback changes for one
// record never leaks into the next.
class TReportPrintObject
{
public:
    TReportPrintObject(const TReportObject &design, const QString &pageName);

    const TReportObject &Design() const { return *design_; }
    const QString &Name() const { return design_->name; }
    TReportObjectKind Kind() const { return design_->kind; }
    const QString &PageName() const { return *pageName_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Text objects. A text set here prints as it stands: brackets in it are not fields,
    // so data can never turn into a field. Without it the layout's text prints with its
    // fields replaced.
    void SetText(const QString &text);
    bool TextSet() const { return textSet_; }
    // The text set, or the layout's text with its fields not yet replaced.
    const QString &Text() const { return textSet_ ? text_ : design_->text; }

    // Picture objects: the picture to show (a null picture shows nothing).
    void SetPicture(const TReportGraphic &picture) { picture_ = picture; }
    const TReportGraphic &Picture() const { return picture_; }

private:
    const TReportObject *design_;
    const QString *pageName_;
    bool visible_;
    bool textSet_ = false;
    QString text_;
    TReportGraphic picture_;
};

enum class TReportRunStatus
{
    Prepared,
    // The progress callback asked to stop; nothing was prepared.
    Cancelled,
    // Another run is being prepared; only one may be at a time.
    Busy,
    Failed,
};

struct TReportRunResult
{
    TReportRunStatus status = TReportRunStatus::Failed;
    QString error;
    TPreparedReport report;

    bool Prepared() const { return status == TReportRunStatus::Prepared; }
};

// One preparation of a layout over a dataset: for every record, every visible page with
// every object given to BeforePrint and then, when still visible, its fields replaced
// and copied into a prepared page. "[TotalPages#]" is filled in once all pages exist, so
// painting starts only after preparing. Callbacks may hide and show pages while the run
// goes on; a page hidden while it prints still completes, and every run starts with the
// pages as the layout has them.
class TReportRun
{
public:
    using TBeforePrint = std::function<void(TReportPrintObject &object, TReportRun &run)>;
    // After each record, with the number of records prepared; false cancels the run.
    using TProgress = std::function<bool(int records)>;

    // A runaway dataset or callback ends the run with an error instead of exhausting
    // memory.
    static constexpr int MaxPages = 100000;
    static constexpr int MaxRecords = 1000000;

    explicit TReportRun(const TReportLayout &layout);

    TBeforePrint BeforePrint;
    TProgress Progress;
    // The run date of "[Date]" (today unless set), written in the locale's short format.
    QDate Date = QDate::currentDate();
    QLocale Locale;
    // The dataset name the layout's "[Name."Variable"]" fields use.
    QString DatasetName = QStringLiteral("ArrayDS");

    TReportRunResult Prepare(IReportDataset &dataset);

    // While a run prepares. Page names are compared without regard to case; false for a
    // page the layout does not have.
    bool SetPageVisible(const QString &pageName, bool visible);
    bool PageVisible(const QString &pageName) const;
    // The record being prepared (from 0) and the number its page will have (from 1).
    int Record() const { return record_; }
    int PageNumber() const { return pageNumber_; }

    // True while any run prepares, so that windows can refuse a second report action.
    static bool Running();

private:
    struct TPendingTotal
    {
        std::size_t page = 0;
        std::size_t item = 0;
        std::vector<qsizetype> positions;
    };

    TReportRunResult Run(IReportDataset &dataset);
    void PreparePage(std::size_t pageIndex, IReportDataset &dataset, TPreparedReport &report);
    QString Expand(const std::vector<TReportTextPart> &parts, IReportDataset &dataset,
                   std::vector<qsizetype> &totalPositions) const;
    void ResolveTotalPages(TPreparedReport &report) const;
    int PageIndex(const QString &pageName) const;

    const TReportLayout &layout_;
    std::vector<std::vector<std::vector<TReportTextPart>>> parts_;
    std::vector<bool> pageVisible_;
    std::vector<TPendingTotal> pendingTotals_;
    QString dateText_;
    int record_ = 0;
    int pageNumber_ = 0;
};
