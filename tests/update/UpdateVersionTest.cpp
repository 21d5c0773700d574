/*
 * Table-driven checks that CompareVersions orders dotted version strings numerically, part by
 * part. It must return no value for malformed text. A further check covers the built-in
 * ProgramVersion.
 */
#include "update/UpdateVersion.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct TVersionCase
{
    const char *left;
    const char *right;
    // Expected sign of left against right: 1, 0 or -1, or std::nullopt when either side is
    // rejected.
    std::optional<int> order;
};

TEST(UpdateVersion, ComparesPartByPartAsNumbers)
{
    const TVersionCase cases[] = {
        {"2.11.00", "2.11.00", 0},
        {"2.11", "2.11.00", 0},  // missing parts count as 0
        {"02.011.0", "2.11", 0}, // leading zeros do not matter
        {"2.12.00", "2.11.00", 1},
        {"2.11.01", "2.11.00", 1},
        {"2.9", "2.11.00", -1}, // 9 < 11, although "2.9" > "2.11" as text
        {"10.0", "9.99", 1},
        {"3", "2.11.00", 1},
        {" 2.12 ", "2.11.00", 1},
        {"123456789012345678901.0", "2.11", 1}, // longer than any integer type
        {"", "2.11.00", std::nullopt},
        {"2..1", "2.11.00", std::nullopt},
        {"2.11.", "2.11.00", std::nullopt},
        {"v2.12", "2.11.00", std::nullopt},
        {"2.12 beta", "2.11.00", std::nullopt},
        {"2.-1", "2.11.00", std::nullopt},
        {"2.11.00", "x", std::nullopt},
    };
    for (const TVersionCase &c : cases) {
        // The trace tags any failing expectation with its pair of strings, since the table row
        // itself does not appear in the output.
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(CompareVersions(QString::fromLatin1(c.left), QString::fromLatin1(c.right)),
                  c.order);
    }
}

TEST(UpdateVersion, ThisProgramIsVersion2_11_00)
{
    EXPECT_EQ(ProgramVersion, QLatin1StringView("2.11.00"));
    EXPECT_EQ(CompareVersions(QString(ProgramVersion), QStringLiteral("2.11")), 0);
}

} // namespace
