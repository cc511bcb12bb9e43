// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "formats/point.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <memory>

class QIODevice;

namespace pinwright {

// The table of point formats: every file the editor and pinwright-cli read or
// write goes through one entry of it. An entry knows its name, its file name
// extensions, how to recognise its content, and how to stream points in and
// out. Adding a format is adding an entry (format_table.h).

// Why points of a file were not taken; the import's notice and the CLI name
// each kind with its count.
struct SkippedPoints {
    int tracks = 0;     // track points: a route walked, not places (トラック)
    int shapes = 0;     // lines and areas (線・面)
    int noPosition = 0; // no coordinate at all, or exactly 0,0 in GeoJSON (位置なし)
    int outOfRange = 0; // a coordinate outside -90..90 / -180..180 or not finite (範囲外の座標)

    int total() const { return tracks + shapes + noPosition + outOfRange; }
    bool operator==(const SkippedPoints&) const = default;
};

// What a finished read or write reports besides its points.
struct FormatReport {
    int points = 0; // points delivered (read) or written
    SkippedPoints skipped;
    QStringList warnings; // Japanese, each naming the file and line where there is one
    // Read: some name was changed on its way in (a comma, a line break or a
    // character without a Shift-JIS form replaced). Write: some text was
    // written otherwise than given (a character without a Shift-JIS form as
    // "?", a comma as "，").
    bool textReplaced = false;
    // Write: a name longer than the format's name field was written cut short.
    bool namesCut = false;
    // Read: the device's own home and office entries, left out.
    int deviceEntries = 0;
};

// How a reader is to take its input.
struct ReadOptions {
    QString fileName;        // shown in messages; the reader never opens it again
    QDateTime readAt;        // the date given to points whose file has none
    int defaultSymbol = 0;   // the symbol given to points whose file has none
    bool tokyoDatum = false; // coordinates of the input are on the Tokyo datum
    // What only one format knows, in a type of that format's own (the .poi
    // template as PoiOptions); every other format passes it over.
    std::any formatOptions;
    // A user's import of a point list (not the editor loading its own
    // pages): a line whose latitude or longitude is not a number is left out
    // with a warning naming it, never taken as a point.
    bool skipLinesWithoutCoordinates = false;
};

// How a writer is to shape its output.
struct WriteOptions {
    QString fileName; // shown in messages
    QString encoding; // "" for the format's own default, "shift_jis" for CSV's older tools
    // What only one format knows, in a type of that format's own (the .poi
    // template as PoiOptions, FavList's side file as FavListOptions); every
    // other format passes it over.
    std::any formatOptions;
};

// The options of type T among `formatOptions`, or nullptr when they are
// not of that type (not given, or another format's).
template <class T> const T* FormatOptionsOf(const std::any& formatOptions) {
    return std::any_cast<T>(&formatOptions);
}

// Receives the points a reader finds, in file order. Returning false stops the
// reading early (the caller has had enough); that is not an error.
using PointSink = std::function<bool(Point&&)>;

// A writer takes points one at a time and ends with finish(). Nothing it
// wrote counts until finish() reports success; callers write through
// QSaveFile so that a failed write leaves the old file as it was.
class PointWriter {
public:
    virtual ~PointWriter() = default;
    virtual Status write(const Point& point) = 0;
    virtual Result<FormatReport> finish() = 0;
};

class PointFormat {
public:
    virtual ~PointFormat() = default;

    // The short name that `pinwright-cli convert --to` takes ("gpx").
    virtual QString id() const = 0;
    // The name in file dialogs and messages ("GPX").
    virtual QString displayName() const = 0;
    // File name extensions without the dot, lower case, the usual one first.
    virtual QStringList extensions() const = 0;

    // How sure the format is that a file starting with `head` (its first few
    // kilobytes) is its own: 0 not at all, 100 certain. Content wins over
    // the extension when the table picks a reader.
    virtual int sniff(QByteArrayView head) const = 0;

    // The same for a whole input whose first bytes are `head`, for formats
    // that recognise their files by more than the start (a size, a
    // trailer). The input is open, at its start, and seekable; it is left
    // at its start.
    virtual int sniffInput(QIODevice& input, QByteArrayView head) const {
        (void)input;
        return sniff(head);
    }

    virtual bool canRead() const = 0;
    virtual bool canWrite() const = 0;

    // Streams the points of `input` into `sink`. A file that cannot be read
    // as this format ends in an error text naming the file and, where there
    // is one, the line; the points delivered before stay delivered.
    virtual Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                                      const PointSink& sink) const = 0;

    // A writer that streams points into `output`, or why there can be none
    // (a .poi without its template); nothing is written to `output` then.
    virtual Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                        const WriteOptions& options) const = 0;
};

} // namespace pinwright
