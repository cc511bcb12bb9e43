// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/data_seeding.h"

#include "base/file_texts.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <optional>

namespace pinwright {

namespace {

// Relative path (with "/") to the SHA-256 in lower-case hex.
using Manifest = QMap<QString, QByteArray>;

// Gives nothing when the file cannot be opened or read to its end, so a partial hash is never
// compared or recorded.
std::optional<QByteArray> HashOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

// Lines "<hash> <relative path>"; unreadable or malformed lines are skipped,
// so a damaged manifest only makes seeding more careful.
Manifest ReadManifest(const QString& path) {
    Manifest manifest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return manifest;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype blank = line.indexOf(' ');
        // Both parts must be non-empty. The cut is at the first blank, so a path may contain
        // blanks itself: "ab12 my file.txt" gives the hash "ab12" and the path "my file.txt".
        if (blank <= 0 || blank + 1 >= line.size())
            continue;
        manifest.insert(QString::fromUtf8(line.mid(blank + 1)), line.left(blank));
    }
    return manifest;
}

Status WriteManifest(const QString& path, const Manifest& manifest) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(
            CannotWriteBecauseText(QDir::toNativeSeparators(path), file.errorString()));
    // The writes are not checked one by one: QSaveFile remembers a failed write, and commit then
    // fails and leaves the old manifest in place.
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it)
        file.write(it.value() + ' ' + it.key().toUtf8() + '\n');
    if (!file.commit())
        return Status::failure(
            CannotWriteBecauseText(QDir::toNativeSeparators(path), file.errorString()));
    return Status();
}

bool IsInUserDeviceFolder(const QString& relative) {
    // The slash belongs to the prefix, so that a sibling such as "devicesd2/a" is not taken for
    // part of the user's folder.
    return relative == kUserDeviceFolderName || relative.startsWith(kUserDeviceFolderName + u'/');
}

// Replaces `to` with a copy of `from`, only once completely written.
Status CopyOver(const QString& from, const QString& to) {
    const QString shown = QDir::toNativeSeparators(to);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("%1 を読めません (%2)。")
                                   .arg(QDir::toNativeSeparators(from), in.errorString()));
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return Status::failure(QStringLiteral("%1 のフォルダを作れません。").arg(shown));
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        return Status::failure(CannotWriteBecauseText(shown, out.errorString()));
    // The source's permissions bring the executable bits along. Owner read and write are added
    // because installed files may be read-only, and the copy must stay replaceable.
    QFile::setPermissions(to, in.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return Status();
}

} // namespace

Status SeedFolder(const QString& source, const QString& target) {
    if (!QFileInfo(source).isDir())
        return Status::failure(
            QStringLiteral("インストールされたデータのフォルダ %1 がありません。")
                .arg(QDir::toNativeSeparators(source)));
    if (!QDir().mkpath(target))
        return Status::failure(CannotMakeFolderText(QDir::toNativeSeparators(target)));
    const QDir sourceDir(source);
    const QDir targetDir(target);
    const QString manifestPath = targetDir.filePath(kSeedManifestName);
    const Manifest installed = ReadManifest(manifestPath);
    // Built afresh rather than edited from installed, so entries for files that the source no
    // longer has drop out, though the files themselves stay.
    Manifest seeded;

    // Without QDir::Hidden, files whose names start with a dot would be passed over on Unix.
    QDirIterator files(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = sourceDir.relativeFilePath(from);
        // A manifest lying in the source must not be copied over the target's own, which records a
        // different folder.
        if (IsInUserDeviceFolder(relative) || relative == kSeedManifestName)
            continue;
        const std::optional<QByteArray> newHash = HashOf(from);
        if (!newHash)
            return Status::failure(
                QStringLiteral("%1 を読めません。").arg(QDir::toNativeSeparators(from)));
        const QString to = targetDir.filePath(relative);
        bool copy = false;
        if (!QFileInfo::exists(to)) {
            copy = true;
        } else {
            const std::optional<QByteArray> present = HashOf(to);
            // Already the new version, so only the record is needed. This also takes in a matching
            // file that had no entry, which lets a later run update it.
            if (present && *present == *newHash) {
                seeded.insert(relative, *newHash);
                continue;
            }
            const auto known = installed.constFind(relative);
            // With A in the manifest and B in the source, a present file hashing to A is replaced
            // and recorded as B, while one hashing to C is kept. A file that cannot be hashed
            // counts as changed.
            copy = present && known != installed.cend() && *known == *present;
            // The old hash is carried over, not the hash of the changed file, which would make the
            // next run take the user's version for an installed one and replace it.
            if (!copy && known != installed.cend())
                seeded.insert(relative, *known); // the user's version stays theirs
        }
        if (!copy)
            continue;
        const Status copied = CopyOver(from, to);
        // Stopping here leaves the old manifest beside files already copied. The next run with the
        // same source finds those equal to the new version and records them.
        if (!copied)
            return copied;
        seeded.insert(relative, *newHash);
    }
    return WriteManifest(manifestPath, seeded);
}

} // namespace pinwright
