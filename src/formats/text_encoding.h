// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pinwright {

// Text files come in Shift-JIS (the device files' and older Windows tools'
// encoding) or in UTF-8 (what terminals and newer programs write).

enum class TextEncoding { ShiftJis, Utf8 };

// UTF-8 when the bytes start with its byte order mark, or hold characters
// beyond ASCII and are all valid UTF-8 (Shift-JIS text almost never is);
// Shift-JIS otherwise. A multi-byte character cut off at the end of the
// bytes (the head of a longer file) does not count against UTF-8.
TextEncoding DetectTextEncoding(QByteArrayView bytes);

// The text of the bytes in their detected encoding, without a byte order mark.
QString DecodeDetectedText(const QByteArray& bytes);

// True when the bytes can be the start of a text file: no NUL byte.
bool LooksLikeText(QByteArrayView head);

} // namespace pinwright
