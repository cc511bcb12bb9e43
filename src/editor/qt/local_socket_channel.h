// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/window/editor_channel.h"

#include <QObject>

class QLocalServer;

namespace pinwright {

// The editor channel over a local socket (a Unix domain socket, a named pipe
// on Windows) reachable by the user's own processes only.
class LocalSocketChannel : public QObject, public EditorChannel {
public:
    explicit LocalSocketChannel(QObject* parent = nullptr);

    bool listen(const QString& name,
                const std::function<void(const QByteArray&)>& received) override;
    bool send(const QString& name, const QByteArray& message) override;

private:
    QLocalServer* server_ = nullptr;
};

} // namespace pinwright
