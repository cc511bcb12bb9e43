// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/capped_device.h"
#include "formats/format_texts.h"
#include "formats/interop_formats.h"
#include "formats/interop_points.h"
#include "formats/kml_document.h"
#include "formats/kmz_archive.h"

#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

namespace pinwright {

namespace {

// The entry the archive's main KML is in; empty when it has none.
QString MainKmlEntry(const QStringList& names) {
    // Compares the whole entry name, so "files/doc.kml" does not match. This pass runs over the
    // full list first, so doc.kml wins even when another root entry such as "a.kml" is listed
    // before it.
    for (const QString& name : names) {
        if (name.compare(QLatin1String("doc.kml"), Qt::CaseInsensitive) == 0)
            return name;
    }
    for (const QString& name : names) {
        if (!name.contains(u'/') && !name.contains(u'\\') &&
            name.endsWith(QLatin1String(".kml"), Qt::CaseInsensitive))
            return name;
    }
    return {};
}

QString MiB(qint64 bytes) {
    // Shifting by 20 divides by 1048576 and rounds down: 268435456 bytes give "256".
    return QString::number(bytes >> 20);
}

// Buffers the archive in memory; zip reading needs to seek.
class KmzWriter final : public PointWriter {
public:
    KmzWriter(QIODevice& output, const WriteOptions& options) : output_(output), options_(options) {
        // Has to be open before the KML writer is made, because its constructor already writes the
        // start of the document.
        kml_.open(QIODevice::WriteOnly);
        kmlWriter_ = MakeKmlDocumentWriter(kml_, options);
    }

    Status write(const Point& point) override { return kmlWriter_->write(point); }

    Result<FormatReport> finish() override {
        // Completes the XML in kml_; only then is there a whole document to pack.
        auto report = kmlWriter_->finish();
        if (!report)
            return report;
        QBuffer archive;
        archive.open(QIODevice::ReadWrite);
        {
            // The archive is built in a buffer inside this block, and closing it writes the
            // central directory. A failure in here returns before anything has gone to the output.
            QuaZip zip(&archive);
            zip.setAutoClose(false);
            if (!zip.open(QuaZip::mdCreate))
                return failure();
            QuaZipFile entry(&zip);
            QuaZipNewInfo info(QStringLiteral("doc.kml"));
            // A fixed entry time keeps the same points giving the same bytes.
            info.dateTime = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
            if (!entry.open(QIODevice::WriteOnly, info))
                return failure();
            // A short write counts as failure, since the entry would hold a cut document.
            if (entry.write(kml_.data()) != kml_.data().size())
                return failure();
            entry.close();
            // Asked after close(), because closing finishes the compressed data and can itself
            // fail.
            if (entry.getZipError() != UNZ_OK)
                return failure();
            zip.close();
            if (zip.getZipError() != UNZ_OK)
                return failure();
        }
        const QByteArray& bytes = archive.data();
        // The one place the output is written to: the complete archive in a single call.
        if (output_.write(bytes) != bytes.size())
            return failure();
        return report;
    }

private:
    Result<FormatReport> failure() const {
        return Result<FormatReport>::failure(FileLineText(options_.fileName, 0, kNotWrittenReason));
    }

    QIODevice& output_;
    // A copy, so failure() can still name the file when finish() runs after the caller's options
    // are gone.
    WriteOptions options_;
    // Declared before kmlWriter_, which writes into it, so that the writer is destroyed first.
    QBuffer kml_;
    std::unique_ptr<PointWriter> kmlWriter_;
};

class KmzFormat final : public PointFormat {
public:
    QString id() const override { return QStringLiteral("kmz"); }
    QString displayName() const override { return QStringLiteral("KMZ"); }
    QStringList extensions() const override { return {QStringLiteral("kmz")}; }
    int sniff(QByteArrayView head) const override {
        // Each zip whose first record is a local file header starts with these four bytes, so they
        // alone do not prove a KMZ.
        if (!head.startsWith(QByteArrayView("PK\x03\x04")))
            return 0;
        // The first entry's name starts at byte 30.
        const QByteArrayView name = head.sliced(qMin<qsizetype>(30, head.size()));
        // A first entry doc.kml, as KmzWriter makes it, scores 100. Another zip gets 50, leaving
        // room for a format that is surer of it. A head shorter than 30 bytes gives an empty name
        // and so 50 too.
        return name.startsWith(QByteArrayView("doc.kml")) ? 100 : 50;
    }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadKmzArchive(input, options, sink);
    }
    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<KmzWriter>(output, options)};
    }
};

} // namespace

Result<FormatReport> ReadKmzArchive(QIODevice& input, const ReadOptions& options,
                                    const PointSink& sink, qint64 maxInflatedBytes) {
    auto fail = [&](const QString& reason) {
        return Result<FormatReport>::failure(ReadErrorText(options.fileName, 0, reason));
    };
    // Zip reading seeks; a pipe is read into memory first, within the same cap.
    QBuffer buffered;
    // Points at the input or at the buffer above, which is declared outside the branch because the
    // zip reads from it until the function ends.
    QIODevice* device = &input;
    if (input.isSequential()) {
        // Asks for one byte more than the cap, which tells an input of exactly the cap from a
        // larger one.
        QByteArray bytes = input.read(maxInflatedBytes + 1);
        if (bytes.size() > maxInflatedBytes)
            return fail(
                QStringLiteral("%1 MiB を超える KMZ は読みません").arg(MiB(maxInflatedBytes)));
        buffered.setData(bytes);
        buffered.open(QIODevice::ReadOnly);
        device = &buffered;
    }
    QuaZip zip(device);
    // QuaZip would otherwise close the device with the archive, but the input belongs to the
    // caller.
    zip.setAutoClose(false);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(QStringLiteral("ZIP（KMZ）の形式が正しくないか、途中で終わっています"));
    const QString entryName = MainKmlEntry(zip.getFileNameList());
    if (entryName.isEmpty())
        return fail(QStringLiteral("KMZ の中に KML ファイル（doc.kml）がありません"));
    const QString tooLarge = QStringLiteral("%1 は展開すると %2 MiB を超えるため読みません")
                                 .arg(entryName, MiB(maxInflatedBytes));
    if (!zip.setCurrentFile(entryName))
        return fail(QStringLiteral("ZIP（KMZ）の形式が正しくありません"));
    QuaZipFileInfo64 info;
    // Refuses by the size the archive states, before any point reaches the sink. That figure may
    // be wrong, so the bytes that really come out are limited by the CappedDevice below as well.
    if (zip.getCurrentFileInfo(&info) && info.uncompressedSize > quint64(maxInflatedBytes))
        return fail(tooLarge);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return fail(
            QStringLiteral("%1 を開けません（暗号化されているか、壊れています）").arg(entryName));
    CappedDevice capped(entry, maxInflatedBytes);
    // The copy gets a name holding both archive and entry, such as "trip.kmz の doc.kml", so
    // messages with line numbers point into the inner file. It must live through the read, as the
    // collector keeps a reference to it.
    ReadOptions inner = options;
    inner.fileName = QStringLiteral("%1 の %2").arg(options.fileName, entryName);
    bool stopped = false;
    // Wraps the sink to note whether it asked to stop, which the returned report does not tell.
    auto result = ReadKmlDocument(capped, inner, [&](Point&& point) {
        stopped = !sink(std::move(point));
        return !stopped;
    });
    // Tested before the result, because input that ends at the cap also looks like broken XML, and
    // the size is the real reason.
    if (capped.exceeded())
        return fail(tooLarge);
    if (!result)
        return result;
    // The checksum can be judged only when the entry was read to its end, and its error shows up
    // on close. After an early stop the check is left out. When it fails, the points are already
    // with the sink, so the caller must go by the result.
    if (!stopped) {
        entry.close();
        if (entry.getZipError() != UNZ_OK)
            return fail(QStringLiteral("%1 が壊れています（CRC が合いません）").arg(entryName));
    }
    return result;
}

std::unique_ptr<PointFormat> MakeKmzFormat() {
    return std::make_unique<KmzFormat>();
}

} // namespace pinwright
