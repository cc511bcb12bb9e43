// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/local_socket_channel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace pinwright {

namespace {

constexpr int kConnectWaitMs = 1000;
constexpr int kWriteWaitMs = 3000;
// A command line is a few file names; anything larger is not a start's.
constexpr qint64 kLargestMessage = 1 << 20;

} // namespace

LocalSocketChannel::LocalSocketChannel(QObject* parent) : QObject(parent) {}

bool LocalSocketChannel::listen(const QString& name,
                                const std::function<void(const QByteArray&)>& received) {
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the folder's lock: a socket left under the name is an
    // ended editor's.
    QLocalServer::removeServer(name);
    QObject::connect(server_, &QLocalServer::newConnection, server_, [this, received] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // The message is whole when the sender disconnects.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
                buffer->append(socket->readAll());
                if (buffer->size() > kLargestMessage)
                    socket->abort();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             [socket, buffer, received] {
                                 buffer->append(socket->readAll());
                                 socket->deleteLater();
                                 if (buffer->size() <= kLargestMessage)
                                     received(*buffer);
                             });
        }
    });
    return server_->listen(name);
}

bool LocalSocketChannel::send(const QString& name, const QByteArray& message) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteWaitMs))
            return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteWaitMs);
    return true;
}

} // namespace pinwright
