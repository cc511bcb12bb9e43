// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#ifdef _WIN32
#include <QProcess>
#include <QStringList>
#else
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace pinwright::testing {

// The id of a process that has ended (and been reaped): no process has it
// while the test runs, unless the system reuses it at once.
inline qint64 EndedProcessId() {
#ifdef _WIN32
    // A short-lived command interpreter, its id read while it runs.
    QProcess child;
    child.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
    if (!child.waitForStarted())
        return -1;
    const qint64 id = child.processId();
    child.waitForFinished();
    return id;
#else
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
#endif
}

// Leaves at `path` the lock file an editor leaves when it crashes: written
// as this process writes it, but naming a process that has ended.
inline bool LeaveStaleLock(const QString& path) {
    QByteArray contents;
    {
        QLockFile lock(path);
        if (!lock.tryLock(0))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        contents = file.readAll();
    }
    const qsizetype firstLineEnd = contents.indexOf('\n');
    if (firstLineEnd < 0)
        return false;
    contents = QByteArray::number(EndedProcessId()) + contents.mid(firstLineEnd);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace pinwright::testing
