// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/default_symbol_setting.h"

#include "base/file_exists.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "formats/page_paths.h"

#include <cmath>

namespace pinwright {

namespace {

// The symbol pinwright.ini is created with on the first run.
constexpr int kFirstRunSymbol = 3;

} // namespace

int DefaultSymbolOfProgramFolder(const QString& programFolder) {
    const QString path = SettingsPath(programFolder);
    if (!FileExists(path))
        return kFirstRunSymbol;
    const QStringList lines = ReadShiftJisLines(path, LineRule::CrLfOrLf).valueOr({});
    const double value = lines.size() > 1 ? NumericValue(lines[1]) : 0;
    // As the editor shows it: rounded half away from zero, like "0" decimals.
    if (!std::isfinite(value) || std::abs(value) > 1e9)
        return 0;
    return static_cast<int>(std::lround(value));
}

} // namespace pinwright
