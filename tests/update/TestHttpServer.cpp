/*
 * Runs a loopback HTTP/1.1 server for tests. Each accepted socket collects bytes until the end of
 * the headers, then the request line and headers are parsed and the request is recorded. The
 * current handler supplies the response, which is written with a Content-Length and Connection:
 * close. The body goes out at once and the socket closes, or, with ChunkBytes set, it goes out in
 * timed pieces through SendInChunks. SetHandler and Serve can replace the handler at any time; the
 * latest one answers the next request.
 */
#include "update/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

TTestHttpServer::TTestHttpServer()
{
    // Port 0 lets the system pick a free port, which Port() and Url() then report.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &TTestHttpServer::OnConnection);
    // Until another handler is set, every request gets 404.
    handler_ = [](const TReceivedRequest &) { return TTestResponse{404, "Not Found", {}, {}}; };
}

QUrl TTestHttpServer::Url(const QString &path) const
{
    // The path is appended as is, so it must begin with a slash.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path));
}

void TTestHttpServer::Serve(const QByteArray &target, const QByteArray &body)
{
    // Target is compared byte for byte, so a query string or a proxy's absolute target does not
    // match.
    handler_ = [target, body](const TReceivedRequest &request) {
        if (request.Target == target)
            return TTestResponse{200, "OK", {}, body};
        return TTestResponse{404, "Not Found", {}, {}};
    };
}

quint16 TTestHttpServer::ClosedPort()
{
    // Binding port 0 and closing again yields a port that was free a moment ago and has no
    // listener now.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TTestHttpServer::SendInChunks(QTcpSocket *socket, const QByteArray &body, int chunkBytes,
                                   int intervalMs)
{
    // The timer is a child of the socket, so it is deleted together with the socket after the
    // disconnect.
    auto *timer = new QTimer(socket);
    // The count sits in a shared pointer so that the copied lambda can update it across ticks. For
    // example, a 10-byte body in 4-byte chunks writes 4, 4 and 2 bytes. After the third tick the
    // count is 12, which is at least 10, so the timer stops and the socket closes.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, chunkBytes, sent] {
        socket->write(body.mid(*sent, chunkBytes));
        *sent += chunkBytes;
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(intervalMs);
}

void TTestHttpServer::OnConnection()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A request may arrive over several readyRead calls, so its bytes accumulate in a buffer
        // kept for each socket.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Splitting on newlines leaves a carriage return on each line, which trimmed() removes
            // below. Only the header block is parsed; any request body is ignored.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            TReceivedRequest request;
            // A first line of "GET /u.json HTTP/1.1" gives Method GET and Target /u.json.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.Method = first.value(0);
            request.Target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // A line without a colon, or starting with one, is skipped. A repeated header name
                // keeps its last value.
                if (colon > 0)
                    request.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            // The request is recorded before the handler runs.
            requests_.append(request);

            const TTestResponse response = handler_(request);
            QByteArray answer =
                "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + response.Reason + "\r\n";
            for (const auto &[name, value] : response.Headers)
                answer += name + ": " + value + "\r\n";
            answer += "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n";
            answer += "Connection: close\r\n\r\n";
            if (response.ChunkBytes <= 0) {
                socket->write(answer + response.Body);
                // disconnectFromHost waits until the pending written data has gone out before
                // closing.
                socket->disconnectFromHost();
                return;
            }
            socket->write(answer);
            SendInChunks(socket, response.Body, response.ChunkBytes, response.ChunkIntervalMs);
        });
    }
}
