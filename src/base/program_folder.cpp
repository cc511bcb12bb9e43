#include "base/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pinwright {

QString ProgramFolder() {
    const QString home = qEnvironmentVariable("PINWRIGHT_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // No application object (command-line helpers, tests): ask the system.
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable.symLinkTarget()).absolutePath();
}

} // namespace pinwright
