#include "formats/registered_info_staging.h"

#include "base/number_format.h"
#include "base/shift_jis.h"
#include "formats/format_texts.h"
#include "formats/registered_info.h"
#include "formats/registered_info_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pinwright {

namespace {
// The name reads back from the staging file exactly as the device holds it:
// no comma or control character replaced, no character swapped for its
// Windows twin or lost in Shift-JIS.
bool IsKeptAsItIs(const QString& deviceName) {
    const QString staged = StagingNameOf(deviceName);
    return staged == deviceName && DecodeShiftJis(EncodeShiftJis(staged).bytes) == staged;
}
} // namespace

QString StagingFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("tmp"));
}

StagingRead ReadRegisteredInfoIntoStaging(const QString& path, const QString& stagingPath,
                                          const QDateTime& readAt) {
    StagingRead result;
    // Only an ordinary file: a pipe or a device could block or never end.
    QFile file(path);
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        result.errorText = NotAFileText(path);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.errorText = CannotOpenText(path, file.errorString());
        return result;
    }
    result.opened = true;
    QFile::remove(stagingPath);

    QStringList lines;
    const QString readAtText = FormatDateTime(readAt);
    result.complete = ReadRegisteredRecords(file, [&](const RegisteredRecord& record) {
        if (IsReservedDeviceName(record.name)) {
            ++result.reservedSkipped;
            return;
        }
        if (!result.namesAltered && !IsKeptAsItIs(record.name))
            result.namesAltered = true;
        lines << StagingLineOf(record, readAtText);
    });
    if (!result.complete)
        result.errorText =
            QStringLiteral("%1 を最後まで読めません: %2").arg(path, file.errorString());
    file.close();

    bool lostCharacters = false;
    const Status written = WriteShiftJisLines(stagingPath, lines, LineEnd::Lf, &lostCharacters);
    if (!written) {
        QFile::remove(stagingPath);
        result.errorText = written.errorText();
        return result;
    }
    result.staged = true;
    result.namesAltered = result.namesAltered || lostCharacters;
    result.points = static_cast<int>(lines.size());
    return result;
}

} // namespace pinwright
