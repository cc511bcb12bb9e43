// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/point_list_format.h"

#include "base/file_texts.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "formats/buffered_point_writer.h"
#include "formats/page_file.h"
#include "formats/point_list_lines.h"
#include "formats/storable_text.h"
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

// A page-file line: six or more fields, the second and third numbers.
bool IsPointLine(const QString& line) {
    const QStringList fields = line.split(u',');
    return fields.size() >= 6 && IsNumberText(fields[1]) && IsNumberText(fields[2]);
}

// How the first lines that hold anything look: blank lines are passed over,
// and a first line that is no point line (a title, a header) does not
// decide alone.
enum class HeadLines { Empty, PointLines, PointLinesAfterOther, OtherText };

HeadLines LinesOfHead(QByteArrayView head) {
    constexpr int kLinesLooked = 3;
    const QString text = DecodeDetectedText(head.toByteArray());
    int looked = 0;
    for (const QString& line : SplitLines(text, LineRule::LfOnly)) {
        if (line.trimmed().isEmpty())
            continue;
        if (IsPointLine(line))
            return looked == 0 ? HeadLines::PointLines : HeadLines::PointLinesAfterOther;
        if (++looked == kLinesLooked)
            break;
    }
    return looked == 0 ? HeadLines::Empty : HeadLines::OtherText;
}

class PointListWriter : public BufferedPointWriter {
public:
    PointListWriter(QIODevice& output, const WriteOptions& options)
        : BufferedPointWriter(output, options.fileName, ReplacedText::LostOrTwin) {}

private:
    // The bytes are those of PageFileBytes for all the points: each line is
    // made of the storable texts in Shift-JIS. A point whose texts are
    // storable as they are and whose characters each have a Shift-JIS form
    // of their own is written field by field; any other is written as its
    // line made whole.
    void appendPoint(const Point& point) override {
        appendLine(
            {&point.name, &point.latitude, &point.longitude, &point.scale, &point.date,
             &point.symbol},
            ',', "0\n", [&] { return storableLine(point); }, &IsStorableAsItIs);
    }

    QString storableLine(const Point& point) {
        Point storable = point;
        if (MakePointStorable(storable))
            report().textReplaced = true;
        QString line;
        for (const QString* field : {&storable.name, &storable.latitude, &storable.longitude,
                                     &storable.scale, &storable.date, &storable.symbol}) {
            line += *field;
            line += u',';
        }
        line += u"0\n";
        return line;
    }
};

class PointListFormat : public PointFormat {
public:
    QString id() const override { return QStringLiteral("txt"); }
    QString displayName() const override { return QStringLiteral("地点リスト"); }
    QStringList extensions() const override { return {QStringLiteral("txt")}; }

    int sniff(QByteArrayView head) const override {
        if (!LooksLikeText(head))
            return 0;
        switch (LinesOfHead(head)) {
        case HeadLines::PointLines:
            return 70;
        case HeadLines::PointLinesAfterOther:
            // Point lines after a title: a point list by its name, but not
            // sure enough to take a file named as another format (a .poi's
            // records have as many fields).
            return 20;
        case HeadLines::Empty:
            // An empty list: only its extension says so.
            return 10;
        case HeadLines::OtherText:
            break;
        }
        // Text without a point line is no point list, whatever its name.
        return 0;
    }

    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }

    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadPointListLines(input, options, sink);
    }

    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<PointListWriter>(output, options)};
    }
};

} // namespace

std::unique_ptr<PointFormat> MakePointListFormat() {
    return std::make_unique<PointListFormat>();
}

} // namespace pinwright
