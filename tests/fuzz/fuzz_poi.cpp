// SPDX-License-Identifier: GPL-3.0-or-later
// The .poi template and the export built on it. A template written back in
// its own layout reads as the same sections; each exported record is the
// template's record filled in.
#include "base/shift_jis.h"
#include "formats/poi_export.h"
#include "formats/poi_template.h"
#include "fuzz/fuzz_support.h"

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

QStringList TemplateLines(const PoiTemplate& sections) {
    QStringList lines;
    for (const QString& section : {sections.header, sections.record, sections.footer}) {
        lines += section.split(QStringLiteral("\r\n"));
        lines << QStringLiteral("#");
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = DecodeShiftJis(Bytes(data, size));
    const QStringList lines = SplitLines(text, LineRule::CrLfOrLf);
    const std::optional<PoiTemplate> sections = ParsePoiTemplate(lines);
    if (!sections)
        return 0;
    const std::optional<PoiTemplate> again = ParsePoiTemplate(TemplateLines(*sections));
    FUZZ_CHECK(again && again->header == sections->header && again->record == sections->record &&
               again->footer == sections->footer);

    // The template's own lines serve as point names and coordinate texts.
    PointList points;
    for (qsizetype i = 0; i + 2 < lines.size() && points.size() < 7; i += 3) {
        Point point;
        point.name = lines[i];
        point.latitude = lines[i + 1];
        point.longitude = lines[i + 2];
        points.push_back(point);
    }
    const QStringList pieces = PoiFilePieces(*sections, points);
    FUZZ_CHECK(pieces.size() == static_cast<qsizetype>(points.size()) + 2);
    FUZZ_CHECK(pieces.front() == sections->header && pieces.back() == sections->footer);
    const bool namePlaced = sections->record.contains(QStringLiteral("#NAME#"));
    for (std::size_t index = 0; index < points.size(); ++index) {
        const qsizetype piece = static_cast<qsizetype>(index) + 1;
        const QString& name = points[index].name;
        if (namePlaced && !name.contains(u'#'))
            FUZZ_CHECK(pieces[piece].contains(name));
        if (!sections->record.contains(u'#'))
            FUZZ_CHECK(pieces[piece] == sections->record);
    }
    return 0;
}
