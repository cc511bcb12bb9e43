#include "base/shift_jis.h"
#include "formats/coordinate_text.h"
#include "formats/csv_text.h"
#include "formats/format_texts.h"
#include "formats/interop_dates.h"
#include "formats/interop_formats.h"
#include "formats/interop_points.h"

#include <QIODevice>

namespace pinwright {

namespace {

// Which column holds what, by the header row's names in English or Japanese.
struct CsvColumns {
    int name = -1;
    int latitude = -1;
    int longitude = -1;
    int date = -1;
    int symbol = -1;
    int description = -1;

    bool hasCoordinates() const { return latitude >= 0 && longitude >= 0; }
};

CsvColumns ColumnsOf(const QStringList& header) {
    static const struct {
        int CsvColumns::*column;
        std::initializer_list<const char16_t*> names;
    } kNames[] = {
        {&CsvColumns::name, {u"name", u"名称", u"名前", u"title"}},
        {&CsvColumns::latitude, {u"lat", u"latitude", u"緯度"}},
        {&CsvColumns::longitude, {u"lon", u"lng", u"long", u"longitude", u"経度"}},
        {&CsvColumns::date, {u"date", u"日付", u"time"}},
        {&CsvColumns::symbol, {u"symbol", u"記号"}},
        {&CsvColumns::description, {u"description", u"desc", u"説明", u"メモ"}},
    };
    CsvColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const QString cell = header.at(i).trimmed();
        for (const auto& entry : kNames) {
            if (columns.*entry.column >= 0)
                continue;
            for (const char16_t* name : entry.names) {
                if (cell.compare(QStringView(name), Qt::CaseInsensitive) == 0) {
                    columns.*entry.column = i;
                    break;
                }
            }
        }
    }
    return columns;
}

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

Result<FormatReport> ReadCsv(QIODevice& input, const ReadOptions& options, const PointSink& sink) {
    const QString text = DecodeCsvBytes(input.readAll());
    const QChar delimiter = DetectCsvDelimiter(text);
    CsvRecordReader records(text, delimiter);
    QStringList fields;
    qint64 line = 0;
    auto quoteError = [&] {
        return Result<FormatReport>::failure(ReadErrorText(
            options.fileName, records.unterminatedQuoteLine(),
            QStringLiteral("引用符（\"）が閉じられないままファイルが終わっています")));
    };
    bool haveHeader = false;
    while (!haveHeader && records.next(fields, line))
        haveHeader = !IsBlankRecord(fields);
    if (records.unterminatedQuote())
        return quoteError();
    const CsvColumns columns = ColumnsOf(fields);
    if (!columns.hasCoordinates())
        return Result<FormatReport>::failure(ReadErrorText(
            options.fileName, haveHeader ? line : 0,
            QStringLiteral("見出し行に緯度と経度の列がありません（name,lat,lon,date,symbol "
                           "または 名称,緯度,経度 のような見出しが必要です）")));

    PointCollector collector(options, sink);
    const int year = options.readAt.date().year();
    while (!collector.stopped() && records.next(fields, line)) {
        if (IsBlankRecord(fields))
            continue;
        const auto lat = ReadCoordinateText(Cell(fields, columns.latitude));
        const auto lon = ReadCoordinateText(Cell(fields, columns.longitude));
        if (!lat || !lon) {
            ++collector.skipped().noPosition;
            continue;
        }
        FoundPoint found;
        found.line = line;
        found.name = Cell(fields, columns.name);
        found.latitude = *lat;
        found.longitude = *lon;
        found.date = ReadTimestamp(Cell(fields, columns.date), ZonelessTime::Local, year,
                                   collector.localTimes());
        found.symbol = SymbolFromText(Cell(fields, columns.symbol));
        found.description = Cell(fields, columns.description);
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
    // A header row naming a latitude and a longitude column.
    int sniff(QByteArrayView head) const override {
        // The head may end inside a character; its first line is all that counts.
        qsizetype end = 0;
        while (end < head.size() && head.at(end) != '\n' && head.at(end) != '\r')
            ++end;
        const QString firstLine = DecodeCsvBytes(head.first(end).toByteArray());
        CsvRecordReader reader(firstLine, DetectCsvDelimiter(firstLine));
        QStringList fields;
        qint64 line = 0;
        if (!reader.next(fields, line))
            return 0;
        return ColumnsOf(fields).hasCoordinates() ? 80 : 0;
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
