/*
 * Table tests for the save-as helpers: ProjectSaveTarget forces the .KTRProj extension and reports
 * whether another extension was replaced, ProposedSaveName derives the suggested name, and
 * FileExtension finds the extension of the last path element.
 */
#include "app/SaveAsName.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct TSaveCase
{
    const char *name;
    QString chosen;
    QString fileName;
    bool warning;
};

// GoogleTest prints a parameter with this in failure messages; only the case name is shown.
void PrintTo(const TSaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveAsNameTest : public ::testing::TestWithParam<TSaveCase>
{
};

// The warning is expected only when a different extension, even a bare trailing dot, is swapped
// out; no extension, or .KTRProj in any letter case, yields none, e.g. "Mill.ktrproj" becomes
// "Mill.KTRProj" without a warning.
TEST_P(SaveAsNameTest, ExtensionBecomesKtrProj)
{
    const TSaveAsTarget target = ProjectSaveTarget(GetParam().chosen);
    EXPECT_EQ(target.FileName, GetParam().fileName);
    EXPECT_EQ(target.ExtensionReplaced, GetParam().warning);
}

// The last argument names each instance after its case, e.g.
// Cases/SaveAsNameTest.ExtensionBecomesKtrProj/TwoDots.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsNameTest,
    ::testing::Values(TSaveCase{"NoExtension", QStringLiteral("/p/Mill"),
                                QStringLiteral("/p/Mill.KTRProj"), false},
                      TSaveCase{"OtherExtension", QStringLiteral("/p/Mill.txt"),
                                QStringLiteral("/p/Mill.KTRProj"), true},
                      TSaveCase{"OldProjectExtension", QStringLiteral("/p/Mill.KTR"),
                                QStringLiteral("/p/Mill.KTRProj"), true},
                      TSaveCase{"OwnExtension", QStringLiteral("/p/Mill.KTRProj"),
                                QStringLiteral("/p/Mill.KTRProj"), false},
                      TSaveCase{"OwnExtensionOtherCase", QStringLiteral("/p/Mill.ktrproj"),
                                QStringLiteral("/p/Mill.KTRProj"), false},
                      // Only the last dot of the name starts the extension.
                      TSaveCase{"TwoDots", QStringLiteral("/p/Mill.v2.txt"),
                                QStringLiteral("/p/Mill.v2.KTRProj"), true},
                      TSaveCase{"TrailingDot", QStringLiteral("/p/Mill."),
                                QStringLiteral("/p/Mill.KTRProj"), true},
                      // A dot in a folder name is no extension.
                      TSaveCase{"DotInFolder", QStringLiteral("/p/v1.5/Mill"),
                                QStringLiteral("/p/v1.5/Mill.KTRProj"), false},
                      TSaveCase{"Blanks", QStringLiteral("/p/North Plant"),
                                QStringLiteral("/p/North Plant.KTRProj"), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProposedSaveNameTest, FileNameWithoutFolderAndExtension)
{
    // An empty path proposes the default name.
    EXPECT_EQ(ProposedSaveName(QString()), QStringLiteral("Energy Project"));
    EXPECT_EQ(ProposedSaveName(QStringLiteral("/p/North Plant.KTRProj")),
              QStringLiteral("North Plant"));
    EXPECT_EQ(ProposedSaveName(QStringLiteral("/p/v1.5/Mill")), QStringLiteral("Mill"));
    // Only the last extension is removed: "Mill.v2.KTRProj" proposes "Mill.v2".
    EXPECT_EQ(ProposedSaveName(QStringLiteral("/p/Mill.v2.KTRProj")), QStringLiteral("Mill.v2"));
}

TEST(FileExtensionTest, LastDotOfTheLastName)
{
    EXPECT_EQ(FileExtension(QStringLiteral("/p/Mill.txt")), QStringLiteral(".txt"));
    // The dot in the folder "p.q" is ignored, so there is no extension; a trailing dot alone
    // counts as ".".
    EXPECT_EQ(FileExtension(QStringLiteral("/p.q/Mill")), QString());
    EXPECT_EQ(FileExtension(QStringLiteral("Mill.")), QStringLiteral("."));
}

} // namespace
