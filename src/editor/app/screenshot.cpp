// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of the editor window as a user sees it at start-up, for
// the README. Run it on an X server (xvfb-run); it lays out a sample program
// folder, starts the real window over it, and saves the screen as PNG.
// "--size WxH" gives the window that size (pixels) first.
#include "base/ports/clock.h"
#include "base/shift_jis.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_shell.h"
#include "editor/qt/qt_translations.h"
#include "editor/window/main_presenter.h"
#include "editor/window/main_window_start.h"
#include "sdcard/system_drive_list.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace pinwright;

namespace {

bool WriteShiftJis(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(EncodeShiftJis(text).bytes) >= 0;
}

// A program folder with the shipped templates and two pages of points.
bool LaySampleFolder(const QString& folder, const QString& appFolder) {
    QDir dir(folder);
    return dir.mkpath(QStringLiteral("ptmp")) && dir.mkpath(QStringLiteral("readsd")) &&
           dir.mkpath(QStringLiteral("writesd")) &&
           QFile::copy(QDir(appFolder).filePath(QStringLiteral("Mapdata03.txt")),
                       dir.filePath(QStringLiteral("Mapdata03.txt"))) &&
           QFile::copy(QDir(appFolder).filePath(QStringLiteral("maplayers.ini")),
                       dir.filePath(QStringLiteral("maplayers.ini"))) &&
           WriteShiftJis(dir.filePath(QStringLiteral("ptmp/tmp0.tmp")),
                         QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                        "東京タワー,35.658581,139.745433,6259,2008/05/02 "
                                        "09:10:00,1,0\n"
                                        "大阪城,34.687315,135.526201,6259,2008/05/03 11:20:30,"
                                        "2,0\n"
                                        "自宅,35.000000,135.000000,6259,2008/05/04 18:00:00,0,"
                                        "0\n")) &&
           WriteShiftJis(dir.filePath(QStringLiteral("ptmp/tmp1.tmp")),
                         QStringLiteral("道の駅,36.1,138.2,6259,2008/06/01 08:00:00,4,0\n")) &&
           WriteShiftJis(dir.filePath(QStringLiteral("tabcaption0.txt")),
                         QStringLiteral("東京\r\n旅行\r\nP3\r\nP4\r\nP5\r\nP6\r\nP7\r\nP8\r\nP9\r\n"
                                        "P10\r\n"));
}

// "1024x700" as a size; an invalid size for anything else.
QSize SizeOf(const QString& text) {
    const QStringList parts = text.split(u'x');
    if (parts.size() != 2)
        return {};
    bool wide = false;
    bool high = false;
    const QSize size(parts[0].toInt(&wide), parts[1].toInt(&high));
    return wide && high && size.width() > 0 && size.height() > 0 ? size : QSize();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallQtJapanese(app);
    QStringList arguments = QApplication::arguments().mid(1);
    QSize size;
    const bool sizeGiven = arguments.size() == 3 && arguments[0] == u"--size";
    if (sizeGiven) {
        size = SizeOf(arguments[1]);
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || (sizeGiven && !size.isValid())) {
        std::fputs("usage: pinwright-screenshot [--size WxH] <output.png>\n", stderr);
        return 2;
    }
    const QString output = arguments[0];
    QTemporaryDir folder;
    if (!folder.isValid() || !LaySampleFolder(folder.path(), QStringLiteral(PINWRIGHT_APP_DIR))) {
        std::fputs("cannot lay out the sample program folder\n", stderr);
        return 1;
    }

    QtDialogs dialogs;
    QtShell shell;
    SystemClock clock;
    const std::unique_ptr<DriveList> drives = MakeSystemDriveList();
    MainPresenter form(EditorPorts{dialogs, shell, clock, *drives}, folder.path(), QString());
    MainWindow window(form);
    dialogs.setParentWindow(&window);
    if (!StartMainWindow(form, [&] {
            form.grid.userSelect(2, 1, 2, 1);
            // Without a size, the window as at a first start.
            if (size.isValid())
                window.resize(size);
            else
                window.restorePlace();
            window.show();
        }))
        return 1;

    int status = 1;
    QTimer::singleShot(1500, &app, [&] {
        const QRect frame = window.frameGeometry();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            0, frame.x() - 20, frame.y() - 20, frame.width() + 40, frame.height() + 40);
        status = shot.save(output, "PNG") ? 0 : 1;
        form.exitItem.click();
    });
    QApplication::exec();
    return status;
}
