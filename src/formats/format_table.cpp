// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/format_table.h"

#include "base/file_texts.h"
#include "formats/fav_list_format.h"
#include "formats/format_texts.h"
#include "formats/interop_formats.h"
#include "formats/poi_format.h"
#include "formats/point_list_format.h"
#include "formats/registered_info_format.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace pinwright {

namespace {

// How much of an input the sniffers see.
constexpr qint64 kHeadSize = 64 * 1024;

// As a path this means standard input when reading and standard output when writing. The whole
// path is compared, so "./-" is still an ordinary file.
const QString kStandardStream = QStringLiteral("-");

FormatTable BuildStandardFormats() {
    FormatTable table;
    // The order of these calls matters: lookups by extension take the first format that fits, and
    // on equal sniff scores the earlier one wins.
    table.add(MakePointListFormat());
    table.add(MakeRegisteredInfoFormat());
    table.add(MakeFavListFormat());
    table.add(MakePoiFormat());
    // Formats of other programs. They come after the editor's own, so that
    // ".txt" still means the point list when a file is written.
    table.add(MakeGpxFormat());
    table.add(MakeKmlFormat());
    table.add(MakeKmzFormat());
    table.add(MakeGeoJsonFormat());
    table.add(MakeCsvFormat());
    return table;
}

// Takes what follows the last dot, in lower case: "A.B.TXT" gives "txt". The lookups compare it
// exactly, so a format must list its extensions in lower case to be found.
QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

QString Patterns(const PointFormat& format) {
    QStringList patterns;
    for (const QString& extension : format.extensions())
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(u';');
}

// For inputs only: WritePointsFile names standard output itself.
QString Shown(const QString& path) {
    return path == kStandardStream ? QStringLiteral("標準入力") : QDir::toNativeSeparators(path);
}

} // namespace

// The table owns its formats through pointers, so a format pointer handed out earlier stays valid
// when more are added.
void FormatTable::add(std::unique_ptr<PointFormat> format) {
    formats_.push_back(std::move(format));
}

const PointFormat* FormatTable::byId(const QString& id) const {
    for (const auto& format : formats_)
        if (format->id() == id)
            return format.get();
    return nullptr;
}

const PointFormat* FormatTable::readerByExtension(const QString& path) const {
    const QString extension = ExtensionOf(path);
    for (const auto& format : formats_)
        if (format->canRead() && format->extensions().contains(extension))
            return format.get();
    return nullptr;
}

// FavList also claims "txt", but stands after the point list in the standard table, so a ".txt"
// path does not select it; byId does.
const PointFormat* FormatTable::writerByExtension(const QString& path) const {
    const QString extension = ExtensionOf(path);
    for (const auto& format : formats_)
        if (format->canWrite() && format->extensions().contains(extension))
            return format.get();
    return nullptr;
}

// Content decides before the extension: a sure match wins whatever the file is called, and a
// weaker one counts only for the format the extension names.
Result<const PointFormat*> FormatTable::readerFor(QIODevice& input, const QString& path) const {
    input.seek(0);
    // peek leaves the read position where it was, so the bytes the sniffers see are still there
    // for the reader.
    const QByteArray head = input.peek(kHeadSize);
    const PointFormat* best = nullptr;
    int bestScore = 0;
    const PointFormat* byExtension = readerByExtension(path);
    int extensionScore = 0;
    for (const auto& format : formats_) {
        if (!format->canRead())
            continue;
        const int score = format->sniffInput(input, head);
        // Strictly greater, so the first of equal scores is kept, and a score of 0 never makes a
        // format the best.
        if (score > bestScore) {
            best = format.get();
            bestScore = score;
        }
        if (format.get() == byExtension)
            extensionScore = score;
    }
    if (best && bestScore >= kSureSniff)
        return best;
    // A weak score of some other format is not used, even when it is higher than this one.
    if (byExtension && extensionScore > 0)
        return byExtension;

    QStringList names;
    for (const auto& format : formats_)
        if (format->canRead())
            names << format->displayName();
    // The extension names a format the content is not: say which, and why.
    QString reason;
    // With an extension no reader claims, `reason` stays empty and the message only lists the
    // readable formats.
    if (byExtension)
        reason = QStringLiteral(
                     ": 拡張子は「%1」のものですが、内容がその形ではなく、ほかの形式でもありません")
                     .arg(byExtension->displayName());
    if (byExtension && byExtension->id() == u"txt")
        reason +=
            QStringLiteral(" (地点リストの行は「名称,緯度,経度,縮尺,日付,記号,0」、"
                           "CSV には緯度と経度の列の見出しか、緯度,経度 で始まる行が要ります)");
    // All three texts go in with one arg call, so a "%2" inside a path is not taken for a
    // placeholder.
    return Result<const PointFormat*>::failure(
        QStringLiteral("%1 は読み込める形式のファイルではありません%2 (読み込める形式: %3)")
            .arg(Shown(path), reason, names.join(QStringLiteral("、"))));
}

QStringList FormatTable::readableIds() const {
    QStringList ids;
    for (const auto& format : formats_)
        if (format->canRead())
            ids << format->id();
    return ids;
}

QStringList FormatTable::writableIds() const {
    QStringList ids;
    for (const auto& format : formats_)
        if (format->canWrite())
            ids << format->id();
    return ids;
}

// The filter is a flat row of label and pattern pairs separated by "|", with ";" between the
// patterns of one label. The first pair covers all readable extensions, each once even when
// several formats share it.
QString FormatTable::openFilter() const {
    QStringList all;
    QStringList entries;
    for (const auto& format : formats_) {
        if (!format->canRead())
            continue;
        for (const QString& extension : format->extensions())
            if (!all.contains(QStringLiteral("*.") + extension))
                all << QStringLiteral("*.") + extension;
        entries << format->displayName() << Patterns(*format);
    }
    return (QStringList{QStringLiteral("読み込める地点ファイル"), all.join(u';')} + entries)
        .join(u'|');
}

// A format whose first extension an earlier entry already has is left out, as writerByExtension
// would choose the earlier one for such a file anyway.
QString FormatTable::saveFilter() const {
    QStringList taken;
    QStringList entries;
    for (const auto& format : formats_) {
        if (!format->canWrite() || taken.contains(format->extensions().value(0)))
            continue;
        taken << format->extensions();
        entries << format->displayName() << Patterns(*format);
    }
    return entries.join(u'|');
}

// Built on the first call and kept until the program ends, so format pointers taken from it, such
// as PointsStreamed::format, can be held on to.
const FormatTable& StandardFormats() {
    static const FormatTable table = BuildStandardFormats();
    return table;
}

Result<PointsStreamed> StreamPoints(QIODevice& input, const ReadOptions& options,
                                    const PointSink& sink, const FormatTable& table) {
    // The sniffers look at the size and the end of an input: a pipe is
    // taken in whole first.
    QBuffer buffered;
    QIODevice* source = &input;
    // A sequential device cannot seek, which readerFor does first. `buffered` is declared outside
    // this block because `source` points to it until the read is over.
    if (input.isSequential()) {
        buffered.setData(input.readAll());
        buffered.open(QIODevice::ReadOnly);
        source = &buffered;
    }
    // The sink gets nothing unless a format is found, as the reading starts only afterwards.
    const Result<const PointFormat*> format = table.readerFor(*source, options.fileName);
    if (!format)
        return Result<PointsStreamed>::failure(format.errorText());

    PointsStreamed streamed;
    streamed.format = format.value();
    // Points may have reached the sink before a failure shows, so a caller has to be ready to drop
    // them, as Collected does.
    Result<FormatReport> report = streamed.format->read(*source, options, sink);
    if (!report)
        return Result<PointsStreamed>::failure(report.errorText());
    streamed.report = std::move(report.value());
    return streamed;
}

Result<PointsStreamed> StreamPointsFile(const QString& path, ReadOptions options,
                                        const PointSink& sink, const FormatTable& table) {
    // Replaces whatever name the caller set, so that messages show the path or the word for
    // standard input.
    options.fileName = Shown(path);
    QFile file;
    if (path == kStandardStream) {
        // A QFile opened on an existing handle does not close it, so stdin stays open after this
        // function.
        if (!file.open(stdin, QIODevice::ReadOnly))
            return Result<PointsStreamed>::failure(QStringLiteral("標準入力を読めません"));
    } else {
        // Only an ordinary file: a pipe or a device could block or never end.
        if (const QFileInfo info(path); info.exists() && !info.isFile())
            return Result<PointsStreamed>::failure(NotAFileText(options.fileName));
        file.setFileName(path);
        // A path that does not exist passes the check above and fails here, where errorString
        // gives the cause.
        if (!file.open(QIODevice::ReadOnly))
            return Result<PointsStreamed>::failure(
                CannotOpenText(options.fileName, file.errorString()));
    }
    return StreamPoints(file, options, sink, table);
}

namespace {

// On failure the points gathered so far are dropped with the parameter, so callers get either a
// complete list or an error.
Result<PointsRead> Collected(Result<PointsStreamed> streamed, PointList points) {
    if (!streamed)
        return Result<PointsRead>::failure(streamed.errorText());
    PointsRead read;
    read.points = std::move(points);
    read.report = std::move(streamed->report);
    read.format = streamed->format;
    return read;
}

} // namespace

Result<PointsRead> ReadPoints(QIODevice& input, const ReadOptions& options,
                              const FormatTable& table) {
    PointList points;
    Result<PointsStreamed> streamed = StreamPoints(
        input, options,
        [&points](Point&& point) {
            points.push_back(std::move(point));
            return true;
        },
        table);
    // The sink holds a reference to `points`, so the list is moved out only now that streaming has
    // ended.
    return Collected(std::move(streamed), std::move(points));
}

Result<PointsRead> ReadPointsFile(const QString& path, ReadOptions options,
                                  const FormatTable& table) {
    PointList points;
    Result<PointsStreamed> streamed = StreamPointsFile(
        path, std::move(options),
        [&points](Point&& point) {
            points.push_back(std::move(point));
            return true;
        },
        table);
    return Collected(std::move(streamed), std::move(points));
}

// Stops at the first point that fails, without calling finish, and leaves in `output` what was
// already written. WritePointsFile therefore hands in a buffer or a QSaveFile, which it can
// discard.
Result<FormatReport> WritePoints(const PointFormat& format, QIODevice& output,
                                 const PointList& points, const WriteOptions& options) {
    // Making the writer can already have effects: FavList replaces its side file here, before any
    // point is written.
    Result<std::unique_ptr<PointWriter>> made = format.writer(output, options);
    if (!made)
        return Result<FormatReport>::failure(made.errorText());
    const std::unique_ptr<PointWriter>& writer = made.value();
    for (const Point& point : points)
        if (const Status written = writer->write(point); !written)
            return Result<FormatReport>::failure(written.errorText());
    return writer->finish();
}

Result<FormatReport> WritePointsFile(const PointFormat& format, const QString& path,
                                     const PointList& points, WriteOptions options) {
    const QString cannotWrite = CannotWriteText(QDir::toNativeSeparators(path));
    if (path == kStandardStream) {
        options.fileName = QStringLiteral("標準出力");
        // Written whole once complete, so that a failure leaves nothing half-written.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Result<FormatReport> report = WritePoints(format, buffer, points, options);
        if (!report)
            return report;
        QFile out;
        // A short write counts as a failure, and flush brings out errors that buffering would hide
        // until later.
        if (!out.open(stdout, QIODevice::WriteOnly) ||
            out.write(buffer.data()) != buffer.data().size() || !out.flush())
            return Result<FormatReport>::failure(
                QStringLiteral("標準出力に書き込めませんでした。"));
        return report;
    }
    // Unlike in StreamPointsFile, a name the caller gave is kept for a file.
    if (options.fileName.isEmpty())
        options.fileName = QDir::toNativeSeparators(path);
    // QSaveFile writes to a temporary file and puts it in the place of `path` only on commit, so
    // an existing file stays intact if anything fails before that.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<FormatReport>::failure(cannotWrite);
    Result<FormatReport> report = WritePoints(format, file, points, options);
    if (!report) {
        file.cancelWriting();
        return report;
    }
    // Errors from earlier writes also make commit fail, so success is reported only after the new
    // file is in place.
    if (!file.commit())
        return Result<FormatReport>::failure(cannotWrite);
    return report;
}

} // namespace pinwright
