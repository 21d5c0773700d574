/*
 * Exercises TCompanyLogoChoice as a picker driven by Show, an optional Select, then Ok or Cancel.
 * Each Show and Select call carries whether its picture loads. Ok accepts only a file that loaded,
 * taking the selected one when there is one and the shown one otherwise. Cancel puts the shown
 * file name back and leaves no result, and every new Show clears an earlier acceptance.
 */
#include "reports/model/CompanyLogoChoice.h"

#include <gtest/gtest.h>

namespace {

const QString Current = QStringLiteral("logos/current.png");
const QString Chosen = QStringLiteral("logos/chosen.svg");

TEST(CompanyLogoChoiceTest, OkAcceptsOnlyALoadedPicture)
{
    const struct
    {
        const char *name;
        bool currentLoads;
        const char *selected; // nullptr: nothing selected
        bool selectedLoads;
        const char *accepted; // nullptr: nothing accepted
    } cases[] = {
        {"current logo", true, nullptr, false, "logos/current.png"},
        {"no logo", false, nullptr, false, nullptr},
        {"chosen logo", false, "logos/chosen.svg", true, "logos/chosen.svg"},
        {"unreadable choice", true, "logos/chosen.svg", false, nullptr},
        {"dialog cancelled", true, "", false, "logos/current.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TCompanyLogoChoice choice;
        choice.Show(Current, c.currentLoads);
        // In the cancelled dialog case Select still runs, but with an empty name that does not
        // load, and the shown logo is still what Ok accepts.
        if (c.selected != nullptr)
            choice.Select(QString::fromLatin1(c.selected), c.selectedLoads);
        choice.Ok();
        EXPECT_EQ(choice.Accepted(), c.accepted != nullptr);
        if (c.accepted != nullptr)
            EXPECT_EQ(choice.Result(), QString::fromLatin1(c.accepted));
        else
            EXPECT_FALSE(choice.Result().has_value());
    }
}

TEST(CompanyLogoChoiceTest, CancelAfterSelectRestoresTheShownFile)
{
    TCompanyLogoChoice choice;
    choice.Show(Current, true);
    choice.Select(Chosen, true);
    EXPECT_EQ(choice.FileName(), Chosen);
    choice.Cancel();
    EXPECT_EQ(choice.FileName(), Current);
    EXPECT_FALSE(choice.Result().has_value());

    // The next show starts afresh: an earlier acceptance does not carry over.
    choice.Show(Chosen, true);
    choice.Ok();
    ASSERT_TRUE(choice.Accepted());
    // The same object accepted a file just before, so this checks that Show resets Accepted
    // itself.
    choice.Show(Current, true);
    EXPECT_FALSE(choice.Accepted());
}

} // namespace
