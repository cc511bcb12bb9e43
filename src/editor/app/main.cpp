#include "base/ports/clock.h"
#include "base/program_folder.h"
#include "editor/window/main_presenter.h"
#include "editor/window/main_window_start.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_clipboard.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_progress_dialog.h"
#include "editor/qt/qt_safety_dialogs.h"
#include "editor/qt/qt_shell.h"
#include "editor/qt/qt_translations.h"
#include "sdcard/system_drive_list.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>

using namespace pinwright;

namespace {

// The arguments after the program's name, as one text.
QString CommandLine(const QStringList& arguments) {
    return arguments.join(u' ');
}

} // namespace

int main(int argc, char* argv[]) {
    // "--version" needs no window system: answered before the application starts.
    if (argc == 2 && QByteArray(argv[1]) == "--version") {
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
    QtShell shell;
    SystemClock clock;
    const std::unique_ptr<DriveList> drives = MakeSystemDriveList();
    QtClipboard clipboard;
    QtProgressDialog progress;
    MainPresenter form(EditorPorts{dialogs, shell, clock, *drives, nullptr, &clipboard, &progress, &safety},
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
    QTimer::singleShot(0, &window, [&form, arguments] { form.deviceFiles().OpenCommandLine(arguments); });
    return QApplication::exec();
}
