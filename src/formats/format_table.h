// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "formats/point_format.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;

namespace pinwright {

// The point formats that the editor and pinwright-cli know, in the order
// the dialogs and messages list them.
class FormatTable {
public:
    void add(std::unique_ptr<PointFormat> format);

    const std::vector<std::unique_ptr<PointFormat>>& formats() const { return formats_; }

    // The format of an id ("gpx"); nullptr for none.
    const PointFormat* byId(const QString& id) const;

    // The first format that can read (or write) files with the extension of
    // `path` (any letter case); nullptr for none.
    const PointFormat* readerByExtension(const QString& path) const;
    const PointFormat* writerByExtension(const QString& path) const;

    // The reader of an input: the format that is sure of its content first
    // (the highest sniff of at least kSureSniff), else the format of the
    // extension when the content does not rule it out (a sniff above 0).
    // Anything else is no file of a known format: an error naming the file
    // and the formats that can be read. `input` is open, seekable and at its
    // start, and is left there.
    Result<const PointFormat*> readerFor(QIODevice& input, const QString& path) const;

    // The ids of the formats that can read, or write ("txt", "bin", ...).
    QStringList readableIds() const;
    QStringList writableIds() const;

    // File dialog filters in "description|patterns" form: every readable
    // format in one entry first, then each format on its own; for saving,
    // each writable format whose extension no earlier one has.
    QString openFilter() const;
    QString saveFilter() const;

    static constexpr int kSureSniff = 50;

private:
    std::vector<std::unique_ptr<PointFormat>> formats_;
};

// The table of every format Pinwright reads or writes, built once.
const FormatTable& StandardFormats();

// What a read brought in.
struct PointsRead {
    PointList points;
    FormatReport report;
    const PointFormat* format = nullptr;
};

// Reads the points of a file, its format found by FormatTable::readerFor.
// "-" reads standard input. ReadOptions::fileName is set to the path as
// shown to the user. Nothing is returned from a read that failed part way.
Result<PointsRead> ReadPointsFile(const QString& path, ReadOptions options,
                                  const FormatTable& table = StandardFormats());

// The same from an input that is open; it is read whole when it cannot
// seek (a pipe).
Result<PointsRead> ReadPoints(QIODevice& input, const ReadOptions& options,
                              const FormatTable& table = StandardFormats());

// What a streamed read brought in besides its points.
struct PointsStreamed {
    FormatReport report;
    const PointFormat* format = nullptr;
};

// Reads as ReadPointsFile and ReadPoints do, but hands each point to `sink`
// as it is read instead of keeping a list: memory stays that of the reader
// whatever the size of the file (except a pipe, which is taken in whole).
// A failed read returns an error after the points it delivered.
Result<PointsStreamed> StreamPointsFile(const QString& path, ReadOptions options,
                                        const PointSink& sink,
                                        const FormatTable& table = StandardFormats());
Result<PointsStreamed> StreamPoints(QIODevice& input, const ReadOptions& options,
                                    const PointSink& sink,
                                    const FormatTable& table = StandardFormats());

// Writes the points in the format to path, "-" for standard output. The
// file is replaced only once completely written; a failed write leaves the
// old file as it was.
Result<FormatReport> WritePointsFile(const PointFormat& format, const QString& path,
                                     const PointList& points, WriteOptions options);

// The same into an open output.
Result<FormatReport> WritePoints(const PointFormat& format, QIODevice& output,
                                 const PointList& points, const WriteOptions& options);

} // namespace pinwright
