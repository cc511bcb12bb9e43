// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/window/editor_channel.h"

#include <QLockFile>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pinwright {

// The command line one start hands to the editor already running: files made
// absolute against the start's own working folder (the running editor has
// another), geo: addresses and file: URLs as they are.
QByteArray HandOverMessage(const QStringList& arguments, const QString& workingFolder);
// The arguments of a handed-over message; nothing for a message of another kind.
std::optional<QStringList> ReadHandOverMessage(const QByteArray& message);

enum class EditorStart {
    First,      // this start holds the folder and is its editor
    HandedOver, // another editor holds the folder and took the command line
    Unreachable // another editor holds the folder but did not answer
};

// One editor a program folder. The first start takes the folder's lock and
// listens for later starts; a later start hands its command line over and
// ends. A lock left by an editor that is gone is taken over.
class SingleEditor {
public:
    using Receiver = std::function<void(const QStringList& arguments)>;

    SingleEditor(const QString& programFolder, EditorChannel& channel);

    // Decides this start's part. A later start tries the running editor a
    // few times, as it may still be starting.
    EditorStart claim(const QStringList& arguments, const QString& workingFolder,
                      int sendAttempts = 5);

    // Where the command lines of later starts go. Those that came before a
    // receiver was set are delivered to it now, in their order.
    void setReceiver(Receiver receiver);

private:
    void deliver(const QByteArray& message);

    QString programFolder_;
    EditorChannel& channel_;
    std::unique_ptr<QLockFile> lock_;
    Receiver receiver_;
    std::vector<QStringList> waiting_;
};

// Said when the editor holding the folder does not take a later start's
// command line.
QString EditorNotAnsweringText(const QString& programFolder);

} // namespace pinwright
