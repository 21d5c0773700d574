#pragma once

#include <QString>
#include <vector>

// The fields of a layout text: "[Date]", "[Page#]", "[TotalPages#]", "[DataSet."Name"]"
// and "[Name]" (a variable the dataset answers). Names of the engine's fields are read
// without regard to case. Brackets around anything else ("[1]", "[%]", an unclosed "[")
// stay in the text as they are.
struct TReportTextPart
{
    enum class TKind
    {
        Literal,
        Date,
        PageNumber,
        TotalPages,
        Variable,
    };

    TKind kind = TKind::Literal;
    // The literal text, or the variable's name.
    QString text;
    // The dataset a variable names ("ArrayDS"); empty for a bare "[Name]".
    QString dataset;

    bool operator==(const TReportTextPart &) const = default;
};

std::vector<TReportTextPart> ParseReportText(const QString &text);
