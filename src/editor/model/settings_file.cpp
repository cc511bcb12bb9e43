// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/settings_file.h"

#include "base/file_exists.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "formats/page_paths.h"
#include "formats/storable_text.h"

#include <QDir>

namespace pinwright {

QString ProgramFolderWithSeparator(const QString& programFolder) {
    return QDir::toNativeSeparators(programFolder) + QDir::separator();
}

Status CreateSettingsIfMissing(const QString& programFolder) {
    if (FileExists(SettingsPath(programFolder)))
        return {};
    return WriteSettings(programFolder, ProgramFolderWithSeparator(programFolder),
                         QStringLiteral("3"));
}

SettingsLines ReadSettings(const QString& programFolder) {
    const QStringList read =
        ReadShiftJisLines(SettingsPath(programFolder), LineRule::CrLfOrLf).valueOr({});
    SettingsLines lines;
    if (read.size() > 0)
        lines.line1 = read[0];
    if (read.size() > 1)
        lines.line2 = read[1];
    return lines;
}

Status WriteSettings(const QString& programFolder, const QString& line1, const QString& line2) {
    return WriteShiftJisLines(SettingsPath(programFolder),
                              {SingleLineText(line1), SingleLineText(line2)}, LineEnd::CrLf);
}

QString DefaultSymbolFromSetting(const QString& line2) {
    return FormatFixed(NumericValue(line2), 0);
}

} // namespace pinwright
