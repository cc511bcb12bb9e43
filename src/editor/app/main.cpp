// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ports/clock.h"
#include "base/program_folder.h"
#include "base/thread_exit_safety.h"
#include "editor/qt/local_socket_channel.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_clipboard.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_progress_dialog.h"
#include "editor/qt/qt_safety_dialogs.h"
#include "editor/qt/qt_shell.h"
#include "editor/qt/qt_translations.h"
#include "editor/window/main_presenter.h"
#include "editor/window/main_window_start.h"
#include "editor/window/single_editor.h"
#include "sdcard/system_drive_list.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace pinwright;

namespace {

// The arguments after the program's name, as one text.
QString CommandLine(const QStringList& arguments) {
    return arguments.join(u' ');
}

} // namespace

int main(int argc, char* argv[]) {
    MakeWorkerThreadExitSafe();
    // "--version" needs no window system: answered before the application starts.
    if (argc == 2 && QByteArray(argv[1]) == "--version") {
#ifdef _WIN32
        // Bytes as they are: a text stream would end the lines with "\r\n".
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        const QByteArray text =
            VersionReport(QStringLiteral("pinwright"), CurrentProgramFolderChoice()).toUtf8();
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QtDialogs::programTitle());
    // Without Qt's Japanese texts the dialogs speak English; the program runs all the same.
    InstallQtJapanese(app);
    const QStringList arguments = QApplication::arguments().mid(1);

    QtDialogs dialogs;
    QtSafetyDialogs safety;
    // An installed program works in a folder of the user's, seeded from the
    // installation; a failure there is said, and start-up goes on.
    const Result<ProgramFolderChoice> prepared = PrepareProgramFolder();
    if (!prepared)
        dialogs.messageBox(prepared.errorText());

    // One editor a program folder: a later start hands its command line to
    // the running editor and ends, so that two editors never save the same
    // pages over each other.
    LocalSocketChannel channel;
    SingleEditor single(ProgramFolder(), channel);
    switch (single.claim(arguments, QDir::currentPath())) {
    case EditorStart::HandedOver:
        return 0;
    case EditorStart::Unreachable:
        dialogs.messageBox(EditorNotAnsweringText(ProgramFolder()));
        return 1;
    case EditorStart::First:
        break;
    }
    QtShell shell;
    SystemClock clock;
    const std::unique_ptr<DriveList> drives = MakeSystemDriveList();
    QtClipboard clipboard;
    QtProgressDialog progress;
    MainPresenter form(
        EditorPorts{dialogs, shell, clock, *drives, nullptr, &clipboard, &progress, &safety},
        ProgramFolder(), CommandLine(arguments));
    MainWindow window(form);
    dialogs.setParentWindow(&window);
    progress.setParentWindow(&window);
    safety.setParentWindow(&window);

    if (!StartMainWindow(form, [&window] {
            window.restorePlace();
            window.show();
        }))
        return 0;
    // Files and geo: addresses of the command line, once the window is up.
    QTimer::singleShot(0, &window,
                       [&form, arguments] { form.deviceFiles().OpenCommandLine(arguments); });
    // Later starts' command lines, as if this editor had been started with them.
    single.setReceiver([&form, &window](const QStringList& handed) {
        if (window.isMinimized())
            window.showNormal();
        window.raise();
        window.activateWindow();
        form.deviceFiles().OpenCommandLine(handed);
    });
    return QApplication::exec();
}
