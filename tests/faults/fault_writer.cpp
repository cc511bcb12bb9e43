// SPDX-License-Identifier: GPL-3.0-or-later
// The writes whose survival the fault tests check, one per run, so that a
// test can kill the process at any moment of it or run it with too little
// room. Every file of generation G is made of G alone, in a fixed size, so
// that a reader can tell a whole file of one generation from a mixed or cut
// one.
//   fault_writer page <file> <generation>
//   fault_writer settings <folder> <generation>
//   fault_writer export <file> <generation>
//   fault_writer card <card folder> <program folder> <generation>
// Exits 0 when the write succeeded, 1 with the error on standard error when
// it failed, 2 on a wrong command line.
#include "base/ports/clock.h"
#include "base/shift_jis.h"
#include "editor/model/grid_points.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "editor/model/settings_file.h"
#include "faults/fault_files.h"
#include "formats/format_table.h"
#include "formats/poi_format.h"
#include "formats/registered_info_rows.h"
#include "sdcard/write_card.h"

#include <QCoreApplication>
#include <cstdio>

using namespace pinwright;

namespace {

Grid PageOf(int generation) {
    Grid grid(1, PointColumnCount);
    for (int i = 0; i < kFaultPoints; ++i)
        grid.appendRow({QString::number(i + 1), FaultPointName(generation, i),
                        QStringLiteral("35.681236"), QStringLiteral("139.767125"),
                        QStringLiteral("6259"), QStringLiteral("2008/05/01 13:45:00"),
                        QStringLiteral("3")});
    return grid;
}

int Report(bool ok, const QString& error) {
    if (ok)
        return 0;
    std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList words = app.arguments().mid(1);
    if (words.size() < 3)
        return 2;
    const QString& what = words[0];
    const int generation = words.back().toInt();
    if (what == QStringLiteral("page")) {
        Grid page = PageOf(generation);
        const Status saved = SavePageFile(page, words[1]);
        return Report(saved.ok(), saved.errorText());
    }
    if (what == QStringLiteral("settings")) {
        const Status written =
            WriteSettings(words[1], FaultSettingsLine(generation), QStringLiteral("3"));
        return Report(written.ok(), written.errorText());
    }
    if (what == QStringLiteral("export")) {
        // As the editor exports: through the table's .poi writer.
        WriteOptions options;
        options.formatOptions = PoiOptions{PoiTemplateText(FaultPoiTemplate())};
        const Result<FormatReport> written =
            WritePointsFile(*StandardFormats().byId(QStringLiteral("poi")), words[1],
                            PointsOfGrid(PageOf(generation)), options);
        return Report(written.ok(), written.ok() ? QString() : written.errorText());
    }
    if (what == QStringLiteral("card") && words.size() == 4) {
        const SystemClock clock;
        const WriteCard card(words[1], words[2], clock);
        const Status step = card.build(FaultCardCaption(generation),
                                       BuildRegisteredInfoImage(PointsOfGrid(PageOf(generation))));
        return Report(step.ok(), step.errorText());
    }
    return 2;
}
