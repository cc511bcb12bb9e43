// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info_check.h"

#include "base/file_texts.h"
#include "formats/registered_info.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace pinwright {

// Judges whether a registered-points file is complete by its size and its end marker.
// CheckCardRegisteredInfo applies the size rule first and then reads the last two bytes, refusing
// a copy that fails either test; EndsInsideRecordWarning only makes the text for a reader that
// goes on regardless.
bool HasWholeRegisteredRecords(qint64 fileSize) {
    const qint64 markers = 2 * kRegisteredInfoMarkerSize;
    // 4 bytes (no record) and 540 (one) pass; 541 leaves a remainder of 1 and does not.
    return fileSize >= markers && (fileSize - markers) % kRegisteredInfoRecordSize == 0;
}

QString EndsInsideRecordWarning(const QString& shownName) {
    return QStringLiteral("%1 は地点の記録の途中で終わっています。最後の地点は欠けています "
                          "(ナビからのコピーが途中で止まったファイルかもしれません)")
        .arg(shownName);
}

Status CheckCardRegisteredInfo(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(CannotReadText(shown));
    const qint64 size = file.size();
    bool whole = HasWholeRegisteredRecords(size);
    if (whole) {
        // The size rule has already ensured at least four bytes, so this position is not negative.
        // A failed seek or a short read counts as an incomplete copy.
        whole = file.seek(size - kRegisteredInfoMarkerSize) &&
                file.read(kRegisteredInfoMarkerSize) ==
                    QByteArray(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    }
    if (whole)
        return {};
    return Status::failure(
        QStringLiteral("SDカードの %1 は、ナビからのコピーが途中で終わっていて不完全です。"
                       "読み込みません。読込用のSDカードをもう一度ナビで実行してから"
                       "読み込んでください。")
            .arg(shown));
}

} // namespace pinwright
