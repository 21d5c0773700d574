/*
 * Writes a prepared report as one HTML document: a head holding the fixed stylesheet and one @page
 * rule per distinct paper size, then one positioned block per page, then the closing tags. Each
 * page's markup is built and written before the next page is built, and the progress callback is
 * asked after each page; a false answer ends the write with no error set. Text items pass through
 * a single fitter shared by all pages, and pictures get id prefixes unique to their page and
 * position. The file variant routes the whole write through the one-piece file frame.
 */
#include "reports/ReportHtml.h"

#include "reports/ReportFile.h"
#include "reports/ReportHtmlItems.h"

#include <QIODevice>
#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

const QString Title = QStringLiteral("Energy Savings Estimation Report");

// On screen the pages lie on a grey desk with a shadow as their edge; printed, each block
// is a sheet of its own paper size without margins, as the objects are placed from the
// paper's corner. Fills print too, as they do from the preview.
// %1: the painter's text inset.
const char *const Style = R"(*{margin:0;padding:0}
html{background:#808080}
body{padding:6mm 0}
.page{position:relative;overflow:hidden;margin:0 auto 6mm;background:#fff;box-shadow:0 0.4mm 2mm rgba(0,0,0,0.6);-webkit-print-color-adjust:exact;print-color-adjust:exact}
.page>*{position:absolute;box-sizing:border-box}
.t{display:flex;padding:0 %1mm;white-space:pre;line-height:normal}
.t.j>span{flex-grow:1}
.f{position:absolute;box-sizing:border-box}
.p>svg{position:absolute;left:0;top:0;width:100%;height:100%}
svg{overflow:visible}
@page{margin:0}
@media print{html{background:none}body{padding:0}.page{margin:0;box-shadow:none;break-after:page;page-break-after:always}.page:last-child{break-after:auto;page-break-after:auto}}
)";

// Paper sizes in order of first use; a page prints on the named page of its size.
class TPaperSizes
{
public:
    // The linear find keeps each size once, in first-use order, so paper0 is always the first
    // page's size.
    explicit TPaperSizes(const TPreparedReport &report)
    {
        for (const TPreparedPage &page : report.pages) {
            if (std::find(sizes_.begin(), sizes_.end(), page.paperSize) == sizes_.end())
                sizes_.push_back(page.paperSize);
        }
    }

    QString Name(const QSizeF &size) const
    {
        const auto found = std::find(sizes_.begin(), sizes_.end(), size);
        // Returns the size's index in first-use order: pages sized A4, A3, A4 give paper0, paper1,
        // paper0. Sizes of the same report were all collected by the constructor, so the search
        // finds them.
        return QStringLiteral("paper%1").arg(found - sizes_.begin());
    }

    QString Css() const
    {
        QString css;
        for (const QSizeF &size : sizes_) {
            css += QStringLiteral("@page %1{size:%2 %3}\n")
                       .arg(Name(size), HtmlMm(size.width()), HtmlMm(size.height()));
        }
        return css;
    }

private:
    std::vector<QSizeF> sizes_;
};

QString Head(const TPaperSizes &paper)
{
    // The paper rules are appended after the stylesheet inside the same style element, and the
    // title is escaped before it goes into the markup.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                          "<meta name=\"generator\" content=\"Corvane Wattmere\"/>\n"
                          "<title>%1</title>\n<style>\n%2%3</style>\n</head>\n<body>\n")
        .arg(HtmlEscaped(Title), QString::fromLatin1(Style).arg(ReportTextInsetMm), paper.Css());
}

QString PageMarkup(const TPreparedPage &page, int pageIndex, const TPaperSizes &paper,
                   TReportTextFitter &fitter)
{
    // The page name is escaped because it lands in an attribute; the width and height in
    // millimetres match those of the named @page.
    QString html = QStringLiteral("<div class=\"page\" data-page=\"%1\" style=\"width:%2;height:%3;"
                                  "page:%4\">\n")
                       .arg(HtmlEscaped(page.pageName), HtmlMm(page.paperSize.width()),
                            HtmlMm(page.paperSize.height()), paper.Name(page.paperSize));
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        std::visit(
            [&](const auto &drawn) {
                using T = std::decay_t<decltype(drawn)>;
                // Each variant type gets its own overload. Pictures take a prefix made of the page
                // and item index (page 2, item 5 gives p2i5-), so that the gradient ids of
                // different pictures never collide in the one file. Texts are fitted first.
                if constexpr (std::is_same_v<T, TPreparedPicture>)
                    AppendHtmlItem(html, drawn, QStringLiteral("p%1i%2-").arg(pageIndex).arg(i));
                else if constexpr (std::is_same_v<T, TPreparedText>)
                    AppendHtmlItem(html, drawn, fitter.Fit(drawn));
                else
                    AppendHtmlItem(html, drawn);
            },
            page.items[i]);
        html += u'\n';
    }
    html += QStringLiteral("</div>\n");
    return html;
}

} // namespace

bool WriteReportHtml(const TPreparedReport &report, QIODevice &output,
                     const TReportPaintProgress &progress, QString *error)
{
    // ReportHasPages also clears `error`, so a later return that sets nothing leaves it empty,
    // which is how a stop is told apart from a failure.
    if (!ReportHasPages(report, error))
        return false;
    if (!output.isWritable()) {
        if (error != nullptr)
            *error = QStringLiteral("the output device cannot be written to");
        return false;
    }
    const TPaperSizes paper(report);
    TReportTextFitter fitter;
    if (!WriteReportBytes(output, Head(paper).toUtf8(), error))
        return false;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        if (!WriteReportBytes(
                output, PageMarkup(report.pages[i], static_cast<int>(i), paper, fitter).toUtf8(),
                error))
            return false;
        // Progress counts finished pages from 1. A stop leaves the document without its closing
        // tags; the file frame then cancels rather than commits.
        if (progress && !progress(static_cast<int>(i) + 1))
            return false;
    }
    return WriteReportBytes(output, QByteArrayLiteral("</body>\n</html>\n"), error);
}

bool WriteReportHtmlFile(const TPreparedReport &report, const QString &path,
                         const TReportPaintProgress &progress, QString *error)
{
    // The writer's failure text goes to the frame, which adds the file's name to it; progress and
    // stops pass through unchanged.
    return WriteReportFileInOnePiece(
        path,
        [&](QIODevice &file, QString *failure) {
            return WriteReportHtml(report, file, progress, failure);
        },
        error);
}
