#include "update/KeychainSecretStore.h"

#include "common/TestEnvironment.h"
#include "update/UpdateStoreFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <optional>

namespace {

using KeychainSecretStore = UpdateStoreFixture;

// Whatever this machine has (normally no secret service at all), a request ends within
// the time limit, and a failed write leaves no copy of the secret anywhere in the settings.
TEST_F(KeychainSecretStore, EndsInTimeAndNeverFallsBackToPlainText)
{
    const QString secret = QStringLiteral("keyring-test-7f3a9c");
    TKeychainSecretStore store(QStringLiteral("WattmereTest"), 2000);

    std::optional<TSecretStatus> written;
    QElapsedTimer clock;
    clock.start();
    store.Write(QStringLiteral("TEST/PW"), secret, [&](TSecretStatus status) { written = status; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 10000));
    EXPECT_LT(clock.elapsed(), 10000);

    std::optional<TSecretStatus> read;
    QString value;
    store.Read(QStringLiteral("TEST/PW"), [&](TSecretStatus status, const QString &text) {
        read = status;
        value = text;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, 10000));
    if (*written == TSecretStatus::Ok) {
        EXPECT_EQ(*read, TSecretStatus::Ok);
        EXPECT_EQ(value, secret);
        store.Write(QStringLiteral("TEST/PW"), QString(), [](TSecretStatus) {});
    } else {
        EXPECT_EQ(*read, TSecretStatus::Unavailable);
        EXPECT_TRUE(value.isEmpty());
    }
    EXPECT_FALSE(StoreFileBytes().contains(secret.toUtf8()));
}

} // namespace
