#include "formats/fav_list_format.h"

#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "formats/fav_list.h"

#include <QIODevice>

namespace pinwright {

namespace {

class FavListWriter : public PointWriter {
public:
    FavListWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options) {}

    // Lines are encoded a piece of many lines at a time: the same bytes as
    // line by line.
    Status write(const Point& point) override {
        pending_ +=
            FavListLine(point.name, point.latitude, point.longitude, point.scale, point.date);
        pending_ += u'\n';
        ++report_.points;
        return pending_.size() >= kPieceUnits ? flush() : Status{};
    }

    Result<FormatReport> finish() override {
        if (const Status flushed = flush(); !flushed)
            return Result<FormatReport>::failure(flushed.errorText());
        return report_;
    }

private:
    static constexpr qsizetype kPieceUnits = 32 * 1024;

    Status flush() {
        if (pending_.isEmpty())
            return {};
        const EncodedText encoded = EncodeShiftJis(pending_);
        pending_.resize(0);
        report_.textReplaced = report_.textReplaced || encoded.lostCharacters;
        if (output_.write(encoded.bytes) != encoded.bytes.size())
            return Status::failure(CannotWriteText(options_.fileName));
        return {};
    }

    QString pending_;
    QIODevice& output_;
    WriteOptions options_;
    FormatReport report_;
};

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

    std::unique_ptr<PointWriter> writer(QIODevice& output,
                                        const WriteOptions& options) const override {
        return std::make_unique<FavListWriter>(output, options);
    }
};

} // namespace

std::unique_ptr<PointFormat> MakeFavListFormat() {
    return std::make_unique<FavListFormat>();
}

} // namespace pinwright
