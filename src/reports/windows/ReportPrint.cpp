/*
 * Sets up a QPrinter for a prepared report and prints it. The setup takes the first page's paper
 * in millimetres with no margins, and clears any page ranges. Printing turns the printer's 1-based
 * page ranges into 0-based page indexes, or all pages when no range is set, and hands them to
 * PaintReportPages.
 */
#include "reports/windows/ReportPrint.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPrinter>

void SetUpReportPrinter(QPrinter &printer, const TPreparedReport &report,
                        const QString &documentName)
{
    printer.setFullPage(true);
    printer.setDocName(documentName);
    // An empty report leaves the printer's current paper unchanged.
    if (!report.pages.empty()) {
        const QSizeF paper = report.pages.front().paperSize;
        printer.setPageLayout(QPageLayout(QPageSize(paper, QPageSize::Millimeter),
                                          QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter));
    }
    printer.setPageRanges({});
}

bool PrintReport(const TPreparedReport &report, QPrinter &printer,
                 const TReportPaintProgress &progress, QString *error)
{
    // Repeated here for printers that did not go through SetUpReportPrinter.
    printer.setFullPage(true);
    std::vector<int> indexes;
    const QPageRanges ranges = printer.pageRanges();
    if (printer.printRange() == QPrinter::PageRange && !ranges.isEmpty()) {
        // For example, range "2-3" on a five-page report gives indexes 1 and 2.
        for (int page = 1; page <= static_cast<int>(report.pages.size()); ++page) {
            if (ranges.contains(page))
                indexes.push_back(page - 1);
        }
    } else {
        indexes = AllReportPages(report);
    }
    return PaintReportPages(report, printer, indexes, {}, progress, error);
}
