// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of other programs' files (GPX, KML, KMZ, GeoJSON, CSV): the
// first input byte picks the format, the rest is the file. Whatever it holds,
// reading ends in points or an error, never a crash; points that were read
// are written in the same format and read back as the same number of points.
#include "formats/format_table.h"
#include "formats/interop_formats.h"
#include "fuzz/fuzz_support.h"

#include <QBuffer>
#include <QDateTime>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

const char* const kFormats[] = {"gpx", "kml", "kmz", "geojson", "csv"};

Result<PointList> ReadAll(const PointFormat& format, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadOptions options;
    options.fileName = QStringLiteral("fuzz");
    options.readAt = QDateTime(QDate(2024, 1, 1), QTime(12, 0));
    PointList points;
    const Result<FormatReport> read = format.read(buffer, options, [&points](Point&& point) {
        points.push_back(std::move(point));
        return true;
    });
    if (!read)
        return Result<PointList>::failure(read.errorText());
    return points;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const PointFormat* format =
        StandardFormats().byId(QString::fromLatin1(kFormats[data[0] % std::size(kFormats)]));
    FUZZ_CHECK(format != nullptr);
    const Result<PointList> read = ReadAll(*format, Bytes(data + 1, size - 1));
    if (!read || read.value().empty())
        return 0;

    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        Result<std::unique_ptr<PointWriter>> made = format->writer(buffer, {});
        FUZZ_CHECK(made.ok());
        const std::unique_ptr<PointWriter>& writer = made.value();
        for (const Point& point : read.value())
            FUZZ_CHECK(writer->write(point).ok());
        FUZZ_CHECK(writer->finish().ok());
    }
    const Result<PointList> again = ReadAll(*format, written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.value().size() == read.value().size());
    return 0;
}
