#include "cli/point_list_input.h"

#include "formats/point_file_import.h"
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

} // namespace

PointInput ReadPointFile(Grid& grid, int mode, const QString& path, const QDateTime& readAt) {
    PointInput input;
    const PointFileKind kind = pointFileKindOf(path);
    // The staging file of its own keeps the editor's in the program folder
    // as the editor left it.
    QTemporaryDir stagingFolder;
    if (kind == PointFileKind::RegisteredInfo && !stagingFolder.isValid()) {
        input.errorText =
            QStringLiteral("作業用フォルダを作れません: ") + stagingFolder.errorString();
        return input;
    }
    const PointFileImport imported =
        importPointFile(grid, path, kind, mode, stagingFilePath(stagingFolder.path()), readAt);
    if (!imported.ok) {
        input.errorText = imported.errorText;
        return input;
    }
    if (kind == PointFileKind::Text) {
        input.ok = true;
        return input;
    }

    const QString shown = QDir::toNativeSeparators(path);
    if (!imported.complete) {
        // The editor keeps the points read before the failure; a conversion
        // that could not read its whole input writes nothing.
        input.errorText = QStringLiteral("%1 を最後まで読めませんでした").arg(shown);
        return input;
    }
    if (!HasRegisteredInfoShape(path))
        input.warnings << QStringLiteral("%1 は RegisteredInfo.bin の形 (15 02、536 バイトの記録、"
                                         "15 02) になっていません。読めた分を変換しました")
                              .arg(shown);
    if (registeredRecordCount(QFileInfo(path).size()) > imported.stagedPoints)
        input.warnings << QStringLiteral("ナビに自宅または会社の地点登録は、誤動作防止のため"
                                         "読み込みませんでした。");
    if (imported.namesAltered)
        input.warnings << QStringLiteral(
            "名称のコンマ・改行・Shift-JIS にない文字を置き換えました");
    input.ok = true;
    return input;
}

} // namespace pinwright
