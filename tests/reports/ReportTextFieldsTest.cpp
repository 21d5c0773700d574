/*
 * Checks how ParseReportText splits a report text into literal runs and bracketed parts: page
 * number, total pages, date, and variables with an optional dataset prefix. Each case pairs an
 * input with the exact list of parts it must give. An empty text gives no parts at all, and a
 * bracket holding anything that is not a field stays inside the literal around it.
 */
#include "reports/ReportTextFields.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using TKind = TReportTextPart::TKind;

// Builds a literal part from UTF-8 text with the third member empty, as every literal in the cases
// has it.
TReportTextPart Literal(const char *text)
{
    return {TKind::Literal, QString::fromUtf8(text), {}};
}

TEST(ReportTextFieldsTest, SplitsTextIntoLiteralsFieldsAndVariables)
{
    const struct
    {
        const char *text;
        std::vector<TReportTextPart> parts;
    } cases[] = {
        {"", {}},
        {"Energy Saved:", {Literal("Energy Saved:")}},
        {"Page [Page#] of [TotalPages#] ",
         {Literal("Page "),
          {TKind::PageNumber, {}, {}},
          Literal(" of "),
          {TKind::TotalPages, {}, {}},
          Literal(" ")}},
        {"[date]", {{TKind::Date, {}, {}}}},
        {"[ArrayDS.\"Field_Flow100\"] %",
         {{TKind::Variable, QStringLiteral("Field_Flow100"), QStringLiteral("ArrayDS")},
          Literal(" %")}},
        {"[Label_DriveSystem]", {{TKind::Variable, QStringLiteral("Label_DriveSystem"), {}}}},
        // Brackets that hold no field stay text.
        {"see [1] and [%] or [a b]", {Literal("see [1] and [%] or [a b]")}},
        {"open [ArrayDS.\"X\"", {Literal("open [ArrayDS.\"X\"")}},
        {"[[Page#]]", {Literal("["), {TKind::PageNumber, {}, {}}, Literal("]")}},
        {"[ArrayDS.\"\"]", {{TKind::Variable, {}, QStringLiteral("ArrayDS")}}},
    };
    // The input text is streamed with a failure so that the log names the case that broke.
    for (const auto &c : cases)
        EXPECT_EQ(ParseReportText(QString::fromUtf8(c.text)), c.parts) << c.text;
}

} // namespace
