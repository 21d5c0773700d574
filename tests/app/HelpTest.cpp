/*
 * Checks the help: every topic has a titled page with real text, links between pages resolve,
 * unknown topics fall back to the main page, and the window's caption, modality and Escape key
 * behave as expected. Further tests check that pages follow the feature switches and name
 * interface items as the user sees them. Pages are read straight from the Qt resource system by
 * PageText, so tests see the raw HTML. HelpPageHtml is what applies the feature switches to that
 * HTML, and THelpWindow shows the result.
 */
#include "app/ApplicationShell.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/Multip.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "project/ParameterDefinitions.h"
#include "workspace/exchange/SystemColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString PageText(const QUrl &url)
{
    // The URL path is looked up under the ":" resource prefix. An unreadable page gives an empty
    // string, which then fails the length or contains checks instead of crashing.
    QFile page(QLatin1Char(':') + url.path());
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

class HelpTest : public ::testing::Test
{
protected:
    // Runs before each test so the help resources can be read.
    void SetUp() override { InitShellResources(); }
};

TEST_F(HelpTest, EveryTopicHasAPageWithATitleAndText)
{
    const QStringList topics{QStringLiteral("HLP_CONTENTS"), QStringLiteral("NEW_PROJECT"),
                             QStringLiteral("Step_1"),       QStringLiteral("Step_2"),
                             QStringLiteral("Step_3"),       QStringLiteral("Step_4"),
                             QStringLiteral("Step_5"),       QStringLiteral("contents")};
    for (const QString &topic : topics) {
        const QUrl url = HelpPageUrl(topic);
        EXPECT_EQ(url.fileName(), topic + QStringLiteral(".html"));
        const QString text = PageText(url);
        // Requiring more than 800 characters catches a page that holds little beyond its markup
        // skeleton.
        EXPECT_GT(text.size(), 800) << topic.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))))
            << topic.toStdString();
    }
}

TEST_F(HelpTest, LinksBetweenPagesLeadToPagesThatExist)
{
    // Each captured href is checked as a file under ":/help/", so every link target must be such a
    // resource file.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString &topic : HelpTopic::All()) {
        const QString text = PageText(HelpPageUrl(topic));
        for (const QRegularExpressionMatch &match : link.globalMatch(text)) {
            const QString target = match.captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << topic.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST_F(HelpTest, UnknownTopicOpensTheMainPage)
{
    // A path that climbs out of the help folder and a topic in the wrong case both give the main
    // page, so only exact topic names select a page.
    EXPECT_EQ(HelpPageUrl(QStringLiteral("../../etc/passwd")),
              HelpPageUrl(QStringLiteral("HLP_CONTENTS")));
    EXPECT_EQ(HelpPageUrl(QStringLiteral("step_1")), HelpPageUrl(QStringLiteral("HLP_CONTENTS")));
}

TEST_F(HelpTest, WindowOpensAtTheTopic)
{
    THelpWindow window;
    window.ShowTopic(QStringLiteral("Step_4"));

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Browser()->source(), HelpPageUrl(QStringLiteral("Step_4")));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Payback")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wattmere Help - Step 4: Energy estimation"));
    // Shown with no modal dialog open, the window is non-modal.
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

// The help speaks only of what this build offers: with the company logo switched off no
// page mentions it, and the window shows the page so; switched on, step 5 names it.
TEST_F(HelpTest, PagesFollowTheFeatureSwitches)
{
    // FeatureSwitches() is global state, so it is saved here and restored at the end of the test.
    const TFeatureSwitches saved = FeatureSwitches();
    const TFeatureSwitches logoOff = TFeatureSwitches::FromList({TFeature::CustomLogo});
    for (const QString &topic : HelpTopic::All()) {
        QTextDocument page;
        // The raw page is filtered by HelpPageHtml and then turned into plain text, so only
        // visible text is searched, not tags or attributes.
        page.setHtml(HelpPageHtml(PageText(HelpPageUrl(topic)), logoOff));
        EXPECT_FALSE(page.toPlainText().contains(QStringLiteral("logo"), Qt::CaseInsensitive))
            << topic.toStdString();
    }
    const QString step5 = PageText(HelpPageUrl(HelpTopic::Step(5)));
    EXPECT_TRUE(HelpPageHtml(step5, TFeatureSwitches{}).contains(QStringLiteral("company logo")));

    // The window applies the global switches when it loads a page, so changing them and reloading
    // shows the other variant of step 5.
    FeatureSwitches() = logoOff;
    THelpWindow window;
    window.ShowTopic(HelpTopic::Step(5));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Prepared by")));
    EXPECT_FALSE(window.Browser()->toPlainText().contains(QStringLiteral("logo")));
    FeatureSwitches() = TFeatureSwitches{};
    window.Browser()->reload();
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("company logo")));
    FeatureSwitches() = saved;
    window.close();
}

TEST_F(HelpTest, CaptionNamesTheHelpOnce)
{
    const struct
    {
        const char *pageTitle;
        const char *caption;
    } cases[] = {
        {"Wattmere", "Wattmere Help"},
        {"", "Wattmere Help"},
        {"wattmere help", "Wattmere Help"},
        {"New project", "Wattmere Help - New project"},
        {"  Step 1:\n Customer information ", "Wattmere Help - Step 1: Customer information"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pageTitle);
        EXPECT_EQ(HelpWindowTitle(QString::fromUtf8(c.pageTitle)), QString::fromUtf8(c.caption));
    }
    THelpWindow window;
    window.ShowTopic(HelpTopic::MainWindow);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wattmere Help"));
    window.close();
}

TEST_F(HelpTest, EscClosesTheWindow)
{
    THelpWindow window;
    window.ShowTopic(HelpTopic::NewProject);
    // The window must be active for the key click to reach it; qWaitForWindowActive waits until
    // the platform reports it active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// The help speaks of the program setup's check box by the caption the user sees there.
TEST_F(HelpTest, NewProjectPageNamesTheIntroductionCheckBoxAsShown)
{
    // The caption of check box L2 is read at run time, so the page must carry whatever text that
    // check box shows, in italics.
    TMultip multip;
    const auto *check = multip.findChild<QCheckBox *>(QStringLiteral("L2"));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(PageText(HelpPageUrl(HelpTopic::NewProject))
                    .contains(QStringLiteral("<i>") + check->text() + QStringLiteral("</i>")));
}

TEST_F(HelpTest, WindowIsUsableAboveAModalWindow)
{
    THelpWindow window;
    QDialog modal;
    Qt::WindowModality during = Qt::NonModal;
    // The single shot fires once modal.exec has started its event loop, so ShowTopic runs while a
    // modal dialog is open. The window then becomes application-modal, and a later show with no
    // dialog open returns it to non-modal.
    QTimer::singleShot(0, &modal, [&] {
        window.ShowTopic(QStringLiteral("NEW_PROJECT"));
        during = window.windowModality();
        modal.reject();
    });
    modal.exec();

    EXPECT_EQ(during, Qt::ApplicationModal);
    window.ShowTopic(QStringLiteral("HLP_CONTENTS"));
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

// A systems table's columns that hold a choice take its number; the step-3 help explains
// each that a table can carry (with Advanced inputs on, which reads the most of them), and
// the buttons that take and give such tables.
TEST_F(HelpTest, Step3PageExplainsTheCodedColumnsOfASystemsTable)
{
    const QString page = PageText(HelpPageUrl(QStringLiteral("Step_3")));
    // The Advanced input set reads the most columns, so it exposes the most coded ones.
    const TFeatureSwitches advanced = TFeatureSwitches::RunTime(TInputSet::Advanced);
    QStringList coded;
    for (const TSystemColumn &column : SystemColumns()) {
        const TItemKeyInfo &key = *column.key;
        // Skipped keys are left out, and so is every column past a key's first point, so each
        // per-point key is checked once.
        if (IsItemKeySkipped(key, advanced) || column.point > 1)
            continue;
        // A flag, a choice of a few numbered entries, or a list of flags.
        const bool choice = key.Format == TItemKeyFormat::Flag ||
                            key.Format == TItemKeyFormat::PeakList ||
                            (key.Format == TItemKeyFormat::Integer &&
                             key.Entry == ParameterId::None && key.Maximum < 10);
        if (choice)
            coded << column.name;
    }
    // At least six coded columns must be found, so a filter that matched nothing would not pass
    // without checking anything.
    EXPECT_GE(coded.size(), 6) << coded.join(u' ').toStdString();
    for (const QString &name : coded) {
        QString shown = name;
        // A trailing 1 is dropped, so a first-point column is looked for by its name without that
        // digit.
        shown.remove(QRegularExpression(QStringLiteral("1$")));
        EXPECT_TRUE(page.contains(QStringLiteral("<td class=\"key\">") + shown))
            << name.toStdString();
    }
    // The &hellip; entity is matched as written, since PageText returns the raw HTML source.
    for (const char *named : {"From Log&hellip;", "Import Systems&hellip;"})
        EXPECT_TRUE(page.contains(QLatin1StringView(named))) << named;
}

} // namespace
