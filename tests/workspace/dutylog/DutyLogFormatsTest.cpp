// Logs as spreadsheets write them give the rows of their plain versions (see data/README.md).
#include "workspace/dutylog/DutyLogSession.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

} // namespace

void PrintTo(const TLogRow &row, std::ostream *out)
{
    *out << row.time << " s: " << LogDecimalText(row.value);
}

namespace {

struct TRead
{
    std::string error;
    std::size_t skipped = 0;
    std::vector<TLogRow> rows;
};

// The rows of a test log read with the proposed columns and the default date order.
TRead Read(const char *name)
{
    TRead read;
    TDutyLogSession session;
    read.error =
        session.Open(TLogSource::File(std::filesystem::path(WATTMERE_DUTYLOG_TEST_DATA) / name));
    if (!read.error.empty())
        return read;
    EXPECT_TRUE(session.Read(session.Layout().timeColumn, session.Layout().valueColumn,
                             TDateOrder::MonthFirst));
    const TLogSamples &samples = session.Samples();
    read.error = samples.error;
    read.skipped = samples.skipped;
    TLogRows::TCursor cursor = samples.rows.Rows();
    for (TLogRow row; cursor.Next(row);)
        read.rows.push_back(row);
    return read;
}

struct FormatCase
{
    const char *name;
    const char *file;
    const char *plain;
};

class DutyLogFormatsTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(DutyLogFormatsTest, GivesTheRowsOfThePlainLog)
{
    const TRead plain = Read(GetParam().plain);
    const TRead written = Read(GetParam().file);
    ASSERT_EQ(plain.error, "");
    ASSERT_EQ(written.error, "");
    ASSERT_GE(plain.rows.size(), 8u);
    EXPECT_EQ(written.skipped, 0u);
    EXPECT_EQ(written.rows, plain.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, DutyLogFormatsTest,
    ::testing::Values(
        // 01.03.2026 11:30:00,"59,6": the decimal comma quoted in a comma file.
        FormatCase{"GermanDefault", "libreoffice-de-default.csv", "plain.csv"},
        // 01.03.26 11:30;59,6
        FormatCase{"GermanSemicolon", "libreoffice-de-semicolon.csv", "plain.csv"},
        // 03/01/26 12:00 PM,61.25
        FormatCase{"AmPm", "libreoffice-en-us-ampm.csv", "plain.csv"},
        FormatCase{"Utf16Tab", "libreoffice-utf16-tab.txt", "plain.csv"},
        FormatCase{"Utf16Comma", "libreoffice-utf16-comma.csv", "plain.csv"},
        FormatCase{"ExcelUnicodeText", "excel-unicode-text.txt", "plain.csv"},
        FormatCase{"BareCr", "mac-cr.csv", "plain.csv"},
        // 25/07/2026 ... 08/08/2026: 01/08/2026 is the 1st of August, not 8 January.
        FormatCase{"TwoWeeksDayFirst", "libreoffice-en-gb-two-weeks.csv", "plain-two-weeks.csv"}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return info.param.name; });

} // namespace
