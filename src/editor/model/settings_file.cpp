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

SettingsFileResult CreateSettingsIfMissing(const QString& programFolder) {
    if (FileExists(SettingsPath(programFolder)))
        return {};
    return WriteSettings(programFolder, ProgramFolderWithSeparator(programFolder),
                         QStringLiteral("3"));
}

SettingsLines ReadSettings(const QString& programFolder) {
    const TextReadResult read = ReadShiftJisLines(SettingsPath(programFolder), LineRule::CrLfOrLf);
    SettingsLines lines;
    if (read.lines.size() > 0)
        lines.line1 = read.lines[0];
    if (read.lines.size() > 1)
        lines.line2 = read.lines[1];
    return lines;
}

SettingsFileResult WriteSettings(const QString& programFolder, const QString& line1,
                                 const QString& line2) {
    const TextWriteResult written = WriteShiftJisLines(
        SettingsPath(programFolder), {SingleLineText(line1), SingleLineText(line2)}, LineEnd::CrLf);
    return {written.ok, written.errorText};
}

QString DefaultSymbolFromSetting(const QString& line2) {
    return FormatFixed(NumericValue(line2), 0);
}

} // namespace pinwright
