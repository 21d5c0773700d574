#pragma once

#include <QString>
#include <functional>

// How a keyring request ended.
enum class TSecretStatus
{
    Ok,
    NotFound,    // the keyring answered but holds no such entry
    Unavailable, // no keyring answered, it refused, or it did not answer in time
};

// Passwords of the program in the system keyring. Requests finish asynchronously; each
// callback runs exactly once on the thread that made the request, unless the store is
// destroyed first.
class ISecretStore
{
public:
    using TReadDone = std::function<void(TSecretStatus status, const QString &secret)>;
    using TWriteDone = std::function<void(TSecretStatus status)>;

    virtual ~ISecretStore() = default;

    virtual void Read(const QString &key, TReadDone done) = 0;
    // An empty secret removes the entry.
    virtual void Write(const QString &key, const QString &secret, TWriteDone done) = 0;
};

// Keyring entries of the program, under the service name KeyringService.
namespace SecretKey {
inline const QString KeyringService = QStringLiteral("Wattmere");
inline const QString ProxyPassword = QStringLiteral("PROXY/PW");
inline const QString UpdateServerPassword = QStringLiteral("UPDATE/PW");
} // namespace SecretKey
