#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Numbers as spreadsheets write them into a table: "." or "," as the decimal mark, the other
// between groups of three digits, blanks (no-break ones too) anywhere, an exponent after
// the digits. Which mark is decimal is not the locale's to say: the cells of a column show
// it.

// The decimal mark a cell shows: '.' or ','; a null QChar when it shows none, or when a
// single mark before three digits ("1,500") may as well group thousands.
QChar DecimalMarkShown(const QString &cell);

// Gathers what the cells of one column show.
class TDecimalMarkVote
{
public:
    void Take(const QString &cell);
    // The mark the cells show; `fallback` when they show none, or both.
    QChar Mark(QChar fallback) const;
    bool Shown() const { return point_ != comma_; }

private:
    bool point_ = false;
    bool comma_ = false;
};

// `text` as a number with `mark` as its decimal mark; none when it is no number so.
std::optional<double> TableNumber(const QString &text, QChar mark);
