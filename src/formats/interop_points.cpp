// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/interop_points.h"

#include "base/number_format.h"
#include "base/numeric_value.h"
#include "coords/datum.h"

#include <cmath>

namespace pinwright {

// Holds the rules that readers and writers of foreign point files share. On the way in, a reader
// fills a FoundPoint and passes it to PointCollector::add, which checks, converts and formats it,
// counts it in the report and gives it to the sink. On the way out, CoordinateOf applies the same
// range check and yields the texts to write, and XmlSafeText drops what XML cannot hold. Messages
// of both directions get their file and line from FileLineText.
bool IsWgs84Coordinate(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90 &&
           latitude <= 90 && longitude >= -180 && longitude <= 180;
}

QString FileLineText(const QString& fileName, qint64 line, const QString& reason) {
    const QString file = fileName.isEmpty() ? QStringLiteral("入力") : fileName;
    // Lines count from 1, so 0 stands for an unknown line and leaves it out of the message.
    if (line > 0)
        return QStringLiteral("「%1」の %2 行目: %3").arg(file).arg(line).arg(reason);
    return QStringLiteral("「%1」: %2").arg(file, reason);
}

QString ReadErrorText(const QString& fileName, qint64 line, const QString& reason) {
    return FileLineText(fileName, line, reason);
}

// Keeps references to the options and the sink, so both must outlive the collector. The texts for
// the read time and the scale are made once here because they are the same for every point that
// needs them.
PointCollector::PointCollector(const ReadOptions& options, const PointSink& sink)
    : options_(options), sink_(sink), readAtText_(FormatDateTime(options.readAt)),
      scaleText_(QString::number(kNewPointScale)) {}

void PointCollector::warn(qint64 line, const QString& text) {
    report_.warnings << FileLineText(options_.fileName, line, text);
}

bool PointCollector::add(FoundPoint&& found) {
    if (stopped_)
        return false;
    double lat = found.latitude;
    double lon = found.longitude;
    if (!IsWgs84Coordinate(lat, lon)) {
        ++report_.skipped.outOfRange;
        // A dropped point still returns true: false would tell the reader to end the whole import.
        return true;
    }
    if (options_.tokyoDatum) {
        TransformDatum(lat, lon, DatumId::Tokyo, DatumDirection::ToWgs84);
        // Checked again because the datum shift can push a point at the edge of the range over it.
        if (!IsWgs84Coordinate(lat, lon)) {
            ++report_.skipped.outOfRange;
            return true;
        }
    }
    if (found.name.size() > kMaxReadNameLength) {
        warn(found.line, QStringLiteral("名前が長すぎるため先頭の %1 文字だけを読みました")
                             .arg(kMaxReadNameLength));
        // The size is above the limit here, so the cut text is not empty and back() is valid.
        found.name.truncate(kMaxReadNameLength);
        // Do not leave half of a surrogate pair at the end.
        if (found.name.back().isHighSurrogate())
            found.name.chop(1);
    }
    Point point;
    point.name = std::move(found.name);
    point.latitude = FormatFixed(lat, 6);
    point.longitude = FormatFixed(lon, 6);
    point.scale = scaleText_;
    point.date = found.date ? FormatDateTime(*found.date) : readAtText_;
    point.symbol = QString::number(found.symbol.value_or(options_.defaultSymbol));
    point.description = std::move(found.description);
    // Counted before the sink is called, so the point with which the sink asks to stop is in the
    // count too.
    ++report_.points;
    if (!sink_(std::move(point)))
        stopped_ = true;
    return !stopped_;
}

std::optional<int> SymbolFromText(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString XmlSafeText(const QString& text) {
    auto allowed = [](char16_t c) {
        return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
    };
    // The first pass only looks for a character to drop, so clean text is returned without
    // building a new string.
    bool clean = true;
    for (qsizetype i = 0; i < text.size() && clean; ++i) {
        const char16_t c = text.at(i).unicode();
        // A surrogate pair is one valid character and is stepped over whole. A half without its
        // partner falls through and is refused below; it needs its own test because allowed()
        // accepts any unit from 0x20 up except the last two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        clean = allowed(c) && !QChar::isSurrogate(c);
    }
    if (clean)
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            result += text.at(i);
            result += text.at(++i);
        } else if (allowed(c) && !QChar::isSurrogate(c)) {
            result += text.at(i);
        }
    }
    return result;
}

std::optional<CoordinateToWrite> CoordinateOf(const Point& point, SkippedPoints& skipped) {
    const auto lat = WholeNumberValue(point.latitude);
    const auto lon = WholeNumberValue(point.longitude);
    if (!lat || !lon) {
        ++skipped.noPosition;
        return std::nullopt;
    }
    if (!IsWgs84Coordinate(*lat, *lon)) {
        ++skipped.outOfRange;
        return std::nullopt;
    }
    // The numbers are passed on unrounded; only the texts are cut to six decimals.
    return CoordinateToWrite{*lat, *lon, FormatFixed(*lat, 6), FormatFixed(*lon, 6)};
}

QString SkippedWhileWritingText(const QString& fileName, const SkippedPoints& skipped) {
    // Names just the two kinds CoordinateOf counts.
    QStringList reasons;
    if (skipped.noPosition > 0)
        reasons << QStringLiteral("位置なし %1 件").arg(skipped.noPosition);
    if (skipped.outOfRange > 0)
        reasons << QStringLiteral("範囲外の座標 %1 件").arg(skipped.outOfRange);
    return FileLineText(fileName, 0,
                        QStringLiteral("書き出さなかった地点があります（%1）")
                            .arg(reasons.join(QStringLiteral("、"))));
}

} // namespace pinwright
