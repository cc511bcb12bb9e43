// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/csv_columns.h"
#include "formats/csv_coordinate_cell.h"
#include "formats/csv_encoding.h"
#include "formats/csv_text.h"
#include "formats/csv_timestamp.h"
#include "formats/format_texts.h"
#include "formats/interop_dates.h"
#include "formats/interop_formats.h"
#include "formats/interop_points.h"

#include <QIODevice>

namespace pinwright {

namespace {

QString Cell(const QStringList& fields, int column) {
    return column >= 0 && column < fields.size() ? fields.at(column) : QString();
}

bool IsBlankRecord(const QStringList& fields) {
    for (const QString& field : fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The next record that holds anything; false at the end.
bool NextRecordWithText(CsvRecordReader& records, QStringList& fields, qint64& line) {
    while (records.next(fields, line)) {
        if (!IsBlankRecord(fields))
            return true;
    }
    return false;
}

// A record without a header row: its first two cells are a latitude and a
// longitude in range.
bool IsCoordinateRecord(const QStringList& fields, QChar delimiter) {
    if (fields.size() < 2)
        return false;
    const auto lat = ReadCsvCoordinateCell(fields.at(0), delimiter);
    const auto lon = ReadCsvCoordinateCell(fields.at(1), delimiter);
    return lat && lon && IsWgs84Coordinate(*lat, *lon);
}

// How the first record that holds anything is taken: as the header, or as
// the first point of a file without one. An error when it is neither.
struct CsvLayout {
    CsvColumns columns;
    bool firstRecordIsPoint = false;
};

Result<CsvLayout> LayoutOf(const QStringList& first, bool haveRecord, qint64 line, QChar delimiter,
                           const QString& fileName) {
    CsvLayout layout{ColumnsOfHeader(first), false};
    if (layout.columns.hasCoordinates())
        return layout;
    if (haveRecord && IsCoordinateRecord(first, delimiter))
        return CsvLayout{ColumnsWithoutHeader(), true};
    if (!layout.columns.grid.isEmpty())
        return Result<CsvLayout>::failure(ReadErrorText(
            fileName, line,
            QStringLiteral(
                "%1 の座標だけのファイルには対応していません（緯度と経度の列が必要です）")
                .arg(layout.columns.grid)));
    return Result<CsvLayout>::failure(ReadErrorText(
        fileName, haveRecord ? line : 0,
        QStringLiteral("見出し行に緯度と経度の列がありません（name,lat,lon,date,symbol "
                       "または 名称,緯度,経度 のような見出しが必要です）")));
}

Result<FormatReport> ReadCsv(QIODevice& input, const ReadOptions& options, const PointSink& sink) {
    const DecodedCsv decoded = DecodeCsvFile(input.readAll());
    const QChar delimiter = DetectCsvDelimiter(decoded.text);
    CsvRecordReader records(decoded.text, delimiter);
    QStringList fields;
    qint64 line = 0;
    auto quoteError = [&] {
        return Result<FormatReport>::failure(ReadErrorText(
            options.fileName, records.unterminatedQuoteLine(),
            QStringLiteral("引用符（\"）が閉じられないままファイルが終わっています")));
    };
    bool haveRecord = NextRecordWithText(records, fields, line);
    if (records.unterminatedQuote())
        return quoteError();
    Result<CsvLayout> layout = LayoutOf(fields, haveRecord, line, delimiter, options.fileName);
    // A title line before the header: the header may come second.
    qint64 titleLine = 0;
    if (!layout.ok() && haveRecord) {
        const qint64 firstLine = line;
        QStringList second;
        if (NextRecordWithText(records, second, line)) {
            const Result<CsvLayout> below =
                LayoutOf(second, true, line, delimiter, options.fileName);
            if (below.ok()) {
                layout = below;
                fields = second;
                titleLine = firstLine;
            }
        }
    }
    if (records.unterminatedQuote())
        return quoteError();
    if (!layout.ok())
        return Result<FormatReport>::failure(layout.errorText());
    const CsvColumns& columns = layout->columns;

    PointCollector collector(options, sink);
    if (titleLine > 0)
        collector.warn(titleLine, QStringLiteral("見出しの前の行を表題として読み飛ばしました"));
    if (!decoded.replacedLines.empty())
        collector.warn(0, ReplacedBytesReason(decoded.replacedLines));
    if (decoded.utf8LinesReadAsShiftJis)
        collector.warn(0, MixedEncodingReason());
    const int year = options.readAt.date().year();
    bool pending = layout->firstRecordIsPoint;
    while (!collector.stopped() && (pending || records.next(fields, line))) {
        pending = false;
        if (IsBlankRecord(fields))
            continue;
        const auto lat = ReadCsvCoordinateCell(Cell(fields, columns.latitude), delimiter);
        const auto lon = ReadCsvCoordinateCell(Cell(fields, columns.longitude), delimiter);
        if (!lat || !lon) {
            ++collector.skipped().noPosition;
            continue;
        }
        FoundPoint found;
        found.line = line;
        // Without a header the cells are often written ", " apart.
        found.name = layout->firstRecordIsPoint ? Cell(fields, columns.name).trimmed()
                                                : Cell(fields, columns.name);
        found.latitude = *lat;
        found.longitude = *lon;
        found.date = ReadCsvTimestamp(Cell(fields, columns.date), Cell(fields, columns.time),
                                      columns.utc, year, collector.localTimes());
        found.symbol = SymbolFromText(Cell(fields, columns.symbol));
        found.description = layout->firstRecordIsPoint ? Cell(fields, columns.description).trimmed()
                                                       : Cell(fields, columns.description);
        collector.add(std::move(found));
    }
    if (records.unterminatedQuote())
        return quoteError();
    return collector.takeReport();
}

bool IsShiftJisName(const QString& encoding) {
    const QString name = encoding.trimmed().toLower();
    return name == u"shift_jis" || name == u"shift-jis" || name == u"sjis" || name == u"cp932" ||
           name == u"windows-31j";
}

bool IsUtf8Name(const QString& encoding) {
    const QString name = encoding.trimmed().toLower();
    return name.isEmpty() || name == u"utf-8" || name == u"utf8";
}

// UTF-8 with a byte order mark, so that spreadsheets show Japanese, or
// Shift-JIS without one for older tools; CR LF line ends as RFC 4180 has them.
class CsvWriter final : public PointWriter {
public:
    CsvWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options), shiftJis_(IsShiftJisName(options.encoding)) {
        if (!shiftJis_ && !IsUtf8Name(options.encoding)) {
            error_ = FileLineText(
                options.fileName, 0,
                QStringLiteral("文字コード「%1」には対応していません（utf-8 または shift_jis）")
                    .arg(options.encoding));
            return;
        }
        if (!shiftJis_)
            put("\xEF\xBB\xBF");
        putLine(QStringLiteral("name,lat,lon,date,symbol"));
    }

    Status write(const Point& point) override {
        if (!error_.isEmpty())
            return Status::failure(error_);
        const auto coordinate = CoordinateOf(point, report_.skipped);
        if (!coordinate)
            return {};
        const QChar comma = u',';
        putLine(CsvField(point.name, comma) + comma + coordinate->latitudeText + comma +
                coordinate->longitudeText + comma + CsvField(point.date, comma) + comma +
                CsvField(point.symbol, comma));
        ++report_.points;
        if (!error_.isEmpty())
            return Status::failure(error_);
        return {};
    }

    Result<FormatReport> finish() override {
        if (!error_.isEmpty())
            return Result<FormatReport>::failure(error_);
        if (lostCharacterLines_ > 0)
            report_.warnings << FileLineText(
                options_.fileName, 0,
                QStringLiteral("Shift-JIS にない文字を「?」にしました（%1 行）")
                    .arg(lostCharacterLines_));
        if (report_.skipped.total() > 0)
            report_.warnings << SkippedWhileWritingText(options_.fileName, report_.skipped);
        return report_;
    }

private:
    void putLine(const QString& line) {
        const QString withEnd = line + QStringLiteral("\r\n");
        if (shiftJis_) {
            const EncodedText encoded = EncodeShiftJis(withEnd);
            if (encoded.lostCharacters)
                ++lostCharacterLines_;
            put(encoded.bytes);
        } else {
            put(withEnd.toUtf8());
        }
    }

    void put(QByteArrayView bytes) {
        if (error_.isEmpty() && output_.write(bytes.data(), bytes.size()) != bytes.size())
            error_ = FileLineText(options_.fileName, 0, kNotWrittenReason);
    }

    QIODevice& output_;
    WriteOptions options_;
    bool shiftJis_ = false;
    FormatReport report_;
    int lostCharacterLines_ = 0;
    QString error_;
};

class CsvFormat final : public PointFormat {
public:
    QString id() const override { return QStringLiteral("csv"); }
    QString displayName() const override { return QStringLiteral("CSV"); }
    QStringList extensions() const override {
        // A ".txt" holding CSV is recognised by its header row, not its name.
        return {QStringLiteral("csv"), QStringLiteral("tsv")};
    }
    // A header row naming a latitude and a longitude column, or first
    // records that are a latitude and a longitude, blank lines passed over.
    int sniff(QByteArrayView head) const override {
        // The head may end inside a character or a record: its last line is
        // left out.
        qsizetype end = head.size();
        while (end > 0 && head.at(end - 1) != '\n' && head.at(end - 1) != '\r')
            --end;
        const QString text = DecodeCsvBytes((end > 0 ? head.first(end) : head).toByteArray());
        const QChar delimiter = DetectCsvDelimiter(text);
        CsvRecordReader reader(text, delimiter);
        QStringList fields;
        qint64 line = 0;
        if (!NextRecordWithText(reader, fields, line))
            return 0;
        const CsvColumns columns = ColumnsOfHeader(fields);
        if (columns.hasCoordinates())
            return 80;
        // A title line, then the header.
        if (!IsCoordinateRecord(fields, delimiter)) {
            CsvRecordReader below(text, delimiter);
            QStringList second;
            NextRecordWithText(below, second, line);
            if (NextRecordWithText(below, second, line) && ColumnsOfHeader(second).hasCoordinates())
                return 70;
        }
        // Grid coordinates: the reader names the grid it cannot read.
        if (!columns.grid.isEmpty())
            return 60;
        // Without a header: the first records are pairs, then text.
        int pairs = 0;
        for (int records = 0; records < 3; ++records) {
            if (!IsBlankRecord(fields) && !IsCoordinateRecord(fields, delimiter))
                return 0;
            pairs += IsBlankRecord(fields) ? 0 : 1;
            if (!reader.next(fields, line))
                break;
        }
        return pairs >= 2 ? 55 : pairs == 1 ? 40 : 0;
    }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadCsv(input, options, sink);
    }
    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<CsvWriter>(output, options)};
    }
};

} // namespace

std::unique_ptr<PointFormat> MakeCsvFormat() {
    return std::make_unique<CsvFormat>();
}

} // namespace pinwright
