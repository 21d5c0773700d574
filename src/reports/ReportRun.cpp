/*
 * Turns a report layout and a dataset into a prepared report: for each record, each page currently
 * marked visible is prepared once, and its objects become prepared texts, pictures, shapes or
 * lines. Texts with expressions are parsed once in the constructor and expanded on each page.
 * Total-page markers are stored by text position and filled in after the last record, once the
 * page count is known. Prepare allows only one run at a time, resets the per-run state and turns
 * exceptions into a failed result. A BeforePrint callback can change an object through
 * TReportPrintObject and can call SetPageVisible, which works only while a run is in progress.
 */
#include "reports/ReportRun.h"

#include <exception>

namespace {

// Shared by every TReportRun instance, so only one of them can prepare at a time.
bool running = false;

// Marks a run in progress for as long as it lives.
class TRunningFlag
{
public:
    // Cleared by the destructor, so every return and every exception out of Prepare ends the run.
    TRunningFlag() { running = true; }
    ~TRunningFlag() { running = false; }
    TRunningFlag(const TRunningFlag &) = delete;
    TRunningFlag &operator=(const TRunningFlag &) = delete;
};

TReportRunResult Failure(TReportRunStatus status, const QString &error)
{
    TReportRunResult result;
    result.status = status;
    result.error = error;
    return result;
}

} // namespace

// Keeps pointers to `design` and `pageName`, so both must outlive this object. In PreparePage they
// belong to layout_.
TReportPrintObject::TReportPrintObject(const TReportObject &design, const QString &pageName)
    : design_(&design), pageName_(&pageName), visible_(design.visible), picture_(design.picture)
{
}

// The separate flag lets an empty string still replace the design's text.
void TReportPrintObject::SetText(const QString &text)
{
    text_ = text;
    textSet_ = true;
}

TReportRun::TReportRun(const TReportLayout &layout) : layout_(layout)
{
    // parts_ runs parallel to the pages and objects. Objects without expressions get empty vectors
    // so that parts_[p][i] still matches objects[i].
    parts_.resize(layout.pages.size());
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        for (const TReportObject &object : layout.pages[p].objects) {
            parts_[p].push_back(object.kind == TReportObjectKind::Text && object.expressions
                                    ? ParseReportText(object.text)
                                    : std::vector<TReportTextPart>{});
        }
    }
}

bool TReportRun::Running()
{
    return running;
}

int TReportRun::PageIndex(const QString &pageName) const
{
    for (std::size_t p = 0; p < layout_.pages.size(); ++p) {
        // Case-insensitive. With duplicate names, the first page wins.
        if (layout_.pages[p].name.compare(pageName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(p);
    }
    return -1;
}

bool TReportRun::SetPageVisible(const QString &pageName, bool visible)
{
    const int index = PageIndex(pageName);
    // pageVisible_ is filled only during Prepare, so this fails outside a run.
    if (index < 0 || pageVisible_.empty())
        return false;
    pageVisible_[static_cast<std::size_t>(index)] = visible;
    return true;
}

bool TReportRun::PageVisible(const QString &pageName) const
{
    const int index = PageIndex(pageName);
    return index >= 0 && !pageVisible_.empty() && pageVisible_[static_cast<std::size_t>(index)];
}

TReportRunResult TReportRun::Prepare(IReportDataset &dataset)
{
    if (running)
        return Failure(TReportRunStatus::Busy, QStringLiteral("another report is being prepared"));
    TRunningFlag flag;
    // Visibility starts from the layout on every run. A callback's changes then hold for all later
    // records of that run.
    pageVisible_.clear();
    for (const TReportPage &page : layout_.pages)
        pageVisible_.push_back(page.visible);
    pendingTotals_.clear();
    // The date is formatted once, and every page of the run shows the same text.
    dateText_ = Locale.toString(Date, QLocale::ShortFormat);
    record_ = 0;
    pageNumber_ = 0;
    TReportRunResult result;
    try {
        result = Run(dataset);
    } catch (const std::exception &error) {
        result = Failure(TReportRunStatus::Failed, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        result =
            Failure(TReportRunStatus::Failed, QStringLiteral("the report could not be prepared"));
    }
    // Cleared so that page visibility cannot be changed between runs.
    pageVisible_.clear();
    pendingTotals_.clear();
    return result;
}

TReportRunResult TReportRun::Run(IReportDataset &dataset)
{
    TReportRunResult result;
    TPreparedReport &report = result.report;
    dataset.First();
    while (!dataset.Eof()) {
        // Checked before a record is prepared: with MaxRecords at 100, records 0 to 99 are
        // prepared and a 101st fails the whole run.
        if (record_ >= MaxRecords)
            return Failure(TReportRunStatus::Failed,
                           QStringLiteral("the report has more than %1 records").arg(MaxRecords));
        for (std::size_t p = 0; p < layout_.pages.size(); ++p) {
            if (!pageVisible_[p])
                continue;
            if (static_cast<int>(report.pages.size()) >= MaxPages)
                return Failure(TReportRunStatus::Failed,
                               QStringLiteral("the report has more than %1 pages").arg(MaxPages));
            PreparePage(p, dataset, report);
        }
        ++record_;
        report.records = record_;
        // A false answer cancels with an empty error, and the pages prepared so far are dropped
        // with the result.
        if (Progress && !Progress(record_))
            return Failure(TReportRunStatus::Cancelled, {});
        dataset.Next();
    }
    ResolveTotalPages(report);
    result.status = TReportRunStatus::Prepared;
    return result;
}

void TReportRun::PreparePage(std::size_t pageIndex, IReportDataset &dataset,
                             TPreparedReport &report)
{
    const TReportPage &page = layout_.pages[pageIndex];
    // Pushed before its items, so pageNumber_ is the new page's number counting from 1.
    report.pages.push_back({page.name, record_, page.paperSize, {}});
    pageNumber_ = static_cast<int>(report.pages.size());
    std::vector<TPreparedItem> &items = report.pages.back().items;
    items.reserve(page.objects.size());
    for (std::size_t i = 0; i < page.objects.size(); ++i) {
        const TReportObject &object = page.objects[i];
        TReportPrintObject state(object, page.name);
        // May hide the object or replace its text or picture for this page only; `state` is
        // rebuilt for each object.
        if (BeforePrint)
            BeforePrint(state, *this);
        if (!state.Visible())
            continue;
        switch (object.kind) {
        case TReportObjectKind::Text: {
            TPreparedText text{object.name,       object.rect,      {},
                               object.font,       object.alignment, object.wordWrap,
                               object.textColour, object.fill,      object.frame};
            std::vector<qsizetype> totals;
            if (state.TextSet())
                text.text = state.Text();
            else if (object.expressions)
                text.text = Expand(parts_[pageIndex][i], dataset, totals);
            else
                text.text = object.text;
            // items.size() is the index the text is about to get. Only texts are recorded here,
            // which is what ResolveTotalPages relies on.
            if (!totals.empty())
                pendingTotals_.push_back({report.pages.size() - 1, items.size(), totals});
            items.emplace_back(std::move(text));
            break;
        }
        case TReportObjectKind::Picture:
            items.emplace_back(TPreparedPicture{object.name, object.rect, state.Picture(),
                                                object.stretch, object.frame});
            break;
        case TReportObjectKind::Shape:
            items.emplace_back(TPreparedShape{object.name, object.rect, object.shape,
                                              object.penWidth, object.penColour, object.fill});
            break;
        case TReportObjectKind::Line:
            // The line is drawn between the rectangle's top-left and bottom-right corners.
            items.emplace_back(TPreparedLine{object.name, object.rect.topLeft(),
                                             object.rect.bottomRight(), object.penWidth,
                                             object.penColour});
            break;
        }
    }
}

QString TReportRun::Expand(const std::vector<TReportTextPart> &parts, IReportDataset &dataset,
                           std::vector<qsizetype> &totalPositions) const
{
    using TKind = TReportTextPart::TKind;
    QString text;
    for (const TReportTextPart &part : parts) {
        switch (part.kind) {
        case TKind::Literal:
            text += part.text;
            break;
        case TKind::Date:
            text += dateText_;
            break;
        case TKind::PageNumber:
            text += QString::number(pageNumber_);
            break;
        case TKind::TotalPages:
            // Inserts nothing yet and only records where the page count belongs in the expanded
            // text.
            totalPositions.push_back(text.size());
            break;
        case TKind::Variable:
            // A variable qualified with another dataset's name expands to nothing.
            if (part.dataset.isEmpty() ||
                part.dataset.compare(DatasetName, Qt::CaseInsensitive) == 0)
                text += dataset.Value(part.text);
            break;
        }
    }
    return text;
}

void TReportRun::ResolveTotalPages(TPreparedReport &report) const
{
    const QString total = QString::number(report.pages.size());
    for (const TPendingTotal &pending : pendingTotals_) {
        // Inserting from the back keeps the other positions valid: with positions 3 and 7 and a
        // total of "12", inserting at 7 and then at 3 works, but going forward would shift 7 to 9.
        auto &text = std::get<TPreparedText>(report.pages[pending.page].items[pending.item]).text;
        // From the back, so that earlier positions stay valid.
        for (auto it = pending.positions.rbegin(); it != pending.positions.rend(); ++it)
            text.insert(*it, total);
    }
}
