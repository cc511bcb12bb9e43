// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fav_list_format.h"

#include "base/shift_jis.h"
#include "formats/buffered_point_writer.h"
#include "formats/fav_list.h"

#include <QDir>
#include <QIODevice>

namespace pinwright {

namespace {

class FavListWriter : public BufferedPointWriter {
public:
    FavListWriter(QIODevice& output, const WriteOptions& options, QStringList warnings)
        : BufferedPointWriter(output, options.fileName) {
        report().warnings = std::move(warnings);
    }

private:
    // The bytes of FavListLine in Shift-JIS. A line whose characters each
    // have a Shift-JIS form of their own is written field by field; any
    // other is made whole and encoded as such.
    void appendPoint(const Point& point) override {
        appendLine({&point.name, &point.latitude, &point.longitude, &point.scale, &point.date}, ',',
                   "1\n", [&] {
                       QString line = FavListLine(point.name, point.latitude, point.longitude,
                                                  point.scale, point.date);
                       line += u'\n';
                       return line;
                   });
    }
};

// Replaces the side file with the folder of the list, as the options say:
// the warnings of that, none when it was written or is not wanted.
QStringList WriteSideFile(const WriteOptions& options) {
    const FavListOptions* own = FormatOptionsOf<FavListOptions>(options.formatOptions);
    if (!own || own->sideFilePath.isEmpty())
        return {};
    const Status written =
        WriteShiftJisLines(own->sideFilePath, {FolderPartOf(own->listPath)}, LineEnd::CrLf);
    if (written)
        return {};
    return {SideFileNotWrittenText(written.errorText())};
}

class FavListFormat : public PointFormat {
public:
    QString id() const override { return QStringLiteral("favlist"); }
    QString displayName() const override { return QStringLiteral("BZN-350 (FavList.txt)"); }
    QStringList extensions() const override { return {QStringLiteral("txt")}; }
    int sniff(QByteArrayView) const override { return 0; }
    bool canRead() const override { return false; }
    bool canWrite() const override { return true; }

    Result<FormatReport> read(QIODevice&, const ReadOptions& options,
                              const PointSink&) const override {
        return Result<FormatReport>::failure(
            QStringLiteral("%1: FavList.txt は書き出しだけの形式です").arg(options.fileName));
    }

    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<FavListWriter>(output, options, WriteSideFile(options))};
    }
};

} // namespace

FavListOptions FavListOptionsFor(const QString& programFolder, const QString& listPath) {
    return {QDir(programFolder).filePath(kFavListSideFileName), listPath};
}

QString SideFileNotWrittenText(const QString& why) {
    return kFavListSideFileName + QStringLiteral("を書き込めませんでした。\r\n") + why;
}

std::unique_ptr<PointFormat> MakeFavListFormat() {
    return std::make_unique<FavListFormat>();
}

} // namespace pinwright
