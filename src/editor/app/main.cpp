#include "base/ports/clock.h"
#include "base/program_folder.h"
#include "editor/form1.h"
#include "editor/main_window_start.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_clipboard.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_progress_dialog.h"
#include "editor/qt/qt_safety_dialogs.h"
#include "editor/qt/qt_shell.h"
#include "sdcard/system_drive_list.h"

#include <QApplication>
#include <QStringList>

using namespace pinwright;

namespace {

// The arguments after the program's name, as one text.
QString CommandLine(const QStringList& arguments) {
    return arguments.mid(1).join(u' ');
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QtDialogs::programTitle());

    QtDialogs dialogs;
    QtSafetyDialogs safety;
    QtShell shell;
    SystemClock clock;
    const std::unique_ptr<DriveList> drives = MakeSystemDriveList();
    QtClipboard clipboard;
    QtProgressDialog progress;
    Form1 form(Form1Ports{dialogs, shell, clock, *drives, nullptr, &clipboard, &progress, &safety},
               ProgramFolder(), CommandLine(QApplication::arguments()));
    MainWindow window(form);
    dialogs.setParentWindow(&window);
    progress.setParentWindow(&window);
    safety.setParentWindow(&window);

    if (!StartMainWindow(form, [&window] { window.show(); }))
        return 0;
    return QApplication::exec();
}
