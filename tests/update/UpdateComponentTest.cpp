/*
 * Drives the update component against loopback servers. It checks version comparison, when
 * messages and questions appear, that only one check runs at a time, how the proxy and the server
 * password are used, and how credential prompting ends. Each test arranges the server's answers
 * and runs Check silently or interactively. It then inspects what the server received, what the
 * scripted message sink showed and what the scripted prompt was asked.
 */
#include "common/TestEnvironment.h"
#include "update/UpdateCheckFixture.h"
#include "update/UpdateTexts.h"

#include <QFile>
#include <QSignalSpy>
#include <functional>

namespace {

using UpdateCheck = UpdateCheckFixture;

const QString DescriptionPath = QStringLiteral("/wattmere/update.json");

TEST_F(UpdateCheck, SilentCheckComparesTheServersVersionByNumber)
{
    // Version parts are compared as numbers. By the same-version test the running version is
    // 2.11.00, so 2.9.99 is older even though "9" sorts after "1" as text. 2.11 equals the running
    // version, and 3 is newer.
    const struct
    {
        const char *version;
        bool available;
    } cases[] = {
        {"2.12.00", true},  {"3", true},     {"2.11.01", true},
        {"2.11.00", false}, {"2.11", false}, {"2.9.99", false},
    };
    UseServer(DescriptionPath);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        server.Serve(
            DescriptionPath.toLatin1(),
            Description(QString::fromLatin1(c.version), QStringLiteral("setup.exe"), "installer"));
        EXPECT_EQ(Check(true), c.available);
    }
    // Silent checks show nothing whatever the result, and each of the six checks made exactly one
    // request.
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(UpdateCheck, InteractiveCheckWithTheSameVersionSaysSo)
{
    UseServer(DescriptionPath);
    server.Serve(DescriptionPath.toLatin1(),
                 Description(QStringLiteral("2.11.00"), QStringLiteral("s.exe"), "x"));
    EXPECT_EQ(Check(false), false);
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral(
                  "A newer version was not found. You are using the most recent version of "
                  "this program.")});
}

TEST_F(UpdateCheck, InteractiveCheckAsksBeforeUpgradingAndShowsTheReleaseNotes)
{
    UseServer(DescriptionPath);
    server.Serve(DescriptionPath.toLatin1(),
                 Description(QStringLiteral("2.12.00"), QStringLiteral("s.exe"), "x",
                             QStringLiteral("Charts print in colour.")));
    // Answering No declines the upgrade. The result is still true, because an update was found.
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_EQ(Check(false), true);
    ASSERT_EQ(messages.Shown().size(), 1u);
    const auto &question = messages.Shown().front();
    EXPECT_EQ(question.kind, TMessageKind::Confirmation);
    EXPECT_EQ(question.buttons, TMessageButtons::YesNo);
    EXPECT_TRUE(question.text.contains(QStringLiteral("2.12.00")));
    EXPECT_TRUE(question.text.contains(QStringLiteral("Charts print in colour.")));
    EXPECT_EQ(server.Requests().size(), 1); // declined: nothing downloaded
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheck, ProblemsAreShownOnlyWhenTheUserAsked)
{
    // Each case is arranged on top of the one before. "description missing" relies on this: the
    // server still serves the description at DescriptionPath, but the component now asks for
    // /elsewhere.json and gets 404.
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"malformed description",
         [this] {
             UseServer(DescriptionPath);
             server.Serve(DescriptionPath.toLatin1(), "{\"version\": \"2.12\", \"url\": ");
         },
         UpdateText::InvalidDescription},
        {"description missing", [this] { UseServer(QStringLiteral("/elsewhere.json")); },
         UpdateText::FileLost},
        {"server unreachable",
         [this] {
             component.SetServer(
                 {QStringLiteral("http://127.0.0.1:%1/u.json").arg(TTestHttpServer::ClosedPort()),
                  {},
                  {}});
         },
         UpdateText::ConnectionLost(QString())},
        {"no server configured", [this] { component.SetServer({}); },
         UpdateText::NoServerConfigured},
        {"not a web address",
         [this] {
             component.SetServer({QStringLiteral("file:///etc/passwd"), {}, {}});
         },
         UpdateText::InvalidServerAddress},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Clearing after arranging means the silent check below is judged on its own.
        messages.Clear();
        EXPECT_EQ(Check(true), false);
        EXPECT_TRUE(messages.Shown().empty());

        // Asked for interactively, the same problem gives exactly one message. The expected text
        // is only a prefix of it.
        EXPECT_EQ(Check(false), false);
        ASSERT_EQ(messages.Shown().size(), 1u);
        // The connection message goes on with what failed.
        EXPECT_TRUE(messages.Shown().front().text.startsWith(c.message))
            << messages.Shown().front().text.toStdString();
    }
}

TEST_F(UpdateCheck, OneCheckAtATime)
{
    UseServer(DescriptionPath);
    server.Serve(DescriptionPath.toLatin1(),
                 Description(QStringLiteral("2.12.00"), QStringLiteral("s.exe"), "x"));
    QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
    // The silent check is still running after CheckForUpdate returns, so Busy() holds. A second
    // request, even an interactive one, is refused and adds no CheckFinished.
    ASSERT_TRUE(component.CheckForUpdate(true));
    EXPECT_TRUE(component.Busy());
    EXPECT_FALSE(component.CheckForUpdate(false));
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_FALSE(component.Busy());
    EXPECT_EQ(finished.size(), 1);
}

// The proxy of the proxy window must carry the request, with its credentials.
TEST_F(UpdateCheck, TransferGoesThroughTheConfiguredProxy)
{
    TTestHttpServer proxy;
    // The proxy answers 407 with a Basic challenge until a request carries this value: base64 of
    // user and password joined by a colon.
    const QByteArray expected = "Basic " + QByteArray("proxyuser:proxy secret").toBase64();
    const QByteArray description =
        Description(QStringLiteral("2.12.00"), QStringLiteral("s.exe"), "x");
    proxy.SetHandler([&](const TReceivedRequest &request) {
        if (request.Headers.value("proxy-authorization") != expected)
            return TTestResponse{407,
                                 "Proxy Authentication Required",
                                 {{"Proxy-Authenticate", "Basic realm=\"office\""}},
                                 {}};
        return TTestResponse{200, "OK", {}, description};
    });
    component.SetProxy({true, QStringLiteral("127.0.0.1"), proxy.Port(),
                        QStringLiteral("proxyuser"), QStringLiteral("proxy secret")});
    // The .invalid host cannot be resolved, so the description can only arrive through the proxy.
    // The proxy sees the absolute address as the request target.
    component.SetServer(
        {QStringLiteral("http://updates.wattmere.invalid/wattmere/update.json"), {}, {}});

    EXPECT_EQ(Check(true), true);
    ASSERT_FALSE(proxy.Requests().isEmpty());
    EXPECT_EQ(proxy.Requests().last().Target,
              QByteArray("http://updates.wattmere.invalid/wattmere/update.json"));
    EXPECT_EQ(proxy.Requests().last().Headers.value("proxy-authorization"), expected);
    // The configured proxy credentials are used without asking the user.
    EXPECT_TRUE(prompt.Questions.isEmpty());
}

TEST_F(UpdateCheck, WithoutUseProxyTheProxyIsNotUsed)
{
    TTestHttpServer proxy;
    component.SetProxy({false, QStringLiteral("127.0.0.1"), proxy.Port(), QStringLiteral("u"),
                        QStringLiteral("p")});
    // With UseProxy false, the component keeps default settings, not the typed address and
    // credentials.
    EXPECT_EQ(component.Proxy(), TProxySettings{});
    UseServer(DescriptionPath);
    server.Serve(DescriptionPath.toLatin1(),
                 Description(QStringLiteral("2.12.00"), QStringLiteral("s.exe"), "x"));
    EXPECT_EQ(Check(true), true);
    // The check goes straight to the server.
    EXPECT_TRUE(proxy.Requests().isEmpty());
    EXPECT_EQ(server.Requests().size(), 1);
}

class UpdateServerPassword : public UpdateCheck
{
protected:
    UpdateServerPassword()
    {
        const QByteArray description =
            Description(QStringLiteral("2.12.00"), QStringLiteral("s.exe"), "x");
        // After this replacement, every path answers 401 with realm "updates" unless the
        // Authorization header carries maker:open sesame.
        server.SetHandler([description](const TReceivedRequest &request) {
            if (request.Headers.value("authorization") !=
                "Basic " + QByteArray("maker:open sesame").toBase64())
                return TTestResponse{
                    401, "Unauthorized", {{"WWW-Authenticate", "Basic realm=\"updates\""}}, {}};
            return TTestResponse{200, "OK", {}, description};
        });
    }
};

TEST_F(UpdateServerPassword, ConfiguredCredentialsAnswerTheServer)
{
    component.SetServer({server.Url(DescriptionPath).toString(), QStringLiteral("maker"),
                         QStringLiteral("open sesame")});
    EXPECT_EQ(Check(true), true);
    EXPECT_TRUE(prompt.Questions.isEmpty());
}

TEST_F(UpdateServerPassword, SilentCheckNeverAsks)
{
    component.SetServer(
        {server.Url(DescriptionPath).toString(), QStringLiteral("maker"), QStringLiteral("wrong")});
    // A correct answer is queued, yet the silent check with the wrong configured password fails.
    // It neither consults the prompt nor shows a message.
    prompt.Answers = {{QStringLiteral("maker"), QStringLiteral("open sesame")}};
    EXPECT_EQ(Check(true), false);
    EXPECT_TRUE(prompt.Questions.isEmpty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateServerPassword, InteractiveCheckAsksTheUserUntilAccepted)
{
    UseServer(DescriptionPath);
    // The first answer draws another 401, so the user is asked again, and the second answer is
    // accepted. The question names the server's host and the realm from its challenge.
    prompt.Answers = {{QStringLiteral("maker"), QStringLiteral("typo")},
                      {QStringLiteral("maker"), QStringLiteral("open sesame")}};
    // No declines the upgrade that is offered once the description has been read.
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_EQ(Check(false), true);
    ASSERT_EQ(prompt.Questions.size(), 2);
    EXPECT_EQ(prompt.Questions[0].Target, TCredentialTarget::UpdateServer);
    EXPECT_EQ(prompt.Questions[0].Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(prompt.Questions[0].Realm, QStringLiteral("updates"));
}

TEST_F(UpdateServerPassword, DecliningThePasswordQuestionEndsQuietly)
{
    UseServer(DescriptionPath);
    // No answers are queued, so the single question gets none. The check ends false and shows
    // nothing.
    EXPECT_EQ(Check(false), false);
    EXPECT_EQ(prompt.Questions.size(), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UpdateServerPassword, RefusedAfterThreeTries)
{
    UseServer(DescriptionPath);
    // Five wrong answers are ready, but asking stops after the third rejection. The check then
    // ends with only the access-refused message.
    for (int i = 0; i < 5; ++i)
        prompt.Answers.append({QStringLiteral("maker"), QStringLiteral("wrong %1").arg(i)});
    EXPECT_EQ(Check(false), false);
    EXPECT_EQ(prompt.Questions.size(), 3);
    EXPECT_EQ(messages.ShownTexts(), QStringList{UpdateText::AccessRefused});
}

} // namespace
