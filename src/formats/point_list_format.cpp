#include "formats/point_list_format.h"

#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "formats/page_file.h"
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

class PointListWriter : public PointWriter {
public:
    PointListWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options) {}

    Status write(const Point& point) override {
        PointList one{point};
        PageSaveResult adjusted;
        const QByteArray bytes = PageFileBytes(one, adjusted);
        report_.textReplaced = report_.textReplaced || adjusted.cellsAdjusted;
        if (output_.write(bytes) != bytes.size())
            return Status::failure(
                QStringLiteral("%1 に書き込めませんでした。").arg(options_.fileName));
        ++report_.points;
        return {};
    }

    Result<FormatReport> finish() override { return report_; }

private:
    QIODevice& output_;
    WriteOptions options_;
    FormatReport report_;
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
        const QByteArray bytes = input.readAll();
        if (input.isReadable() && !input.atEnd())
            return Result<FormatReport>::failure(
                QStringLiteral("%1 を読み込めませんでした。").arg(options.fileName));
        PageLinesRead read =
            PointsOfPageLines(SplitLines(DecodeDetectedText(bytes), LineRule::LfOnly));
        FormatReport report;
        if (read.stoppedAtLine > 0)
            report.warnings << PageStopWarning(options.fileName, read.stoppedAtLine);
        for (Point& point : read.points) {
            if (options.tokyoDatum)
                ShiftTokyoToWgs84(point);
            ++report.points;
            if (!sink(std::move(point)))
                break;
        }
        return report;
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
