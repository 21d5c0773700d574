/*
 * Tests building file dialog filters from a description and a list of extensions, and the fixed
 * project open and save filters. It also tests converting that pipe-separated form into Qt dialog
 * filter strings, and the file error warning. Each entry is a description with its patterns in
 * parentheses, then the patterns themselves, each part ended by a pipe.
 */
#include "project/FileFilters.h"

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "project/FileErrorReport.h"

#include <gtest/gtest.h>

namespace {
struct TFilterCase
{
    QString description;
    QStringList extensions;
    QString expected;
};
} // namespace

TEST(FileFilters, MakeFileFilter)
{
    // Empty extensions are skipped. A missing description leaves just the parenthesised patterns,
    // and with no extensions left the result is empty.
    const std::vector<TFilterCase> cases = {
        {QStringLiteral("Energy Files"),
         {QStringLiteral("KTRProj"), QStringLiteral("KTR")},
         QStringLiteral("Energy Files (*.KTRProj;*.KTR)|*.KTRProj;*.KTR|")},
        {QString(), {QStringLiteral("KTR")}, QStringLiteral("(*.KTR)|*.KTR|")},
        {QStringLiteral("Text"),
         {QString(), QStringLiteral("txt"), QString()},
         QStringLiteral("Text (*.txt)|*.txt|")},
        {QStringLiteral("Nothing"), {QString(), QString()}, QString()},
        {QStringLiteral("Nothing"), {}, QString()},
    };
    for (const TFilterCase &c : cases)
        EXPECT_EQ(MakeFileFilter(c.description, c.extensions), c.expected)
            << c.description.toStdString();
}

TEST(FileFilters, ProjectFilters)
{
    EXPECT_EQ(ProjectOpenFilter(),
              QStringLiteral("Energy Files (*.KTRProj;*.KTR)|*.KTRProj;*.KTR|"));
    EXPECT_EQ(ProjectSaveFilter(), QStringLiteral("Wattmere Files (*.KTRProj)|*.KTRProj|"));
}

TEST(FileFilters, ConvertedForTheQtFileDialog)
{
    // Only the part before each pattern survives, with semicolons turned into spaces. An empty
    // filter gives no entries.
    EXPECT_EQ(ToQtFileDialogFilters(ProjectOpenFilter()),
              QStringList({QStringLiteral("Energy Files (*.KTRProj *.KTR)")}));
    EXPECT_EQ(ToQtFileDialogFilters(QStringLiteral("(*.KTR)|*.KTR|")),
              QStringList({QStringLiteral("(*.KTR)")}));
    EXPECT_EQ(ToQtFileDialogFilters(QStringLiteral("PDF (*.pdf)|*.pdf|All (*.*)|*.*|")),
              QStringList({QStringLiteral("PDF (*.pdf)"), QStringLiteral("All (*.*)")}));
    EXPECT_TRUE(ToQtFileDialogFilters(QString()).isEmpty());
}

TEST(FileFilters, ReportFileErrorShowsTheWarningOnlyOnFailure)
{
    TScriptedUserMessages messages;
    // The scripted messages record what would have been shown while the scope object lives.
    TUserMessagesScope scope(messages);

    // ReportFileError returns its argument: false shows nothing, true shows one OK warning.
    EXPECT_FALSE(ReportFileError(false));
    EXPECT_TRUE(messages.Shown().empty());

    EXPECT_TRUE(ReportFileError(true));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("File Error."));
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Warning);
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::Ok);
}
