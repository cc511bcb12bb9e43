// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/mapcode_list.h"

#include "base/number_format.h"
#include "base/shift_jis.h"
#include "coords/dms_text.h"

#include <QDir>
#include <QSaveFile>

namespace pinwright {

namespace {

const QChar kTab(u'\t');

Status writeLines(const QString& path, const QStringList& lines) {
    return WriteShiftJisLines(path, lines, LineEnd::CrLf);
}

} // namespace

Status CheckMapcodeListWritable(const QString& path) {
    QSaveFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.cancelWriting();
        return {};
    }
    return Status::failure(
        QStringLiteral("%1 を作成できませんでした。").arg(QDir::toNativeSeparators(path)));
}

QStringList MapcodeEntryLines(const MapcodeListPoint& point, const LookedUpMapcode& code) {
    return {
        point.name,
        kTab + QStringLiteral("マップコード") + kTab +
            code.value_or(QString::fromUtf16(kFailedLookUpMark)),
        kTab + QStringLiteral("10進表示") + kTab + FormatFixed(point.lat, 6) + u' ' +
            FormatFixed(point.lon, 6),
        kTab + QStringLiteral("６進表示") + kTab + DegToDmsText(point.lat, QString()) +
            QStringLiteral("   ") + DegToDmsText(point.lon, QString()),
    };
}

Status WriteMapcodeList(const QString& path, const std::vector<MapcodeListPoint>& points,
                        const MapcodeFetch& fetch, const MapcodeProgress& progress) {
    if (Status writable = CheckMapcodeListWritable(path); !writable)
        return writable;

    QStringList lines;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress(i + 1, count);
        const MapcodeListPoint& point = points[static_cast<size_t>(i)];
        lines << MapcodeEntryLines(point, fetch(point.lat, point.lon));
    }
    return writeLines(path, lines);
}

Status WriteMapcodeEntries(const QString& path, const std::vector<MapcodeListPoint>& points,
                           const std::vector<LookedUpMapcode>& codes) {
    QStringList lines;
    for (size_t i = 0; i < codes.size() && i < points.size(); ++i)
        lines << MapcodeEntryLines(points[i], codes[i]);
    return writeLines(path, lines);
}

} // namespace pinwright
