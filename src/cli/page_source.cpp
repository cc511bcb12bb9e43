#include "cli/page_source.h"

#include "base/program_folder.h"
#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "editor/model/page_paths.h"
#include "editor/model/tab_captions.h"
#include "editor/model/tab_strip.h"

namespace pinwright {

namespace {

// The editor's page group: always 0.
constexpr int kPageGroup = 0;

} // namespace

std::optional<int> PageNumberOf(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > TabStrip::kTabCount)
        return std::nullopt;
    return number;
}

QStringList PageCaptions(CliConsole& console) {
    TabStrip tabs;
    const CaptionsFileResult loaded = LoadTabCaptions(tabs, ProgramFolder(), kPageGroup);
    if (!loaded.ok)
        console.warning(loaded.errorText);
    QStringList captions;
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        captions << tabs.TabCaption(tab);
    return captions;
}

bool LoadPage(Grid& grid, int number, CliConsole& console) {
    const int pageIndex = kPageGroup * TabStrip::kTabCount + number - 1;
    const PointFileReadResult read =
        LoadPointFile(grid, ReplaceRows, PageFilePath(ProgramFolder(), pageIndex));
    if (!read.ok)
        console.error(read.errorText);
    return read.ok;
}

} // namespace pinwright
