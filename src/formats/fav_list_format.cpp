#include "formats/fav_list_format.h"

#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "base/shift_jis_append.h"
#include "formats/fav_list.h"

#include <QIODevice>

namespace pinwright {

namespace {

class FavListWriter : public PointWriter {
public:
    FavListWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options) {
        pending_.reserve(kPieceBytes + 4096);
    }

    // The bytes of FavListLine in Shift-JIS, many lines written at a time.
    // A line whose characters each have a Shift-JIS form of their own is
    // written field by field; any other is made whole and encoded as such.
    Status write(const Point& point) override {
        const qsizetype lineStart = pending_.size();
        bool direct = true;
        for (const QString* field :
             {&point.name, &point.latitude, &point.longitude, &point.scale, &point.date}) {
            if (!AppendShiftJisDirect(pending_, *field, notes_)) {
                direct = false;
                break;
            }
            pending_ += ',';
        }
        if (direct) {
            pending_ += "1\n";
        } else {
            pending_.truncate(lineStart);
            QString line =
                FavListLine(point.name, point.latitude, point.longitude, point.scale, point.date);
            line += u'\n';
            AppendShiftJis(pending_, line, notes_);
        }
        ++report_.points;
        return pending_.size() >= kPieceBytes ? flush() : Status{};
    }

    Result<FormatReport> finish() override {
        if (const Status flushed = flush(); !flushed)
            return Result<FormatReport>::failure(flushed.errorText());
        return report_;
    }

private:
    static constexpr qsizetype kPieceBytes = 64 * 1024;

    Status flush() {
        report_.textReplaced = report_.textReplaced || notes_.lostCharacters;
        if (pending_.isEmpty())
            return {};
        const bool written = output_.write(pending_) == pending_.size();
        pending_.resize(0);
        if (!written)
            return Status::failure(CannotWriteText(options_.fileName));
        return {};
    }

    QByteArray pending_;
    QIODevice& output_;
    WriteOptions options_;
    FormatReport report_;
    ShiftJisNotes notes_;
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
