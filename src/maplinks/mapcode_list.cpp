#include "maplinks/mapcode_list.h"

#include "base/number_format.h"
#include "base/shift_jis.h"
#include "coords/dms_text.h"

#include <QDir>
#include <QSaveFile>

namespace pinwright {

namespace {

const QChar kTab(u'\t');

} // namespace

MapcodeListResult CheckMapcodeListWritable(const QString& path) {
    QSaveFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.cancelWriting();
        return {true, {}};
    }
    return {false,
            QStringLiteral("%1 を作成できませんでした。").arg(QDir::toNativeSeparators(path))};
}

QStringList MapcodeEntryLines(const MapcodeListPoint& point, const QString& code) {
    return {
        point.name,
        kTab + QStringLiteral("マップコード") + kTab + code,
        kTab + QStringLiteral("10進表示") + kTab + FormatFixed(point.lat, 6) + u' ' +
            FormatFixed(point.lon, 6),
        kTab + QStringLiteral("６進表示") + kTab + DegToDmsText(point.lat, QString()) +
            QStringLiteral("   ") + DegToDmsText(point.lon, QString()),
    };
}

MapcodeListResult WriteMapcodeList(const QString& path, const std::vector<MapcodeListPoint>& points,
                                   const MapcodeFetch& fetch, const MapcodeProgress& progress) {
    if (MapcodeListResult writable = CheckMapcodeListWritable(path); !writable.ok)
        return writable;

    QStringList lines;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        if (progress)
            progress(i + 1, count);
        const MapcodeListPoint& point = points[static_cast<size_t>(i)];
        lines << MapcodeEntryLines(point, fetch(point.lat, point.lon));
    }
    const Status written = WriteShiftJisLines(path, lines, LineEnd::CrLf);
    return {written.ok(), written.errorText()};
}

MapcodeListResult WriteMapcodeEntries(const QString& path,
                                      const std::vector<MapcodeListPoint>& points,
                                      const QStringList& codes) {
    QStringList lines;
    for (qsizetype i = 0; i < codes.size() && i < static_cast<qsizetype>(points.size()); ++i)
        lines << MapcodeEntryLines(points[static_cast<size_t>(i)], codes[i]);
    const Status written = WriteShiftJisLines(path, lines, LineEnd::CrLf);
    return {written.ok(), written.errorText()};
}

} // namespace pinwright
