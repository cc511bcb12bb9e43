// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ports/standard_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace pinwright {

// Gives the user's writable documents folder as Qt reports it, or the home folder when Qt reports
// none.
QString SystemStandardFolders::documents() const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace pinwright
