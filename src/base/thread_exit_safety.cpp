// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/thread_exit_safety.h"

#include <QByteArray>
#include <QtGlobal>

namespace pinwright {

void MakeWorkerThreadExitSafe() {
#ifdef Q_OS_WIN
    // Read once, at the first pattern compiled: set before that.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));
#endif
}

} // namespace pinwright
