#include "cli/point_list_input.h"

#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "formats/registered_info.h"
#include "formats/registered_info_staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace pinwright {

namespace {

// A file that is not laid out as markers around whole records is most
// likely no RegisteredInfo.bin at all; it is read all the same, as the
// editor reads it, but the user is told.
bool HasRegisteredInfoShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 2 * kRegisteredInfoMarkerSize ||
        (size - 2 * kRegisteredInfoMarkerSize) % kRegisteredInfoRecordSize != 0)
        return false;
    const QByteArray marker(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    const QByteArray head = file.read(kRegisteredInfoMarkerSize);
    if (!file.seek(size - kRegisteredInfoMarkerSize))
        return false;
    return head == marker && file.read(kRegisteredInfoMarkerSize) == marker;
}

PointInput ReadDeviceFile(Grid& grid, int mode, const QString& path, const QDateTime& readAt) {
    PointInput input;
    QTemporaryDir stagingFolder;
    if (!stagingFolder.isValid()) {
        input.errorText =
            QStringLiteral("作業用フォルダを作れません: ") + stagingFolder.errorString();
        return input;
    }
    const QString stagingPath = stagingFilePath(stagingFolder.path());
    const StagingRead read = readRegisteredInfoIntoStaging(path, stagingPath, readAt);
    if (!read.opened || !read.complete || !read.staged) {
        input.errorText = read.errorText;
        return input;
    }
    const PointFileReadResult loaded = LoadPointFile(grid, mode, stagingPath);
    if (!loaded.ok) {
        input.errorText = loaded.errorText;
        return input;
    }

    const QString shown = QDir::toNativeSeparators(path);
    if (!HasRegisteredInfoShape(path))
        input.warnings << QStringLiteral("%1 は RegisteredInfo.bin の形 (15 02、536 バイトの記録、"
                                         "15 02) になっていません。読めた分を変換しました")
                              .arg(shown);
    const qsizetype records = registeredRecordCount(QFileInfo(path).size());
    if (records > read.points)
        input.warnings << QStringLiteral("ナビに自宅または会社の地点登録は、誤動作防止のため"
                                         "読み込みませんでした。");
    if (read.namesAltered)
        input.warnings << QStringLiteral(
            "名称のコンマ・改行・Shift-JIS にない文字を置き換えました");
    input.ok = true;
    return input;
}

} // namespace

bool IsPointListPath(const QString& path) {
    return path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

PointInput ReadPointFile(Grid& grid, int mode, const QString& path, const QDateTime& readAt) {
    if (!IsPointListPath(path))
        return ReadDeviceFile(grid, mode, path, readAt);
    PointInput input;
    const PointFileReadResult loaded = LoadPointFile(grid, mode, path);
    input.ok = loaded.ok;
    input.errorText = loaded.errorText;
    return input;
}

} // namespace pinwright
