// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/interop_dates.h"
#include "formats/point_format.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace pinwright {

// Shared rules of the readers and writers of other programs' files (GPX, KML,
// KMZ, GeoJSON, CSV): which coordinates are taken, how long a name may be,
// and how messages name the file and line.

// Names longer than this are cut; the reader warns.
inline constexpr qsizetype kMaxReadNameLength = 4096;

// True for a latitude in -90..90 and a longitude in -180..180, both finite.
bool IsWgs84Coordinate(double latitude, double longitude);

// "「file」の 12 行目: reason", or "「file」: reason" without a line.
QString FileLineText(const QString& fileName, qint64 line, const QString& reason);

// The error a reader ends with when its input cannot be read as its format.
QString ReadErrorText(const QString& fileName, qint64 line, const QString& reason);

// One point as a reader found it, before the common rules are applied.
struct FoundPoint {
    QString name;
    double latitude = 0;
    double longitude = 0;
    std::optional<QDateTime> date; // local time
    std::optional<int> symbol;
    QString description;
    qint64 line = 0; // where the point starts in the file; 0 when unknown
};

// Takes the points a reader finds, applies the rules every reader shares and
// hands them to the sink: coordinates out of range or not finite are counted
// and dropped, Tokyo-datum input is moved to WGS84, long names are cut with
// a warning, and a missing date or symbol gets the one of the options.
class PointCollector {
public:
    PointCollector(const ReadOptions& options, const PointSink& sink);

    // False once the sink has asked to stop.
    bool add(FoundPoint&& found);
    bool stopped() const { return stopped_; }

    SkippedPoints& skipped() { return report_.skipped; }
    void warn(qint64 line, const QString& text);
    const ReadOptions& options() const { return options_; }
    LocalTimeCache& localTimes() { return localTimes_; }
    FormatReport takeReport() { return std::move(report_); }

private:
    const ReadOptions& options_;
    const PointSink& sink_;
    FormatReport report_;
    QString readAtText_;
    QString scaleText_; // one shared text for every point
    LocalTimeCache localTimes_;
    bool stopped_ = false;
};

// A symbol code written as a whole decimal number in int's range.
std::optional<int> SymbolFromText(QStringView text);

// Text without the characters XML 1.0 cannot hold (control characters other
// than tab and line breaks, lone surrogates, U+FFFE and U+FFFF).
QString XmlSafeText(const QString& text);

// A point's coordinate as the writers put it out: the values and their texts
// with six decimals.
struct CoordinateToWrite {
    double latitude = 0;
    double longitude = 0;
    QString latitudeText;
    QString longitudeText;
};

// The coordinate of a point about to be written. A point whose latitude or
// longitude is no number is counted as noPosition, one outside the WGS84
// ranges as outOfRange; both give nothing and are not written.
std::optional<CoordinateToWrite> CoordinateOf(const Point& point, SkippedPoints& skipped);

// The warning a writer adds when it left points out.
QString SkippedWhileWritingText(const QString& fileName, const SkippedPoints& skipped);

} // namespace pinwright
