// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace pinwright {

// The way later starts reach the running editor of a program folder: one
// message a start, to a name every start of the folder derives alike.
class EditorChannel {
public:
    virtual ~EditorChannel() = default;
    // Takes the messages sent to the name from now on. False when the name
    // cannot be taken.
    virtual bool listen(const QString& name,
                        const std::function<void(const QByteArray&)>& received) = 0;
    // Hands one message to whoever listens under the name. False when nobody
    // took it.
    virtual bool send(const QString& name, const QByteArray& message) = 0;
};

} // namespace pinwright
