// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/single_editor.h"

#include "base/editor_lock.h"
#include "maplinks/geo_uri.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace pinwright {

namespace {

const QString kArgumentsKey = QStringLiteral("pinwright-arguments");

// The lock only counts as stale when its process is gone, never by its age.
constexpr int kNeverStaleByAge = 0;

bool IsPathArgument(const QString& argument) {
    return argument != QLatin1String("edit") && !IsGeoUri(argument) &&
           !argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

} // namespace

QByteArray HandOverMessage(const QStringList& arguments, const QString& workingFolder) {
    QJsonArray list;
    for (const QString& argument : arguments)
        list.append(IsPathArgument(argument) && QDir::isRelativePath(argument)
                        ? QFileInfo(QDir(workingFolder), argument).absoluteFilePath()
                        : argument);
    return QJsonDocument(QJsonObject{{kArgumentsKey, list}}).toJson(QJsonDocument::Compact);
}

std::optional<QStringList> ReadHandOverMessage(const QByteArray& message) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue value = document.object().value(kArgumentsKey);
    if (!value.isArray())
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        arguments << item.toString();
    }
    return arguments;
}

SingleEditor::SingleEditor(const QString& programFolder, EditorChannel& channel)
    : programFolder_(programFolder), channel_(channel) {}

EditorStart SingleEditor::claim(const QStringList& arguments, const QString& workingFolder,
                                int sendAttempts) {
    auto lock = std::make_unique<QLockFile>(EditorLockPath(programFolder_));
    lock->setStaleLockTime(kNeverStaleByAge);
    // tryLock removes a lock whose process is gone and takes it.
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) {
        // A folder that cannot hold a lock (read-only) still gets its editor:
        // the start-up check says what fails there.
        if (lock->isLocked())
            lock_ = std::move(lock);
        channel_.listen(EditorServerName(programFolder_),
                        [this](const QByteArray& message) { deliver(message); });
        return EditorStart::First;
    }
    const QByteArray message = HandOverMessage(arguments, workingFolder);
    for (int attempt = 0; attempt < sendAttempts; ++attempt)
        if (channel_.send(EditorServerName(programFolder_), message))
            return EditorStart::HandedOver;
    return EditorStart::Unreachable;
}

void SingleEditor::setReceiver(Receiver receiver) {
    receiver_ = std::move(receiver);
    std::vector<QStringList> waiting;
    waiting.swap(waiting_);
    for (const QStringList& arguments : waiting)
        receiver_(arguments);
}

void SingleEditor::deliver(const QByteArray& message) {
    const std::optional<QStringList> arguments = ReadHandOverMessage(message);
    if (!arguments)
        return; // not a start of this program: nothing to do
    if (receiver_)
        receiver_(*arguments);
    else
        waiting_.push_back(*arguments);
}

QString EditorNotAnsweringText(const QString& programFolder) {
    return QStringLiteral(
               "このプログラムフォルダは別の Pinwright が使っていますが、応答がありません: "
               "%1\r\n"
               "開いている Pinwright を終了してから、起動し直してください。")
        .arg(QDir::toNativeSeparators(programFolder));
}

} // namespace pinwright
