// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info_format.h"

#include "base/number_format.h"
#include "base/shift_jis.h"
#include "base/shift_jis_append.h"
#include "coords/datum.h"
#include "formats/buffered_point_writer.h"
#include "formats/registered_info.h"
#include "formats/registered_info_check.h"
#include "formats/registered_info_rows.h"
#include "formats/storable_text.h"

#include <array>

namespace pinwright {

namespace {

const QByteArrayView kMarker(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);

const QString kNewPointScaleText = QString::number(kNewPointScale);

// The symbol texts of the 256 symbol bytes, made once.
const std::array<QString, 256>& SymbolTexts() {
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = QString::number(i);
        return made;
    }();
    return texts;
}

// A point as the page line of the record holds it once read back: the
// line's fields, the name in the characters that Shift-JIS has. Made field
// by field, as PageLineOfRecord makes them, without the line.
Point PointOfRecord(const RegisteredRecord& record, const QString& readAtText, bool& replaced) {
    double latitude = record.latitude;
    double longitude = record.longitude;
    TransformDatum(latitude, longitude, DatumId::Tokyo, DatumDirection::ToWgs84);
    Point point;
    // The page name has no comma: it is the first field whole.
    if (IsStorableAsItIs(record.name)) {
        point.name = record.name;
    } else {
        point.name = PageNameOfDeviceName(record.name);
        if (point.name != record.name)
            replaced = true;
    }
    // The name as it reads back from Shift-JIS: a character it lacks as
    // "?", one it holds only as its Windows twin as that twin.
    QByteArray bytes;
    ShiftJisNotes notes;
    if (!AppendShiftJisDirect(bytes, point.name, notes)) {
        bytes.resize(0);
        AppendShiftJis(bytes, point.name, notes);
    }
    if (notes.changed || notes.lostCharacters) {
        point.name = DecodeShiftJis(bytes);
        replaced = true;
    }
    point.latitude = FormatFixed(latitude, 6);
    point.longitude = FormatFixed(longitude, 6);
    point.scale = kNewPointScaleText;
    point.date = readAtText;
    point.symbol = SymbolTexts()[record.symbol];
    return point;
}

class RegisteredInfoWriter : public BufferedPointWriter {
public:
    RegisteredInfoWriter(QIODevice& output, const WriteOptions& options)
        : BufferedPointWriter(output, options.fileName) {}

private:
    void appendStart() override { pending().append(kMarker); }

    void appendPoint(const Point& point) override {
        AppendRegisteredRecord(pending(), RegisteredRecordFromRow(point.name, point.latitude,
                                                                  point.longitude, point.symbol));
        if (point.name.size() > kRegisteredInfoNameUnits)
            report().namesCut = true;
    }

    void appendEnd() override { pending().append(kMarker); }
};

class RegisteredInfoFormat : public PointFormat {
public:
    QString id() const override { return QStringLiteral("bin"); }
    QString displayName() const override {
        return QStringLiteral("DiNAVI 地点登録 (RegisteredInfo.bin)");
    }
    QStringList extensions() const override {
        return {QStringLiteral("bin"), QStringLiteral("dat")};
    }

    // From the first bytes alone: a file that starts with the marker may be
    // one cut short; its extension decides.
    int sniff(QByteArrayView head) const override { return head.startsWith(kMarker) ? 30 : 0; }

    int sniffInput(QIODevice& input, QByteArrayView head) const override {
        return HasRegisteredInfoShape(input) ? 100 : sniff(head);
    }

    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }

    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        FormatReport report;
        if (!ReadRegisteredInfoInto(input, options, sink, report))
            return Result<FormatReport>::failure(
                QStringLiteral("%1 を最後まで読めませんでした").arg(options.fileName));
        return report;
    }

    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<RegisteredInfoWriter>(output, options)};
    }
};

} // namespace

bool ReadRegisteredInfoInto(QIODevice& input, const ReadOptions& options, const PointSink& sink,
                            FormatReport& report) {
    if (!HasRegisteredInfoShape(input))
        report.warnings << QStringLiteral("%1 は RegisteredInfo.bin の形 (15 02、536 バイトの"
                                          "記録、15 02) になっていません。読めた分を変換しました")
                               .arg(options.fileName);
    // A copy that stopped part-way: the last record is missing bytes.
    if (!HasWholeRegisteredRecords(input.size()))
        report.warnings << EndsInsideRecordWarning(options.fileName);
    const QString readAtText = FormatDateTime(options.readAt);
    bool wanted = true;
    return ReadRegisteredRecords(input, [&](const RegisteredRecord& record) {
        if (!wanted)
            return;
        if (IsReservedDeviceName(record.name)) {
            ++report.deviceEntries;
            return;
        }
        ++report.points;
        wanted = sink(PointOfRecord(record, readAtText, report.textReplaced));
    });
}

bool HasRegisteredInfoShape(QIODevice& input) {
    const qint64 size = input.size();
    bool shaped = false;
    if (size >= 2 * kRegisteredInfoMarkerSize &&
        (size - 2 * kRegisteredInfoMarkerSize) % kRegisteredInfoRecordSize == 0 && input.seek(0)) {
        const QByteArray head = input.read(kRegisteredInfoMarkerSize);
        if (input.seek(size - kRegisteredInfoMarkerSize))
            shaped = head == kMarker && input.read(kRegisteredInfoMarkerSize) == kMarker;
    }
    input.seek(0);
    return shaped;
}

std::unique_ptr<PointFormat> MakeRegisteredInfoFormat() {
    return std::make_unique<RegisteredInfoFormat>();
}

} // namespace pinwright
