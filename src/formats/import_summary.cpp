// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/import_summary.h"

#include <QStringList>

namespace pinwright {

// Turns the outcome of an import into the Japanese notice for the user. ImportNoticeText puts the
// number of points taken first, then the line SkippedPointsText builds from the skipped counts
// unless it is empty, then the reader's warnings in their order.
QString SkippedPointsText(const SkippedPoints& skipped) {
    if (skipped.total() == 0)
        return QString();
    QStringList kinds;
    const std::pair<const char16_t*, int> counts[] = {
        {u"トラック", skipped.tracks},
        {u"線・面", skipped.shapes},
        {u"位置なし", skipped.noPosition},
        {u"範囲外の座標", skipped.outOfRange},
    };
    for (const auto& [kind, count] : counts)
        if (count > 0)
            kinds << QStringLiteral("%1 %2").arg(QString::fromUtf16(kind)).arg(count);
    return QStringLiteral("%1 件の地点を読み込みませんでした (%2)")
        .arg(skipped.total())
        .arg(kinds.join(QStringLiteral("、")));
}

QString ImportNoticeText(const QString& fileName, const QString& formatName, int added,
                         const FormatReport& report) {
    QStringList lines;
    lines << QStringLiteral("%1 (%2) から %3 件の地点を読み込みました。")
                 .arg(fileName, formatName)
                 .arg(added);
    if (const QString skipped = SkippedPointsText(report.skipped); !skipped.isEmpty())
        lines << skipped;
    // Appending a list adds each warning as its own entry, so each gets its own line in the join
    // and an empty list adds nothing.
    lines << report.warnings;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace pinwright
