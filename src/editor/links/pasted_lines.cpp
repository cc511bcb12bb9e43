// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/pasted_lines.h"

#include <QRegularExpression>

namespace pinwright {

QStringList PastedLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\n\\r\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

} // namespace pinwright
