// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info_import.h"

#include "formats/format_texts.h"
#include "formats/registered_info_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pinwright {

// Imports one registered-points file from disk into a result holding its points, warnings and
// outcome. ReadRegisteredInfoInto feeds the points one by one to a sink that stores them, while a
// report gathers the counts copied over at the end. A reading that breaks off still returns a
// result, with `complete` false.
Result<RegisteredInfoImport> ImportRegisteredInfoFile(const QString& path,
                                                      const QDateTime& readAt) {
    ReadOptions options;
    options.fileName = QDir::toNativeSeparators(path);
    options.readAt = readAt;
    // Only an ordinary file: a pipe or a device could block or never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return Result<RegisteredInfoImport>::failure(NotAFileText(options.fileName));
    // A path that does not exist passes the check above and fails here, with the reason from the
    // file itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<RegisteredInfoImport>::failure(
            CannotOpenText(options.fileName, file.errorString()));

    RegisteredInfoImport imported;
    FormatReport report;
    imported.complete = ReadRegisteredInfoInto(
        file, options,
        [&imported](Point&& point) {
            imported.points.push_back(std::move(point));
            // The sink always asks for more, so no record is passed over for lack of interest.
            return true;
        },
        report);
    if (!imported.complete)
        imported.errorText =
            QStringLiteral("%1 を最後まで読めません: %2").arg(options.fileName, file.errorString());
    imported.namesAltered = report.textReplaced;
    imported.deviceEntries = report.deviceEntries;
    imported.warnings = report.warnings;
    return imported;
}

} // namespace pinwright
