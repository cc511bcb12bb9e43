#include "formats/point_list_format.h"

#include "base/file_texts.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "formats/page_file.h"
#include "formats/point_list_lines.h"
#include "formats/text_encoding.h"

#include <QIODevice>

namespace pinwright {

namespace {

// A number, and nothing else, in a coordinate field.
bool IsNumberText(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// True when the first line that holds anything is a page-file line: six or
// more fields, the second and third numbers.
bool StartsWithPointLine(QByteArrayView head) {
    const QString text = DecodeDetectedText(head.toByteArray());
    for (const QString& line : SplitLines(text, LineRule::LfOnly)) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        return fields.size() >= 6 && IsNumberText(fields[1]) && IsNumberText(fields[2]);
    }
    return false;
}

// Lines are gathered into a piece of about this many units of text, then
// encoded and written together.
constexpr qsizetype kWritePieceUnits = 32 * 1024;

class PointListWriter : public PointWriter {
public:
    PointListWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options) {
        pending_.reserve(kWritePieceUnits + 1024);
    }

    // The bytes are those of PageFileBytes for all the points: each line is
    // made of the storable texts, and the Shift-JIS form of a piece of whole
    // lines is the same as that of the lines one by one.
    Status write(const Point& point) override {
        Point storable = point;
        if (MakePointStorable(storable))
            report_.textReplaced = true;
        for (const QString* field : {&storable.name, &storable.latitude, &storable.longitude,
                                     &storable.scale, &storable.date, &storable.symbol}) {
            pending_ += *field;
            pending_ += u',';
        }
        pending_ += u"0\n";
        ++report_.points;
        return pending_.size() >= kWritePieceUnits ? flush() : Status{};
    }

    Result<FormatReport> finish() override {
        if (const Status flushed = flush(); !flushed)
            return Result<FormatReport>::failure(flushed.errorText());
        return report_;
    }

private:
    Status flush() {
        if (pending_.isEmpty())
            return {};
        const EncodedText encoded = EncodeShiftJis(pending_);
        // A character lost or swapped for its Windows twin: the file holds
        // other text than the point.
        if (encoded.lostCharacters || !IsPlainAscii(pending_))
            if (encoded.lostCharacters || DecodeShiftJis(encoded.bytes) != pending_)
                report_.textReplaced = true;
        pending_.resize(0);
        if (output_.write(encoded.bytes) != encoded.bytes.size())
            return Status::failure(CannotWriteText(options_.fileName));
        return {};
    }

    static bool IsPlainAscii(QStringView text) {
        for (const QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    }

    QIODevice& output_;
    WriteOptions options_;
    FormatReport report_;
    QString pending_;
};

class PointListFormat : public PointFormat {
public:
    QString id() const override { return QStringLiteral("txt"); }
    QString displayName() const override { return QStringLiteral("地点リスト"); }
    QStringList extensions() const override { return {QStringLiteral("txt")}; }

    int sniff(QByteArrayView head) const override {
        if (!LooksLikeText(head))
            return 0;
        if (StartsWithPointLine(head))
            return 70;
        // Any other text may be a point list that stops at once: only its
        // extension says so.
        return 10;
    }

    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }

    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadPointListLines(input, options, sink);
    }

    std::unique_ptr<PointWriter> writer(QIODevice& output,
                                        const WriteOptions& options) const override {
        return std::make_unique<PointListWriter>(output, options);
    }
};

} // namespace

std::unique_ptr<PointFormat> MakePointListFormat() {
    return std::make_unique<PointListFormat>();
}

} // namespace pinwright
