/*
 * Tests the report's variable table: the expected count, names that stay distinct when case is
 * ignored, sample names from each family, and a lookup that matches whole names only, in any case.
 */
#include "reports/model/ReportVariables.h"

#include "ReportModelFixture.h"

#include <QSet>

namespace {

TEST(ReportVariablesTest, EveryVariableOfTheLayoutIsThereOnce)
{
    const QStringList names = ReportVariableNames();
    EXPECT_EQ(names.size(), 155);
    // Folding to lower case finds names that differ only in case, which a case-blind lookup could
    // not tell apart.
    QSet<QString> folded;
    for (const QString &name : names)
        folded.insert(name.toLower());
    EXPECT_EQ(folded.size(), names.size());
    // The families 100 ... 10 end at flow point 10; the numbered ones have two digits.
    for (const char *name :
         {"Field_Flow100", "Field_Flow10", "Field_TimeFlow90", "Field_TimeHFlow20", "Field_Rate10",
          "Label_MotorData08", "Field_DriveData05", "Field_TotalPaybackY503",
          "Field_TotalPaybackYT04", "Field_TotalPaybackTTotal01", "FlowPercentLabel10_Value",
          "Field_Opr_Label3", "Field_TotHours_Label", "Application_Name6"})
        EXPECT_TRUE(names.contains(QLatin1StringView(name))) << name;
}

// Names are compared in full and without regard to case.
TEST(ReportVariablesTest, FindsNamesInFullWithoutRegardToCase)
{
    struct TCase
    {
        const char *asked;
        const char *found; // nullptr: no variable
    };
    // 'Field_Flow1' fails although 'Field_Flow10' and 'Field_Flow100' exist, and a trailing space
    // or an extra character fails too: a prefix or near match is not accepted.
    const TCase cases[] = {
        {"Field_Rate100", "Field_Rate100"},
        {"FIELD_RATE100", "Field_Rate100"},
        {"field_rate100", "Field_Rate100"},
        {"Field_Flow10", "Field_Flow10"},
        {"Field_Rate", nullptr},
        {"Field_Rate1000", nullptr},
        {"Field_Rate100 ", nullptr},
        {"Field_Flow1", nullptr},
        {"System_Id", nullptr},
        {"Field_TotalPaybackY303x", nullptr},
        {"", nullptr},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.asked);
        const TReportVariable *variable = FindReportVariable(QLatin1StringView(c.asked));
        if (c.found == nullptr) {
            // No match comes back as a null pointer.
            EXPECT_EQ(variable, nullptr);
        } else {
            ASSERT_NE(variable, nullptr);
            EXPECT_EQ(variable->name, QLatin1StringView(c.found));
        }
    }
}

} // namespace
