/*
 * Splits a layout text into parts: runs of plain text, and fields for the run date, page number,
 * total pages and dataset variables. ParseReportText walks the text from one bracket to the next
 * and passes each closed "[...]" to Field. Field tries the engine's field names first, then a
 * dataset-qualified variable, then a bare one. Anything else comes back as literal text with its
 * brackets. AddLiteral joins neighbouring literal runs, so a text never holds two literal parts in
 * a row.
 */
#include "reports/ReportTextFields.h"

#include <QRegularExpression>

namespace {

void AddLiteral(std::vector<TReportTextPart> &parts, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!parts.empty() && parts.back().kind == TReportTextPart::TKind::Literal)
        parts.back().text += text;
    else
        parts.push_back({TReportTextPart::TKind::Literal, text, {}});
}

// The part a bracketed field stands for; a literal when it is no field.
TReportTextPart Field(const QString &inside)
{
    using TKind = TReportTextPart::TKind;
    // A qualified name such as ArrayDS."Total Cost" gives a variable "Total Cost" of dataset
    // "ArrayDS". The quoted part may hold any character but a quote, including spaces.
    static const QRegularExpression datasetVariable(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\.\"([^\"]*)\"$"));
    static const QRegularExpression bareVariable(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const auto same = [&](const char *name) {
        return inside.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // The engine's names are tested before the variable patterns, so "[date]" is always the run
    // date and never a variable named date.
    if (same("Date"))
        return {TKind::Date, {}, {}};
    if (same("Page#"))
        return {TKind::PageNumber, {}, {}};
    if (same("TotalPages#"))
        return {TKind::TotalPages, {}, {}};
    const QRegularExpressionMatch match = datasetVariable.match(inside);
    if (match.hasMatch())
        return {TKind::Variable, match.captured(2), match.captured(1)};
    // A bare name must start with a letter or underscore, so "[1]" and "[%]" fail here and stay as
    // text.
    if (bareVariable.match(inside).hasMatch())
        return {TKind::Variable, inside, {}};
    // The brackets are put back so that the text prints exactly as the layout wrote it.
    return {TKind::Literal, u'[' + inside + u']', {}};
}

} // namespace

std::vector<TReportTextPart> ParseReportText(const QString &text)
{
    std::vector<TReportTextPart> parts;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'[', at);
        if (open < 0) {
            AddLiteral(parts, text.mid(at));
            break;
        }
        AddLiteral(parts, text.mid(at, open - at));
        const qsizetype close = text.indexOf(u']', open + 1);
        const qsizetype reopen = text.indexOf(u'[', open + 1);
        // Example: "a[[Date]" finds the first "[" at 1, but another "[" at 2 comes before the "]"
        // at 7. The first bracket becomes text, and parsing resumes at 2, giving Literal "a[" and
        // then Date.
        if (close < 0 || (reopen >= 0 && reopen < close)) {
            // No field starts here: the bracket is text.
            AddLiteral(parts, QStringLiteral("["));
            at = open + 1;
            continue;
        }
        const TReportTextPart part = Field(text.mid(open + 1, close - open - 1));
        if (part.kind == TReportTextPart::TKind::Literal)
            AddLiteral(parts, part.text);
        else
            parts.push_back(part);
        // Parsing resumes after the closing bracket, so its content is never read twice.
        at = close + 1;
    }
    return parts;
}
