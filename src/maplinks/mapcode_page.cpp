// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/mapcode_page.h"

namespace pinwright {

namespace {
constexpr qsizetype kLookBehind = 60;
// `value=` and the opening double quote.
constexpr qsizetype kValueLead = 7;
} // namespace

std::optional<QString> CutMapcodeFromPage(const QString& page) {
    const qsizetype marker = page.indexOf(QStringLiteral("name=\"find\""));
    if (marker < 0)
        return std::nullopt;
    const qsizetype searchStart = marker - kLookBehind;
    if (searchStart < 0)
        return std::nullopt;
    const qsizetype value = page.indexOf(QStringLiteral("value="), searchStart);
    if (value < 0)
        return std::nullopt;
    const qsizetype codeStart = value + kValueLead;
    if (codeStart > page.size())
        return std::nullopt;
    const qsizetype codeEnd = page.indexOf(QLatin1Char('"'), codeStart);
    if (codeEnd < 0)
        return std::nullopt;
    return page.mid(codeStart, codeEnd - codeStart);
}

} // namespace pinwright
