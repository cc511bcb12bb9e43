// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace pinwright {

// Backups of page files, taken before a change replaces a whole page
// (clearing it, an import that replaces its points, renumbering, putting a
// backup back). They live in the folder "backup" of the program folder as
// p<page index>_<yyyyMMdd_HHmmsszzz>.tmp, byte for byte the page file, and
// only the newest few of each page are kept.

inline constexpr int kPageBackupsKept = 10;

struct PageBackup {
    QString path;
    QDateTime time; // when the backup was taken
    int points = 0; // point lines in it
};

QString PageBackupFolder(const QString& programFolder);

// Copies the page file as the newest backup of the page, taken at `now`,
// then removes all but the newest `kept` backups of that page. A page file
// that is missing or empty holds no point to lose: nothing is kept then.
Status KeepPageBackup(const QString& programFolder, int pageIndex, const QString& pageFilePath,
                      const QDateTime& now, int kept = kPageBackupsKept);

// The page's backups, newest first.
std::vector<PageBackup> ListPageBackups(const QString& programFolder, int pageIndex);

// The point lines of a page file's bytes, as the page reads them: lines of
// six or more fields up to the first that is not.
int CountPointLines(const QByteArray& pageFileBytes);

} // namespace pinwright
