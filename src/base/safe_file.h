// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

namespace pinwright {

// Replaces the file with the bytes. The new content goes to a temporary file
// beside it that takes the file's place only when completely written, so a
// failed write (full card, missing folder, no permission) never leaves a
// damaged or truncated file behind. A failure carries CannotWriteText
// (base/file_texts.h).
Status WriteFileSafely(const QString& path, const QByteArray& bytes);

// The whole content of a file, or CannotReadText (base/file_texts.h).
Result<QByteArray> ReadWholeFile(const QString& path);

} // namespace pinwright
