#include "update/UpdateTexts.h"

#include "common/TestEnvironment.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Release notes come from the server: markup in them must not turn the question into
// rich text (pictures, links) in the message box.
TEST(UpdateTexts, ServerTextNeverMakesTheQuestionRichText)
{
    const QString question = UpdateText::UpgradeQuestion(
        QStringLiteral("<b>2.12</b>"), QStringLiteral("<i>today</i>"),
        QStringLiteral("<img src=\"http://x/y.png\"><a href=\"x\">z</a>"));
    EXPECT_FALSE(Qt::mightBeRichText(question));
    EXPECT_TRUE(question.contains(QStringLiteral("<img src=\"http://x/y.png\">")));
    EXPECT_FALSE(Qt::mightBeRichText(UpdateText::ConnectionLost(QStringLiteral("<b>refused</b>"))));
}

TEST(UpdateTexts, UpgradeQuestionNamesBothVersions)
{
    const QString question = UpdateText::UpgradeQuestion(
        QStringLiteral("2.12.00"), QStringLiteral("03/15/2025"), QStringLiteral("Notes."));
    EXPECT_TRUE(question.contains(QStringLiteral("Installed version: 2.11.00")));
    EXPECT_TRUE(question.contains(QStringLiteral("New version: 2.12.00 (03/15/2025)")));
    EXPECT_TRUE(question.contains(QStringLiteral("Release notes:\nNotes.")));
}

} // namespace
