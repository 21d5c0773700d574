/*
 * Tests the company logo window TCLg: its captions and hints, how FormShow loads the current file
 * into the picture control LG1, how Select File swaps in a picture taken from a scripted file
 * dialog, and how Ok, Cancel and Escape set Result and FileName. Before each test, the fixture
 * writes three files into a temporary folder: two valid pictures in different colours and one that
 * holds only text. This lets the cases tell a loaded picture, a replaced picture and an unreadable
 * one apart. The dialog member answers with queued paths and records each request.
 */
#include "app/CLg.h"

#include "common/ScriptedFileDialog.h"
#include "common/TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CLgTest : public ::testing::Test
{
protected:
    CLgTest()
    {
        // The pictures are 400 by 100, wider than the 250 by 100 maximum the window states, and
        // the tests compare the shown height with TCLg::LogoHeight rather than with the file's
        // size.
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.save(logo);
        image.fill(Qt::darkRed);
        image.save(other);
        // broken.png has a picture extension but text content: a file that exists yet loads as no
        // picture.
        QFile file(broken);
        if (file.open(QIODevice::WriteOnly))
            file.write("no picture");
    }

    // Records a failure naming the control when it is absent but still returns null, so callers
    // that dereference the result need their own ASSERT, as ControlsAndTexts has.
    template <typename T> T *Control(QWidget &window, const char *name)
    {
        T *control = window.findChild<T *>(QLatin1StringView(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A height of 0 is how these tests recognise that no picture is loaded.
    int LogoHeight() { return Control<QWidget>(window, "LG1")->height(); }
    void Click(const char *button)
    {
        QTest::mouseClick(Control<QPushButton>(window, button), Qt::LeftButton);
    }
    // Waiting until the window is exposed lets the mouse clicks that follow reach a mapped widget.
    void Open(const QString &current)
    {
        window.FormShow(current);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QTemporaryDir folder;
    const QString logo = folder.filePath(QStringLiteral("logo.png"));
    const QString other = folder.filePath(QStringLiteral("other.png"));
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    TScriptedFileDialog dialog;
    TCLg window;
};

TEST_F(CLgTest, ControlsAndTexts)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Company Logo"));
    // Without a close button or system menu, the window is left through its own buttons or Escape.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    const struct
    {
        const char *name;
        const char *caption;
        const char *hint;
    } buttons[] = {
        {"SpeedButton1", "&Ok", "Accept"},
        {"SpeedButton2", "&Cancel", "Press here to cancel"},
        {"SpeedButton3", "&Select File", "Select graphics file"},
    };
    for (const auto &b : buttons) {
        auto *button = Control<QPushButton>(window, b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QLatin1StringView(b.caption));
        EXPECT_EQ(button->toolTip(), QLatin1StringView(b.hint));
        EXPECT_TRUE(button->isFlat());
    }
    bool note = false;
    // The size note may sit in any label, so every label is searched.
    for (const QLabel *label : window.findChildren<QLabel *>())
        note = note || label->text() == QStringLiteral("Maximum size 250 x 100 pixels");
    EXPECT_TRUE(note);
}

TEST_F(CLgTest, ShowLoadsTheCurrentLogoAndOkAcceptsOnlyALoadedPicture)
{
    const struct
    {
        const char *name;
        QString current;
        int height;
        bool accepted;
    } cases[] = {
        {"logo", logo, TCLg::LogoHeight, true},
        {"missing file", folder.filePath(QStringLiteral("gone.png")), 0, false},
        {"no picture", broken, 0, false},
        {"no logo", QString(), 0, false},
    };
    // One window is reopened for every case, so each Open must replace whatever the previous case
    // loaded.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.current);
        EXPECT_EQ(LogoHeight(), c.height);
        Click("SpeedButton1");
        EXPECT_FALSE(window.isVisible());
        // Result holds the current file only when a picture was loaded; a missing file, a text
        // file and an empty name all give no result.
        EXPECT_EQ(window.Result(), c.accepted ? std::optional<QString>(c.current) : std::nullopt);
    }
}

TEST_F(CLgTest, SelectFileShowsTheChosenPicture)
{
    Open(QString());
    dialog.QueueAnswer(other);
    Click("SpeedButton3");
    ASSERT_EQ(dialog.Asked(), 1);
    // The usual picture list, with the formats Qt shows in place of metafiles.
    EXPECT_EQ(
        dialog.LastRequest().Filters,
        (QStringList{
            QStringLiteral("All (*.jpg *.jpeg *.bmp *.png *.gif *.svg)"),
            QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("JPEG Image File (*.jpeg)"),
            QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG Image File (*.png)"),
            QStringLiteral("GIF Image File (*.gif)"), QStringLiteral("SVG Drawing (*.svg)")}));
    // The chosen file is loaded at once, so the shown height changes before Ok is pressed.
    EXPECT_EQ(LogoHeight(), TCLg::LogoHeight);
    Click("SpeedButton1");
    EXPECT_EQ(window.Result(), other);

    // A file that is no picture leaves nothing to accept.
    Open(logo);
    dialog.QueueAnswer(broken);
    Click("SpeedButton3");
    EXPECT_EQ(LogoHeight(), 0);
    Click("SpeedButton1");
    EXPECT_FALSE(window.Result().has_value());
}

TEST_F(CLgTest, CancelAndEscapeRestoreThePreviousFile)
{
    // Each pass first replaces the logo with other and then leaves without Ok, so FileName must
    // fall back to the file that FormShow was given.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Open(logo);
        dialog.QueueAnswer(other);
        Click("SpeedButton3");
        ASSERT_EQ(window.FileName(), other);
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            Click("SpeedButton2");
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.FileName(), logo);
        EXPECT_FALSE(window.Result().has_value());
    }
}

} // namespace
