#pragma once

#include <QByteArray>
#include <QString>

namespace pinwright {

struct FileWriteResult {
    bool ok = false;
    QString errorText; // Japanese, ready for a message; empty when ok
};

// Replaces the file with the bytes. The new content goes to a temporary file
// beside it that takes the file's place only when completely written, so a
// failed write (full card, missing folder, no permission) never leaves a
// damaged or truncated file behind.
FileWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes);

// The whole content of a file, or nothing with the Japanese error text.
struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    QString errorText;
};
FileReadResult ReadWholeFile(const QString& path);

} // namespace pinwright
