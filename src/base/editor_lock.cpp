// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/editor_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace pinwright {

namespace {

// The lock only counts as stale when its process is gone, never by its age:
// an editor may run for days.
constexpr int kNeverStaleByAge = 0;

// Enough of the hash to tell folders apart; short enough for the socket path.
constexpr int kServerNameHashChars = 24;

} // namespace

QString EditorLockPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("pinwright.lock"));
}

QString EditorServerName(const QString& programFolder) {
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QString key =
        canonical.isEmpty() ? QFileInfo(programFolder).absoluteFilePath() : canonical;
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("pinwright-") + QString::fromLatin1(hash.left(kServerNameHashChars));
}

bool EditorHoldsFolder(const QString& programFolder) {
    QLockFile lock(EditorLockPath(programFolder));
    lock.setStaleLockTime(kNeverStaleByAge);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    // A folder that cannot be written cannot hold a lock either.
    return lock.error() == QLockFile::LockFailedError;
}

QString EditorHoldsFolderText(const QString& programFolder) {
    return QStringLiteral("Pinwright のエディタがこのプログラムフォルダを使っています: %1\n"
                          "ページを書き換えるとエディタの変更と重なるため、書き込みません。"
                          "エディタを終了してから、もう一度実行してください。")
        .arg(QDir::toNativeSeparators(programFolder));
}

} // namespace pinwright
