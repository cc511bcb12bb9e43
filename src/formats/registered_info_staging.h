#pragma once

#include <QDateTime>
#include <QString>

namespace pinwright {

// The reader of RegisteredInfo.bin does not touch the grid: it converts the
// records into the staging file "tmp" in the program folder, in the page-file
// line format, and the import then loads that file like any point list.
QString StagingFilePath(const QString& programFolder);

struct StagingRead {
    // False when the file could not be opened; the staging file is then
    // left as it was and errorText says why.
    bool opened = false;
    // Every record was read; false when reading failed part-way (the points
    // converted before stay staged).
    bool complete = false;
    // The staging file holds the converted points. When it could not be
    // written it does not exist at all, so no earlier read is loaded in its
    // place; errorText says why.
    bool staged = false;
    // Some name was changed on its way into the line format: a comma, a line
    // break or other control character, a character without a Shift-JIS form
    // was replaced, or a character was swapped for its Windows twin.
    bool namesAltered = false;
    int points = 0;
    // The device's home and office entries that were passed over.
    int reservedSkipped = 0;
    QString errorText;
};

// ReadRegisteredInfo: every record of the file at `path` except the device's
// home and office entries becomes one staging line, on WGS84, dated
// `readAt`. The staging file is deleted first and written anew.
StagingRead ReadRegisteredInfoIntoStaging(const QString& path, const QString& stagingPath,
                                          const QDateTime& readAt);

} // namespace pinwright
