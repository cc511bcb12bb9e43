// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tile server on 127.0.0.1 for tests of the map, on a thread of its own so
// that it answers while the test waits for a process. Every tile is one
// colour that tells its z/x/y (ColourOf); every request is recorded with its
// headers; errors, delays and validators are set on demand.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <mutex>

namespace pinwright::testing {

class TileTestServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    TileTestServer() {
        // The server's thread runs an event loop, which needs an application
        // object; a test that draws makes its QGuiApplication before.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "tile_test_server";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
        thread_.start();
        server_ = new QTcpServer;
        server_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            server_,
            [this] {
                server_->listen(QHostAddress::LocalHost, 0);
                QObject::connect(server_, &QTcpServer::newConnection, server_,
                                 [this] { acceptConnections(); });
            },
            Qt::BlockingQueuedConnection);
    }

    ~TileTestServer() {
        QMetaObject::invokeMethod(
            server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    TileTestServer(const TileTestServer&) = delete;
    TileTestServer& operator=(const TileTestServer&) = delete;

    quint16 port() const { return server_->serverPort(); }

    // A layer address on this server; `extension` decides the image format.
    QString urlTemplate(const QString& prefix = QStringLiteral("t"),
                        const QString& extension = QStringLiteral("png")) const {
        return QStringLiteral("http://127.0.0.1:%1/%2/{z}/{x}/{y}.%3")
            .arg(port())
            .arg(prefix, extension);
    }

    // The colour of the tile z/x/y: every channel from 30 to 210, so that no
    // tile is the grey of a missing one nor white.
    static QColor ColourOf(int z, int x, int y) {
        return QColor(30 + (x % 7) * 30, 30 + (y % 7) * 30, 30 + (z % 7) * 30);
    }
    static QByteArray EtagOf(const QByteArray& path) { return '"' + path.toHex().right(16) + '"'; }

    QList<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    QList<QByteArray> requestedPaths() const {
        QList<QByteArray> paths;
        for (const Request& request : requests())
            paths << request.path;
        return paths;
    }
    void clearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    // The status of every answer from now on (200 sends the tile).
    void setStatus(int status) {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    // Waits this long before answering.
    void setDelayMs(int delay) {
        std::lock_guard lock(mutex_);
        delayMs_ = delay;
    }
    // The Cache-Control header of tiles (empty: none).
    void setCacheControl(const QByteArray& value) {
        std::lock_guard lock(mutex_);
        cacheControl_ = value;
    }
    // Answers 304 when the request's If-None-Match is the tile's ETag.
    void setNotModifiedForEtags(bool on) {
        std::lock_guard lock(mutex_);
        notModified_ = on;
    }
    // The most requests that were under way at the same time.
    int mostConcurrent() const {
        std::lock_guard lock(mutex_);
        return mostConcurrent_;
    }

private:
    void acceptConnections() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end);
                buffer->remove(0, end + 4);
                answer(socket, parse(head));
            });
        }
    }

    static Request parse(const QByteArray& head) {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        return request;
    }

    void answer(QTcpSocket* socket, const Request& request) {
        int status, delay;
        QByteArray cacheControl;
        bool notModified;
        {
            std::lock_guard lock(mutex_);
            requests_.append(request);
            status = status_;
            delay = delayMs_;
            cacheControl = cacheControl_;
            notModified = notModified_;
            mostConcurrent_ = std::max(mostConcurrent_, ++concurrent_);
        }
        const QByteArray etag = EtagOf(request.path);
        if (status == 200 && notModified && request.header("If-None-Match") == etag)
            status = 304;
        QByteArray response;
        if (status == 200) {
            const QByteArray body = tileBytes(request.path);
            response = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
            if (!cacheControl.isEmpty())
                response += "Cache-Control: " + cacheControl + "\r\n";
            response += "ETag: " + etag + "\r\nLast-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\n";
            response += "Content-Length: " + QByteArray::number(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
        } else if (status == 304) {
            response = "HTTP/1.1 304 Not Modified\r\n";
            if (!cacheControl.isEmpty())
                response += "Cache-Control: " + cacheControl + "\r\n";
            response += "ETag: " + etag + "\r\nConnection: close\r\n\r\n";
        } else {
            response = "HTTP/1.1 " + QByteArray::number(status) +
                       " Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\nerror";
        }
        QTimer::singleShot(delay, socket, [this, socket, response] {
            socket->write(response);
            socket->disconnectFromHost();
            std::lock_guard lock(mutex_);
            --concurrent_;
        });
    }

    // The tile of a path ".../z/x/y.ext", or an image of one colour that
    // tells nothing when the path has no numbers.
    static QByteArray tileBytes(const QByteArray& path) {
        const QList<QByteArray> parts = path.split('/');
        const int n = int(parts.size());
        const int z = parts.value(n - 3).toInt();
        const int x = parts.value(n - 2).toInt();
        const int y = parts.value(n - 1).split('.').value(0).toInt();
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(ColourOf(z, x, y));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QThread thread_;
    QTcpServer* server_ = nullptr;
    mutable std::mutex mutex_;
    QList<Request> requests_;
    int status_ = 200;
    int delayMs_ = 0;
    QByteArray cacheControl_ = "max-age=86400";
    bool notModified_ = false;
    int concurrent_ = 0;
    int mostConcurrent_ = 0;
};

} // namespace pinwright::testing
