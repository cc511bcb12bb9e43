// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/page_source.h"

#include "base/program_folder.h"
#include "formats/page_file.h"
#include "formats/page_paths.h"
#include "formats/tab_captions.h"

namespace pinwright {

namespace {

// The editor's page group: always 0.
constexpr int kPageGroup = 0;

} // namespace

std::optional<int> PageNumberOf(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > kPagesPerGroup)
        return std::nullopt;
    return number;
}

QStringList PageCaptions(CliConsole& console) {
    TabCaptionList tabs;
    const Status loaded = LoadTabCaptions(tabs, ProgramFolder(), kPageGroup);
    if (!loaded)
        console.warning(loaded.errorText());
    QStringList captions;
    for (const QString& caption : tabs)
        captions << caption;
    return captions;
}

QString BadPageNumberText(const QString& given) {
    return QStringLiteral("ページの番号は 1 から 10 です: ") + given;
}

bool LoadPage(PointList& points, int number, CliConsole& console) {
    const int pageIndex = kPageGroup * kPagesPerGroup + number - 1;
    Result<PageLinesRead> read = ReadPageFile(PageFilePath(ProgramFolder(), pageIndex));
    if (!read) {
        console.error(read.errorText());
        return false;
    }
    if (read->stoppedAtLine > 0)
        console.warning(
            PageStopWarning(PageFilePath(ProgramFolder(), pageIndex), read->stoppedAtLine));
    points = std::move(read->points);
    return true;
}

} // namespace pinwright
