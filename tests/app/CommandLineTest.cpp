/*
 * Tests how the project named on the command line is rebuilt from the program's arguments, and
 * whether that name points to a file. CommandLineProject drops the first argument, the program
 * itself, and joins the rest with one blank between each, so an unquoted path that the shell split
 * at a blank is put back together. CommandLineProjectExists accepts only an existing file, not a
 * folder or an empty name.
 */
#include "app/CommandLine.h"

#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TJoinCase
{
    const char *name;
    QStringList arguments;
    QString project;
};

// gtest calls PrintTo to describe a failing parameter; printing only the name keeps the output to
// the case's label.
void PrintTo(const TJoinCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLineJoinTest : public ::testing::TestWithParam<TJoinCase>
{
};

TEST_P(CommandLineJoinTest, JoinsEveryParameterAfterTheProgramWithOneBlank)
{
    EXPECT_EQ(CommandLineProject(GetParam().arguments), GetParam().project);
}

// Each case's name also names its instantiated test, so names must stay unique and be valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineJoinTest,
    ::testing::Values(TJoinCase{"NoArguments", {}, QString()},
                      TJoinCase{"ProgramOnly", {QStringLiteral("wattmere")}, QString()},
                      TJoinCase{"OneParameter",
                                {QStringLiteral("wattmere"), QStringLiteral("/data/plant.KTRProj")},
                                QStringLiteral("/data/plant.KTRProj")},
                      // An unquoted path with a blank arrives as two parameters.
                      TJoinCase{"PathWithBlank",
                                {QStringLiteral("wattmere"), QStringLiteral("/data/North"),
                                 QStringLiteral("Plant.KTRProj")},
                                QStringLiteral("/data/North Plant.KTRProj")},
                      // Two blanks in a row in the real path come back as one.
                      TJoinCase{"DoubleBlankBecomesOne",
                                {QStringLiteral("wattmere"), QStringLiteral("/data/A"),
                                 QStringLiteral("B.KTRProj")},
                                QStringLiteral("/data/A B.KTRProj")},
                      TJoinCase{"QuotedPathKeepsItsBlanks",
                                {QStringLiteral("wattmere"), QStringLiteral("/data/A  B.KTRProj")},
                                QStringLiteral("/data/A  B.KTRProj")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLineProjectExistsTest, OnlyAnExistingFileCounts)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("North Plant.KTRProj"));
    // The empty file exists only so that a real file sits at a path with a blank in it.
    QFile(file).open(QIODevice::WriteOnly);

    EXPECT_TRUE(CommandLineProjectExists(file));
    // The folder exists too, but it is not a file, so it must not count.
    EXPECT_FALSE(CommandLineProjectExists(folder.path()));
    EXPECT_FALSE(CommandLineProjectExists(folder.filePath(QStringLiteral("missing.KTRProj"))));
    EXPECT_FALSE(CommandLineProjectExists(QString()));
}

} // namespace
