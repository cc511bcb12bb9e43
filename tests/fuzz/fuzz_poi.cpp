// The .poi template and the export built on it. A template written back in
// its own layout reads as the same sections; each exported record is the
// template's record filled in.
#include "base/shift_jis.h"
#include "editor/model/grid.h"
#include "editor/model/point_record.h"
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
    const std::optional<PoiTemplate> sections = parsePoiTemplate(lines);
    if (!sections)
        return 0;
    const std::optional<PoiTemplate> again = parsePoiTemplate(TemplateLines(*sections));
    FUZZ_CHECK(again && again->header == sections->header && again->record == sections->record &&
               again->footer == sections->footer);

    // The template's own lines serve as point names and coordinate texts.
    Grid grid(1, PointColumnCount);
    for (qsizetype i = 0; i + 2 < lines.size() && grid.Rows() < 8; i += 3) {
        std::vector<QString> cells(PointColumnCount);
        cells[ColName] = lines[i];
        cells[ColLatitude] = lines[i + 1];
        cells[ColLongitude] = lines[i + 2];
        grid.appendRow(cells);
    }
    const QStringList pieces = poiFilePieces(*sections, grid);
    FUZZ_CHECK(pieces.size() == grid.Rows() + 1);
    FUZZ_CHECK(pieces.front() == sections->header && pieces.back() == sections->footer);
    const bool namePlaced = sections->record.contains(QStringLiteral("#NAME#"));
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString name = grid.TextMatrix(row, ColName);
        if (namePlaced && !name.contains(u'#'))
            FUZZ_CHECK(pieces[row].contains(name));
        if (!sections->record.contains(u'#'))
            FUZZ_CHECK(pieces[row] == sections->record);
    }
    return 0;
}
