// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the tests of other programs' point formats.

#include "formats/interop_formats.h"
#include "support/test_time_zone.h"

#include <QBuffer>
#include <QFile>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace pinwright::interop_test {

inline const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

// Local time in these tests is Japan's (UTC+9, no summer time), so that the
// conversions between the page's local dates and UTC are known.
inline void UseJapanTime() {
    ASSERT_TRUE(pinwright::testing::UseTimeZone("Asia/Tokyo"));
}

inline QString FixturePath(const char* name) {
    return QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/interop/") + QLatin1String(name);
}

inline QByteArray FixtureBytes(const char* name) {
    QFile file(FixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

inline ReadOptions Options(const QString& fileName = QStringLiteral("in.dat")) {
    ReadOptions options;
    options.fileName = fileName;
    options.readAt = kReadAt;
    options.defaultSymbol = 1;
    return options;
}

struct ReadOutcome {
    PointList points;
    Result<FormatReport> result = Result<FormatReport>::failure(QString());
};

inline ReadOutcome ReadBytes(const PointFormat& format, const QByteArray& bytes,
                             const ReadOptions& options = Options()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadOutcome outcome;
    outcome.result = format.read(buffer, options, [&](Point&& point) {
        outcome.points.push_back(std::move(point));
        return true;
    });
    return outcome;
}

inline Result<FormatReport> WritePoints(const PointFormat& format, const PointList& points,
                                        QByteArray& bytes,
                                        const WriteOptions& options = WriteOptions()) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto made = format.writer(buffer, options);
    if (!made)
        return Result<FormatReport>::failure(made.errorText());
    const auto& writer = made.value();
    for (const Point& point : points) {
        const Status status = writer->write(point);
        if (!status)
            return Result<FormatReport>::failure(status.errorText());
    }
    return writer->finish();
}

inline QStringList NamesOf(const PointList& points) {
    QStringList names;
    for (const Point& point : points)
        names << point.name;
    return names;
}

inline Point PagePoint(const QString& name, const char* lat, const char* lon, const char* date,
                       const char* symbol) {
    Point point;
    point.name = name;
    point.latitude = QString::fromLatin1(lat);
    point.longitude = QString::fromLatin1(lon);
    point.scale = QStringLiteral("6259");
    point.date = QString::fromLatin1(date);
    point.symbol = QString::fromLatin1(symbol);
    return point;
}

} // namespace pinwright::interop_test
