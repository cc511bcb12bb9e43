// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's start with the map beside the grid against the start without
// it: the window is made, started and shown over a program folder of 1,000
// points, on the offscreen platform. Tiles are not part of the start (they
// load after the window is up), so the map's network is off here.
#include "base/ports/clock.h"
#include "base/shift_jis.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_shell.h"
#include "editor/window/main_presenter.h"
#include "editor/window/main_window_start.h"
#include "sdcard/system_drive_list.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pinwright;

namespace {

// A program folder with the shipped files of the build and a page of points.
bool LayFolder(const QString& folder) {
    QDir dir(folder);
    const QDir app(QStringLiteral(PINWRIGHT_APP_DIR));
    QString page;
    for (int k = 0; k < 1000; ++k)
        page += QStringLiteral("P%1,%2,%3,6259,2008/05/01 13:45:00,%4,0\n")
                    .arg(k)
                    .arg(34.0 + k * 0.002, 0, 'f', 6)
                    .arg(135.0 + k * 0.003, 0, 'f', 6)
                    .arg(k % 7);
    QFile pageFile(dir.filePath(QStringLiteral("ptmp/tmp0.tmp")));
    QFile layers(dir.filePath(QStringLiteral("maplayers.ini")));
    return dir.mkpath(QStringLiteral("ptmp")) && dir.mkpath(QStringLiteral("readsd")) &&
           dir.mkpath(QStringLiteral("writesd")) &&
           QFile::copy(app.filePath(QStringLiteral("Mapdata03.txt")),
                       dir.filePath(QStringLiteral("Mapdata03.txt"))) &&
           pageFile.open(QIODevice::WriteOnly) && pageFile.write(EncodeShiftJis(page).bytes) > 0 &&
           layers.open(QIODevice::WriteOnly) &&
           layers.write("[General]\nNetworkTiles=false\n\n[std]\nName=std\n"
                        "Url=http://127.0.0.1:9/{z}/{x}/{y}.png\nMinZoom=2\nMaxZoom=18\n"
                        "Attribution=test\n") > 0;
}

QApplication& Application() {
    static int argc = 1;
    static char name[] = "editor_start_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Range 0: the map hidden; 1: shown.
void StartTheWindow(benchmark::State& state) {
    Application();
    const bool mapShown = state.range(0) == 1;
    QTemporaryDir folder;
    if (!folder.isValid() || !LayFolder(folder.path())) {
        state.SkipWithError("cannot lay out the program folder");
        return;
    }
    QtDialogs dialogs;
    QtShell shell;
    SystemClock clock;
    const std::unique_ptr<DriveList> drives = MakeSystemDriveList();
    for (auto _ : state) {
        MainPresenter form(EditorPorts{dialogs, shell, clock, *drives}, folder.path(), QString());
        form.map().setShown(mapShown);
        MainWindow window(form);
        dialogs.setParentWindow(&window);
        if (!StartMainWindow(form, [&] { window.show(); })) {
            state.SkipWithError("the window did not start");
            break;
        }
        QApplication::processEvents();
        dialogs.setParentWindow(nullptr);
    }
}
BENCHMARK(StartTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
