#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace pinwright {

// "<name> に書き込めませんでした。" and "<name> を読み込めませんでした。": the
// messages of a file that could not be written or read, the name as shown.
QString CannotWriteText(const QString& shownName);
QString CannotReadText(const QString& shownName);

// Replaces the file with the bytes. The new content goes to a temporary file
// beside it that takes the file's place only when completely written, so a
// failed write (full card, missing folder, no permission) never leaves a
// damaged or truncated file behind. A failure carries CannotWriteText.
Status WriteFileSafely(const QString& path, const QByteArray& bytes);

// The whole content of a file, or CannotReadText.
Result<QByteArray> ReadWholeFile(const QString& path);

} // namespace pinwright
