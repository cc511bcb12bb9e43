// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_format.h"

#include "base/file_texts.h"
#include "base/shift_jis.h"
#include "coords/datum.h"
#include "formats/buffered_point_writer.h"
#include "formats/format_texts.h"
#include "formats/poi_dms_text.h"
#include "formats/poi_export.h"
#include "formats/poi_record_pieces.h"
#include "formats/text_encoding.h"

#include <QIODevice>
#include <QRegularExpression>

namespace pinwright {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The sections of the template among the format's own options.
std::optional<PoiTemplate> SectionsOf(const std::any& formatOptions) {
    const PoiOptions* own = FormatOptionsOf<PoiOptions>(formatOptions);
    if (!own)
        return std::nullopt;
    return ParsePoiTemplate(SplitLines(own->templateText, LineRule::CrLfOrLf));
}

QString NoTemplate(const QString& fileName) {
    return QStringLiteral("%1: .poi のテンプレートが正しくありません。").arg(fileName) +
           kPoiTemplateLayoutHint;
}

// The record of the template as a pattern: its text as it is, the name any
// text within a line, each coordinate degrees, minutes and seconds
// separated by ",". A placeholder that comes again must repeat its first text.
struct RecordPattern {
    QRegularExpression expression;
    int nameGroup = 0;
    int latitudeGroup = 0;
    int longitudeGroup = 0;
};

std::optional<RecordPattern> PatternOf(QString record) {
    record.replace(kCrLf, QStringLiteral("\n"));
    static const QRegularExpression placeholder(QStringLiteral("#(NAME|LAT|LON)#"));
    const QString dms = QStringLiteral("(-?\\d+,\\d+,\\d+(?:\\.\\d+)?)");
    RecordPattern pattern;
    QString text = QStringLiteral("^");
    qsizetype last = 0;
    int groups = 0;
    for (auto it = placeholder.globalMatch(record); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += QRegularExpression::escape(record.mid(last, match.capturedStart() - last));
        last = match.capturedEnd();
        const QString which = match.captured(1);
        int& group = which == u"NAME"  ? pattern.nameGroup
                     : which == u"LAT" ? pattern.latitudeGroup
                                       : pattern.longitudeGroup;
        if (group > 0) {
            text += QStringLiteral("\\%1").arg(group);
            continue;
        }
        group = ++groups;
        text += which == u"NAME" ? QStringLiteral("([^\\n]*?)") : dms;
    }
    text += QRegularExpression::escape(record.mid(last)) + QStringLiteral("$");
    if (pattern.latitudeGroup == 0 || pattern.longitudeGroup == 0)
        return std::nullopt;
    pattern.expression.setPattern(text);
    pattern.expression.setPatternOptions(QRegularExpression::MultilineOption);
    return pattern;
}

double DegreesOfDms(const QString& text) {
    const QStringList parts = text.split(u',');
    return parts[0].toDouble() + parts[1].toDouble() / 60 + parts[2].toDouble() / 3600;
}

class PoiWriter : public BufferedPointWriter {
public:
    PoiWriter(QIODevice& output, const WriteOptions& options, PoiTemplate sections)
        : BufferedPointWriter(output, options.fileName), sections_(std::move(sections)),
          recordPieces_(PoiRecordPieces::Of(sections_.record)) {}

private:
    void appendStart() override { put(sections_.header); }

    void appendPoint(const Point& point) override {
        // The record's bytes straight from the template's pieces where they
        // are sure to be those of the filled record, else the filled record.
        const PoiDegrees degrees = PoiDegreesOfRow(point.latitude, point.longitude);
        char16_t latitude[kPoiDmsCapacity];
        char16_t longitude[kPoiDmsCapacity];
        const int latitudeLength = PoiDmsInto(latitude, degrees.latitude);
        const int longitudeLength = PoiDmsInto(longitude, degrees.longitude);
        if (recordPieces_ && latitudeLength >= 0 && longitudeLength >= 0 &&
            recordPieces_->append(pending(), point.name, QStringView(latitude, latitudeLength),
                                  QStringView(longitude, longitudeLength), notes())) {
            pending() += "\r\n";
        } else {
            const PoiCoordinateTexts texts = PoiCoordinatesOfRow(point.latitude, point.longitude);
            put(FillPoiRecord(sections_.record, point.name, texts.latitude, texts.longitude));
        }
    }

    void appendEnd() override { put(sections_.footer); }

    // Each piece is followed by CR LF.
    void put(const QString& piece) {
        appendText(piece);
        pending() += "\r\n";
    }

    PoiTemplate sections_;
    std::optional<PoiRecordPieces> recordPieces_;
};

class PoiFormat : public PointFormat {
public:
    QString id() const override { return QStringLiteral("poi"); }
    QString displayName() const override { return QStringLiteral("ゴリラ/ストラーダ (.poi)"); }
    QStringList extensions() const override { return {QStringLiteral("poi")}; }
    // Its layout is the user's template: only the extension tells a .poi.
    int sniff(QByteArrayView head) const override { return LooksLikeText(head) ? 10 : 0; }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }

    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        const std::optional<PoiTemplate> sections = SectionsOf(options.formatOptions);
        if (!sections)
            return Result<FormatReport>::failure(NoTemplate(options.fileName));
        const std::optional<RecordPattern> pattern = PatternOf(sections->record);
        if (!pattern)
            return Result<FormatReport>::failure(
                QStringLiteral("%1: .poi のテンプレートの地点に #LAT# と #LON# がありません")
                    .arg(options.fileName));
        const QByteArray bytes = input.readAll();
        // The lines joined by LF, as the pattern's are.
        const QString text = SplitLines(DecodeDetectedText(bytes), LineRule::CrLfOrLf).join(u'\n');

        FormatReport report;
        for (auto it = pattern->expression.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            double latitude = DegreesOfDms(match.captured(pattern->latitudeGroup));
            double longitude = DegreesOfDms(match.captured(pattern->longitudeGroup));
            TransformDatum(latitude, longitude, DatumId::Tokyo, DatumDirection::ToWgs84);
            const QString name =
                pattern->nameGroup > 0 ? match.captured(pattern->nameGroup) : QString();
            ++report.points;
            if (!sink(MakePoint(name, latitude, longitude, options.readAt, options.defaultSymbol)))
                break;
        }
        return report;
    }

    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        std::optional<PoiTemplate> sections = SectionsOf(options.formatOptions);
        if (!sections)
            return Result<std::unique_ptr<PointWriter>>::failure(NoTemplate(options.fileName));
        return {std::make_unique<PoiWriter>(output, options, std::move(*sections))};
    }
};

} // namespace

QString PoiTemplateText(const PoiTemplate& sections) {
    return sections.header + kCrLf + u'#' + kCrLf + sections.record + kCrLf + u'#' + kCrLf +
           sections.footer + kCrLf;
}

std::unique_ptr<PointFormat> MakePoiFormat() {
    return std::make_unique<PoiFormat>();
}

} // namespace pinwright
