/*
 * Tests TMessageBoxUserMessages, which shows modal QMessageBox dialogs for Ask and Show. Because
 * the box blocks in its own event loop, AnswerNextBox queues a zero-delay timer. That timer finds
 * the box as the active modal widget, records what it shows and clicks or rejects it, so the call
 * returns to the test.
 */
#include "widgets/MessageBoxUserMessages.h"

#include "common/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs `answer` on the message box once it is open.
void AnswerNextBox(std::function<void(QMessageBox &)> answer)
{
    // A zero timeout fires only once an event loop runs, which here is the box's modal loop while
    // Ask or Show blocks.
    QTimer::singleShot(0, [answer]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // ASSERT_NE returns only from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

TEST(MessageBoxUserMessagesTest, ShowsTextIconButtonsAndReturnsTheClickedButton)
{
    TMessageBoxUserMessages messages;
    QMessageBox::StandardButtons offered;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QMessageBox::StandardButton focused = QMessageBox::NoButton;
    AnswerNextBox([&](QMessageBox &box) {
        offered = box.standardButtons();
        icon = box.icon();
        text = box.text();
        format = box.textFormat();
        title = box.windowTitle();
        // The default button matches the default answer given to Ask, here No, so Enter takes the
        // cautious choice.
        focused = box.standardButton(box.defaultButton());
        box.button(QMessageBox::Yes)->click();
    });
    const TMessageAnswer answer =
        messages.Ask(TMessageKind::Confirmation, QStringLiteral("Save active project?"),
                     TMessageButtons::YesNoCancel, TMessageAnswer::No);
    EXPECT_EQ(answer, TMessageAnswer::Yes);
    EXPECT_EQ(offered, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(text, QStringLiteral("Save active project?"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("Confirm"));
    EXPECT_EQ(focused, QMessageBox::No);
}

TEST(MessageBoxUserMessagesTest, EscapeGivesTheCautiousAnswer)
{
    struct TCase
    {
        TMessageButtons buttons;
        TMessageAnswer expected;
    };
    const TCase cases[] = {
        {TMessageButtons::Ok, TMessageAnswer::Ok},
        {TMessageButtons::OkCancel, TMessageAnswer::Cancel},
        {TMessageButtons::YesNo, TMessageAnswer::No},
        {TMessageButtons::YesNoCancel, TMessageAnswer::Cancel},
    };
    TMessageBoxUserMessages messages;
    for (const TCase &c : cases) {
        // reject acts like Escape. The expected answer is Cancel when offered, else No, else Ok,
        // whatever default answer Ask is given.
        AnswerNextBox([](QMessageBox &box) { box.reject(); });
        EXPECT_EQ(messages.Ask(TMessageKind::Warning, QStringLiteral("File Error."), c.buttons,
                               TMessageAnswer::Ok),
                  c.expected);
    }
}

TEST(MessageBoxUserMessagesTest, ShowUsesAnOkBoxWithTheKindsIcon)
{
    TMessageBoxUserMessages messages;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons offered;
    AnswerNextBox([&](QMessageBox &box) {
        icon = box.icon();
        offered = box.standardButtons();
        box.button(QMessageBox::Ok)->click();
    });
    messages.Show(TMessageKind::Error, QStringLiteral("File does not exist."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(offered, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Window managers draw the title bold beside an icon and a few buttons, each about as wide
// as the bar is high (two text lines); a narrower box gets its title cut ("Inf...ion").
TEST(MessageBoxUserMessagesTest, BoxIsWideEnoughForItsWholeTitle)
{
    const TMessageKind kinds[] = {TMessageKind::Information, TMessageKind::Warning,
                                  TMessageKind::Error, TMessageKind::Confirmation};
    TMessageBoxUserMessages messages;
    for (const TMessageKind kind : kinds) {
        int width = 0;
        int needed = 0;
        AnswerNextBox([&](QMessageBox &box) {
            QFont bold = box.font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // With a 14-pixel line height, for example, the four squares add 4 * 2 * 14 = 112
            // pixels to the bold title's width.
            needed = metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
            width = box.width();
            box.reject();
        });
        messages.Show(kind, QStringLiteral("OK."));
        // TitleOf puts the kind in the trace, so a failure says which box was too narrow.
        SCOPED_TRACE(TMessageBoxUserMessages::TitleOf(kind).toStdString());
        EXPECT_GE(width, needed);
    }
}

TEST(MessageBoxUserMessagesTest, BoxOpensOverAVisibleWindow)
{
    QMainWindow main;
    main.setObjectName(QStringLiteral("Form1"));
    main.show();
    QDialog dialog(&main);
    dialog.setObjectName(QStringLiteral("Dialog"));
    const struct
    {
        const char *situation;
        bool dialogShown;
        const QWidget *parent;
    } cases[] = {
        {"over the active dialog", true, &dialog},
        {"a dialog just closed", false, &main},
    };
    TMessageBoxUserMessages messages;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.situation);
        dialog.show();
        // The dialog is activated and events are processed so it counts as the active window
        // before it may be hidden.
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // In the second case the dialog is hidden after being active, and the box must then take
        // the visible main window as its parent.
        dialog.setVisible(c.dialogShown);
        const QWidget *parent = nullptr;
        AnswerNextBox([&parent](QMessageBox &box) {
            parent = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        });
        messages.Show(TMessageKind::Information, QStringLiteral("Project Saved!"));
        EXPECT_EQ(parent, c.parent);
    }
}
} // namespace
