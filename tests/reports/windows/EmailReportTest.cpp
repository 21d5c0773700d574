/*
 * Drives the e-mail report window through its buttons with a recording mail hand-off.
 * TRecordingMail keeps each hand-off's arguments, the attachment bytes on disk at that moment and
 * the status text then shown, and answers with a set result. The fixture opens the window with a
 * recipient, subject, report name and attachment writer. Its Writer records the file's existence,
 * the status and the create button's state while writing. The tests cover the controls, a
 * successful send, a cancelled one, each failing writer and closing without sending.
 */
#include "reports/windows/EmailReport.h"

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "project/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Records what the window hands to the mail program, and the window's state meanwhile.
class TRecordingMail final : public IMailHandOff
{
public:
    struct TCall
    {
        QString subject;
        QString body;
        QString attachment;
        QString address;
        QByteArray attached;
        QString status;
    };

    // Reads the attachment at the moment of hand-off, just after the window wrote it; if the file
    // cannot be opened, the recorded bytes stay empty.
    int SendMail(const QString &subject, const QString &body, const QString &attachment,
                 const QString &address) override
    {
        QFile file(attachment);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        calls.push_back({subject, body, attachment, address, bytes, statusLabel->text()});
        return result;
    }

    // Set by the fixture; SendMail reads it on every call.
    QLabel *statusLabel = nullptr;
    std::vector<TCall> calls;
    // What SendMail returns; 0 unless a test sets it, as the cancel test does with 1.
    int result = 0;
};

class EmailReportTest : public ::testing::Test
{
protected:
    EmailReportTest()
    {
        window.SetMailHandOff(&mail);
        mail.statusLabel = Control<QLabel>("MAILSTAT");
    }
    // Removes the expected attachment so no report is left in the temp folder for the next test.
    ~EmailReportTest() override { QFile::remove(attachment); }

    // Finds a child by object name; a missing one records a failure and comes back null.
    template <typename T> T *Control(const char *name)
    {
        T *control = window.findChild<T *>(QLatin1StringView(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Status() { return Control<QLabel>("MAILSTAT")->text(); }

    // Opens the window as the e-mail action does, without a modal loop.
    void Open(const QString &recipient, TEmailReport::TWriteAttachment write)
    {
        window.Prepare(recipient, QStringLiteral("Energy Savings Report"),
                       QStringLiteral("Plant A"), std::move(write));
        window.show();
        // Waits until the window is exposed so the simulated clicks reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Writes a small PDF and remembers what the window showed while it ran.
    TEmailReport::TWriteAttachment Writer()
    {
        return [this](const QString &path, QString *) {
            // Taken before writing: false shows the window removed the older report first.
            existedBeforeWrite = QFileInfo::exists(path);
            statusWhileWriting = Status();
            createEnabledWhileWriting = Control<QPushButton>("CreateMail")->isEnabled();
            QFile file(path);
            // Succeeds only when the file opens and all eight bytes of '%PDF-new' are written.
            return file.open(QIODevice::WriteOnly) && file.write("%PDF-new") == 8;
        };
    }

    void CreateEmail() { QTest::mouseClick(Control<QPushButton>("CreateMail"), Qt::LeftButton); }

    TScriptedUserMessages messages;
    TUserMessagesScope scope{messages};
    TRecordingMail mail;
    TEmailReport window;
    // The path the window is expected to use: the temp folder plus the report name 'Plant A' and
    // '.pdf'.
    const QString attachment = TempFolder() + QStringLiteral("/Plant A.pdf");
    bool existedBeforeWrite = false;
    QString statusWhileWriting;
    bool createEnabledWhileWriting = true;
};

TEST_F(EmailReportTest, ControlsAndTexts)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("E-mail Report"));
    EXPECT_EQ(Control<QPushButton>("CreateMail")->text(), QStringLiteral("Create &E-Mail"));
    EXPECT_EQ(Control<QPushButton>("Go_Back_Button")->text(), QStringLiteral("&Close"));
    Control<QLineEdit>("Addr");
    Control<QLineEdit>("SUBJECT");
    Control<QPlainTextEdit>("Memo1");
    QStringList captions;
    for (const QLabel *label : window.findChildren<QLabel *>())
        captions << label->text();
    for (const char *caption : {"To:", "Subject:", "Message:", "Status:"})
        EXPECT_TRUE(captions.contains(QLatin1StringView(caption))) << caption;
}

TEST_F(EmailReportTest, CreateEmailWritesTheAttachmentAndHandsItOver)
{
    ASSERT_FALSE(TempFolder().isEmpty());
    // An older report of the same name is replaced without a question.
    {
        QFile old(attachment);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    Open(QStringLiteral("buyer@plant.example"), Writer());
    EXPECT_TRUE(Status().isEmpty());
    Control<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Dear buyer,\nthe report."));
    CreateEmail();

    // The old file was gone before the writer ran, the status showed the preparing text and the
    // create button was off meanwhile.
    EXPECT_FALSE(existedBeforeWrite);
    EXPECT_EQ(statusWhileWriting, QStringLiteral("Preparing Attachement..."));
    EXPECT_FALSE(createEnabledWhileWriting);
    ASSERT_EQ(mail.calls.size(), 1u);
    const TRecordingMail::TCall &call = mail.calls.front();
    EXPECT_EQ(call.subject, QStringLiteral("Energy Savings Report"));
    EXPECT_EQ(call.body, QStringLiteral("Dear buyer,\nthe report."));
    EXPECT_EQ(call.attachment, attachment);
    EXPECT_EQ(call.address, QStringLiteral("buyer@plant.example"));
    EXPECT_EQ(call.attached, QByteArray("%PDF-new"));
    EXPECT_EQ(call.status, QStringLiteral("Opening mail program..."));
    // After the hand-off the status reads 'OK', the button is enabled again and the window has
    // closed.
    EXPECT_EQ(Status(), QStringLiteral("OK"));
    EXPECT_TRUE(Control<QPushButton>("CreateMail")->isEnabled());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.Shown().empty());
}

// Whatever the mail program answers, the window's part ends with "OK"; the hand-off has
// told the user about errors itself.
TEST_F(EmailReportTest, UserCancellingInTheMailProgramStillReadsOk)
{
    mail.result = 1;
    Open(QString(), Writer());
    CreateEmail();
    EXPECT_EQ(Status(), QStringLiteral("OK"));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EmailReportTest, FailureShowsTheWarningAndClosesWithoutSending)
{
    const QString warning =
        QStringLiteral("An error occurred during the e-mail / export process..");
    const struct
    {
        const char *name;
        TEmailReport::TWriteAttachment write;
        bool warned;
    } cases[] = {
        {"writer fails",
         [](const QString &, QString *error) {
             *error = QStringLiteral("disk full");
             return false;
         },
         true},
        {"writer writes nothing", [](const QString &, QString *) { return true; }, true},
        {"writer throws",
         [](const QString &, QString *) -> bool { throw std::runtime_error("no memory"); }, true},
        {"user stops the report", [](const QString &, QString *) { return false; }, false},
        {"no writer", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no messages and no file, so 'writer writes nothing' cannot pick up
        // a file from an earlier case.
        messages.Clear();
        QFile::remove(attachment);
        Open(QStringLiteral("buyer@plant.example"), c.write);
        CreateEmail();
        EXPECT_TRUE(mail.calls.empty());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(Control<QPushButton>("CreateMail")->isEnabled());
        // A writer that returns false without setting an error is taken as the user stopping the
        // report, so no warning appears.
        if (!c.warned) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Warning);
        // Only the message's first line is compared; whatever follows the first line break is not
        // checked.
        EXPECT_EQ(messages.Shown().front().text.section(u'\n', 0, 0), warning);
    }
}

TEST_F(EmailReportTest, MessageStaysForTheNextShowAndTheStatusIsCleared)
{
    Open(QStringLiteral("first@plant.example"), Writer());
    QTest::keyClicks(Control<QPlainTextEdit>("Memo1"), QStringLiteral("Regards, Sam"));
    CreateEmail();
    ASSERT_EQ(Status(), QStringLiteral("OK"));

    // An empty "To:" sends without recipient; the mail program asks for one.
    Open(QString(), Writer());
    // Reopening clears the status and takes the new, empty recipient, while the message typed
    // before stays.
    EXPECT_TRUE(Status().isEmpty());
    EXPECT_EQ(Control<QLineEdit>("Addr")->text(), QString());
    EXPECT_EQ(Control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Regards, Sam"));
    CreateEmail();
    ASSERT_EQ(mail.calls.size(), 2u);
    EXPECT_EQ(mail.calls.back().address, QString());
    EXPECT_EQ(mail.calls.back().body, QStringLiteral("Regards, Sam"));
}

TEST_F(EmailReportTest, CloseAndEscapeSendNothing)
{
    bool written = false;
    const auto write = [&written](const QString &, QString *) {
        written = true;
        return false;
    };
    Open(QString(), write);
    QTest::mouseClick(Control<QPushButton>("Go_Back_Button"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    Open(QString(), write);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Neither way ran the writer or reached the mail program.
    EXPECT_FALSE(written);
    EXPECT_TRUE(mail.calls.empty());
}

} // namespace
