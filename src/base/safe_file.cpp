// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/safe_file.h"

#include "base/file_texts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace pinwright {
namespace {

QString CannotWrite(const QString& path) {
    return CannotWriteText(QDir::toNativeSeparators(path));
}

QString CannotRead(const QString& path) {
    return CannotReadText(QDir::toNativeSeparators(path));
}

} // namespace

Status WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(CannotWrite(path));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return Status::failure(CannotWrite(path));
    }
    if (!file.commit())
        return Status::failure(CannotWrite(path));
    return {};
}

Result<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(CannotRead(path));
    // A read that fails part way (a bad sector, a card pulled out) must not
    // pass for a shorter file.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result<QByteArray>::failure(CannotRead(path));
    return bytes;
}

} // namespace pinwright
