// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/search_key.h"

namespace pinwright {

namespace {

// Hiragana ぁ (U+3041) to ゖ (U+3096) and the iteration marks ゝゞ (U+309D,
// U+309E) sit 0x60 below their katakana.
constexpr char16_t kHiraganaFirst = 0x3041;
constexpr char16_t kHiraganaLast = 0x3096;
constexpr char16_t kIterationFirst = 0x309D;
constexpr char16_t kIterationLast = 0x309E;
constexpr char16_t kKatakanaOffset = 0x60;

} // namespace

QString SearchKey(const QString& text) {
    QString key = text.normalized(QString::NormalizationForm_KC);
    for (QChar& c : key) {
        const char16_t u = c.unicode();
        if ((u >= kHiraganaFirst && u <= kHiraganaLast) ||
            (u >= kIterationFirst && u <= kIterationLast))
            c = QChar(static_cast<char16_t>(u + kKatakanaOffset));
    }
    return key.toCaseFolded();
}

} // namespace pinwright
