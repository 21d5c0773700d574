#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>

class QTcpSocket;
#include <QUrl>
#include <functional>

// One request as the server received it.
struct TReceivedRequest
{
    QByteArray Method;
    // As sent: "/path" to a server, "http://host/path" to a proxy.
    QByteArray Target;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> Headers;
};

struct TTestResponse
{
    int Status = 200;
    QByteArray Reason = "OK";
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    // With a chunk size, the body goes out in pieces of that size, one every
    // `ChunkIntervalMs`, as over a slow line; otherwise all at once.
    int ChunkBytes = 0;
    int ChunkIntervalMs = 0;
};

// A small HTTP/1.1 server on 127.0.0.1 for tests: answers every request with what the
// handler returns and closes the connection.
class TTestHttpServer final : public QObject
{
public:
    using THandler = std::function<TTestResponse(const TReceivedRequest &)>;

    TTestHttpServer();

    quint16 Port() const { return server_.serverPort(); }
    QUrl Url(const QString &path) const;
    void SetHandler(THandler handler) { handler_ = std::move(handler); }
    // Answers `target` with `body` (200) and everything else with 404.
    void Serve(const QByteArray &target, const QByteArray &body);
    const QList<TReceivedRequest> &Requests() const { return requests_; }

    // A loopback port where nothing listens.
    static quint16 ClosedPort();

private:
    void OnConnection();
    void SendInChunks(QTcpSocket *socket, const QByteArray &body, int chunkBytes, int intervalMs);

    QTcpServer server_;
    THandler handler_;
    QList<TReceivedRequest> requests_;
};
