/*
 * Checks the plain rules behind the report actions. It covers which refusal text blocks an action,
 * given whether a project is active and how many systems it has. It also covers the failure text
 * for each action code, and how a report's base name comes from the project file name.
 */
#include "reports/model/ReportActionRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportActionRulesTest, ActionsNeedAnActiveProjectWithSystems)
{
    EXPECT_EQ(ReportActionRefusal(false, 3),
              QStringLiteral("There is currently no active project, click on New under the File "
                             "menu to start a project."));
    // Having no active project outranks the system count, and only an active project with at least
    // one system gets an empty refusal.
    EXPECT_EQ(ReportActionRefusal(false, 0), ReportActionText::NoActiveProject);
    EXPECT_EQ(ReportActionRefusal(true, 0),
              QStringLiteral("Project does not contain any systems."));
    EXPECT_EQ(ReportActionRefusal(true, 1), QString());
}

TEST(ReportActionRulesTest, FailureTextOfEachActionCode)
{
    const struct
    {
        int code;
        const char *text;
    } cases[] = {
        {0, "An error has occurred while e-mailing."},
        {1, "An error has occurred while exporting the active report."},
        {2, "An error has occurred while printing."},
        {3, "An error has occurred during print preview."},
        {4, ""},
        {-1, ""},
    };
    // Codes outside 0 to 3 give an empty text rather than a generic message.
    for (const auto &c : cases)
        EXPECT_EQ(ReportFailureText(c.code), QLatin1StringView(c.text)) << c.code;
    EXPECT_EQ(ReportFailureText(TReportActionCode::Preview),
              QStringLiteral("An error has occurred during print preview."));
}

TEST(ReportActionRulesTest, BaseNameIsTheProjectFileNameWithoutFolderAndExtension)
{
    const struct
    {
        const char *file;
        const char *base;
    } cases[] = {
        {"", "Energy Project"},
        {"Plant A.KTRProj", "Plant A"},
        {"/home/sales/projects/Plant A.KTRProj", "Plant A"},
        {"C:\\Projects\\Plant A.KTRProj", "Plant A"},
        {"/projects/plant.v2.KTR", "plant.v2"},
        {"/projects.old/Plant", "Plant"},
        {"/projects/.KTRProj", "Energy Project"},
    };
    // The folder goes for both slash styles and only the last extension is cut, as plant.v2 shows.
    // An empty name, or one that is only an extension, falls back to Energy Project.
    for (const auto &c : cases)
        EXPECT_EQ(ReportBaseName(QString::fromUtf8(c.file)), QString::fromUtf8(c.base)) << c.file;
}

} // namespace
