#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace pinwright {
namespace {

QString CannotWrite(const QString& path) {
    return QStringLiteral("%1 に書き込めませんでした。").arg(QDir::toNativeSeparators(path));
}

QString CannotRead(const QString& path) {
    return QStringLiteral("%1 を読み込めませんでした。").arg(QDir::toNativeSeparators(path));
}

} // namespace

FileWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, CannotWrite(path)};
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return {false, CannotWrite(path)};
    }
    if (!file.commit())
        return {false, CannotWrite(path)};
    return {true, QString()};
}

FileReadResult ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, CannotRead(path)};
    // A read that fails part way (a bad sector, a card pulled out) must not
    // pass for a shorter file.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, CannotRead(path)};
    return {true, std::move(bytes), QString()};
}

} // namespace pinwright
