/*
 * Tests TMailHandOff in two parts: the names and error texts of the numeric mail result codes,
 * and, off Windows, how SendMail hands a report to xdg-email. The fixture puts a temporary
 * directory first on PATH and writes into it a shell script named xdg-email. That script records
 * its arguments and exits with a status the test picks. Each test can then read back exactly what
 * SendMail passed, the code it returned and the message it showed through the scripted user
 * messages.
 */
#include "reports/model/MailHandOff.h"

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MailResultTest, NamesOfTheResultCodes)
{
    const struct
    {
        int code;
        const char *name;
    } cases[] = {
        {0, "SUCCESS"},
        {1, "USER_ABORT"},
        {2, "EMAIL FAILURE"},
        {3, "LOGON FAILURE"},
        {6, "ACCESS DENIED"},
        {7, "UNKNOWN"},
        {8, "TOO MANY SESSIONS"},
        {15, "NO MESSAGES / BAD RECIPIENT"},
        {16, "NO MESSAGES / BAD RECIPIENT"},
        {17, "INVALID MESSAGE"},
        {26, "NO SUPPORTED"},
        {27, "UNKNOWN"},
        {-1, "UNKNOWN"},
    };
    // Codes 15 and 16 share one name, and codes without an entry of their own, such as 27 and -1,
    // map to UNKNOWN like code 7.
    for (const auto &c : cases)
        EXPECT_EQ(MailResultName(c.code), QLatin1StringView(c.name)) << c.code;
    // MailErrorText puts the code's name in brackets after a fixed sentence, so 17 ends in
    // [INVALID MESSAGE].
    EXPECT_EQ(MailErrorText(17),
              QStringLiteral("Error detected while sending mail [INVALID MESSAGE]"));
}

#ifndef Q_OS_WIN

// A stand-in xdg-email first on the PATH: it records its arguments, each ended by a NUL
// (a message body may hold line breaks), and exits with the status a test chooses.
class XdgEmailTest : public ::testing::Test
{
protected:
    // PATH is saved before it is changed so that the destructor can restore it for the tests that
    // follow; the attachment file is written here so it exists whenever SendMail runs.
    XdgEmailTest()
    {
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);
        QFile file(attachment);
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4\n");
    }
    ~XdgEmailTest() override { qputenv("PATH", savedPath_); }

    // `status` -1: the stand-in kills itself.
    void InstallStandIn(int status)
    {
        // A negative status makes the script kill its own shell with kill -9, so SendMail sees an
        // abnormal end rather than any exit code.
        const QString exit =
            status < 0 ? QStringLiteral("kill -9 $$") : QStringLiteral("exit %1").arg(status);
        QFile script(bin_.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script writes each argument followed by a NUL into the record file named by %1
        // inside single quotes, then runs the exit line given as %2.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done "
                                    "> '%1'\n%2\n")
                         .arg(RecordFile(), exit)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old record is removed, so Recorded stays empty unless this script really ran.
        QFile::remove(RecordFile());
    }

    QString RecordFile() const { return bin_.filePath(QStringLiteral("arguments")); }

    // The arguments the stand-in was started with; empty when it never ran.
    QStringList Recorded() const
    {
        QFile file(RecordFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Splitting on NUL leaves an empty entry after the last terminator, which removeLast
        // drops; an empty record splits into one empty entry, which it drops as well, giving an
        // empty list.
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(u'\0'));
        arguments.removeLast();
        return arguments;
    }

    int Send(const QString &subject, const QString &body, const QString &address)
    {
        return handOff.SendMail(subject, body, attachment, address);
    }

    QTemporaryDir bin_;
    QTemporaryDir files_;
    QByteArray savedPath_;
    // attachment is initialised from files_, which is declared before it and so already exists
    // when its path is taken; reordering these members would break that.
    const QString attachment = files_.filePath(QStringLiteral("Plant A.pdf"));
    TScriptedUserMessages messages;
    // scope is built from messages and declared after it, so it is destroyed before the messages
    // it was given.
    TUserMessagesScope scope{messages};
    TMailHandOff handOff;
};

TEST_F(XdgEmailTest, ExitStatusGivesTheResultAndWhatTheUserIsTold)
{
    const QString unavailable = MailUnavailableText(attachment);
    // The exit status decides both the result and the message. Status 0 gives 0 and no message,
    // and 3 gives 1 with the information text naming the attachment. The other listed statuses
    // give error results, while 6 and a killed script both give 7, UNKNOWN.
    const struct
    {
        int status;
        int result;
        TMessageKind kind;
        QString message;
    } cases[] = {
        {0, 0, TMessageKind::Information, {}},
        {1, 17, TMessageKind::Error,
         QStringLiteral("Error detected while sending mail [INVALID MESSAGE]")},
        {2, 11, TMessageKind::Error,
         QStringLiteral("Error detected while sending mail [ATTACHMENT NOT FOUND]")},
        {3, 1, TMessageKind::Information, unavailable},
        {4, 2, TMessageKind::Error,
         QStringLiteral("Error detected while sending mail [EMAIL FAILURE]")},
        {5, 12, TMessageKind::Error,
         QStringLiteral("Error detected while sending mail [ATTACHMENT OPEN FAILURE]")},
        {6, 7, TMessageKind::Error, QStringLiteral("Error detected while sending mail [UNKNOWN]")},
        {-1, 7, TMessageKind::Error, QStringLiteral("Error detected while sending mail [UNKNOWN]")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        InstallStandIn(c.status);
        // Messages are cleared for each case so that Shown holds only what this send produced.
        messages.Clear();
        EXPECT_EQ(
            Send(QStringLiteral("Energy Savings Report"), QString(), QStringLiteral("a@b.example")),
            c.result);
        // The script writes its record before exiting, so even the killed case must leave
        // arguments behind.
        EXPECT_FALSE(Recorded().isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown().front().kind, c.kind);
        EXPECT_EQ(messages.Shown().front().text, c.message);
    }
    // Where the report lies, so that the user can attach it by hand.
    EXPECT_TRUE(
        unavailable.startsWith(QStringLiteral("E-Mail function [MAPI] is not available.\n")));
    EXPECT_TRUE(unavailable.contains(attachment));
}

TEST_F(XdgEmailTest, TextsArriveLiterallyAndTheRecipientCannotBecomeAnOption)
{
    InstallStandIn(0);
    const QString marker = files_.filePath(QStringLiteral("touched"));
    const QString subject =
        QStringLiteral("Report $(touch %1) `touch %1` \"quoted\" 'single'").arg(marker);
    const QString body = QStringLiteral("Dear customer,\nplease find; the report & more | here.");
    // Subject and body reach the program as separate arguments, with no shell parsing them, so
    // neither substitution runs and the marker file never appears. The recipient becomes a mailto:
    // URI with its reserved characters percent-encoded, so it can never start with a dash.
    EXPECT_EQ(Send(subject, body, QStringLiteral("--attach=/etc/passwd")), 0);
    EXPECT_EQ(Recorded(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                           QStringLiteral("--body"), body, QStringLiteral("--attach"), attachment,
                           QStringLiteral("mailto:--attach%3D%2Fetc%2Fpasswd")}));
    EXPECT_FALSE(QFileInfo::exists(marker));

    // Fields of a mailto: URI stay inside the address.
    EXPECT_EQ(Send(subject, body, QStringLiteral("x@y.example?attach=/etc/passwd&cc=z@y.example")),
              0);
    // The ?, =, / and & are encoded while the @ signs stay, so the query text remains part of the
    // address instead of becoming mailto fields.
    EXPECT_EQ(Recorded().last(),
              QStringLiteral("mailto:x@y.example%3Fattach%3D%2Fetc%2Fpasswd%26cc%3Dz@y.example"));
}

TEST_F(XdgEmailTest, EmptyValuesAreLeftOut)
{
    InstallStandIn(0);
    // xdg-email refuses an empty subject or body; no recipient lets the mail program ask.
    EXPECT_EQ(handOff.SendMail(QString(), QString(), attachment, QString()), 0);
    // With every value empty only --utf8 and the --attach pair remain; the second call has no
    // attachment, so the --attach pair goes as well.
    EXPECT_EQ(Recorded(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--attach"), attachment}));
    EXPECT_EQ(handOff.SendMail(QStringLiteral("S"), QStringLiteral("B"), QString(), QString()), 0);
    EXPECT_EQ(Recorded(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("S"), QStringLiteral("--body"), QStringLiteral("B")}));
}

TEST_F(XdgEmailTest, WithoutXdgEmailTheUserIsToldWhereTheReportIs)
{
    // PATH now names only a directory without xdg-email, so the program cannot start; SendMail
    // returns 1 and shows the same text as exit status 3.
    qputenv("PATH", QFile::encodeName(files_.path()));
    EXPECT_EQ(Send(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("a@b.example")), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Information);
    EXPECT_EQ(messages.Shown().front().text, MailUnavailableText(attachment));
}

#endif

} // namespace
