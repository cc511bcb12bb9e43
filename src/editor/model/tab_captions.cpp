#include "editor/model/tab_captions.h"

#include "base/file_exists.h"
#include "base/shift_jis.h"
#include "editor/model/cell_text.h"
#include "editor/model/page_paths.h"

namespace pinwright {

namespace {

const QString kPageMarker = QStringLiteral("*");

int PageIndexOf(int pageGroup, int tab) {
    return pageGroup * TabStrip::kTabCount + tab;
}

QString WithMarker(const QString& caption, const QString& programFolder, int pageIndex) {
    return PageHasPoints(programFolder, pageIndex) ? caption + kPageMarker : caption;
}

} // namespace

QString DefaultTabCaption(int pageGroup, int tab) {
    return QStringLiteral("P%1").arg(PageIndexOf(pageGroup, tab) + 1);
}

CaptionsFileResult SaveTabCaptions(const TabStrip& tabs, const QString& programFolder,
                                   int pageGroup) {
    QStringList lines;
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab) {
        QString caption = tabs.TabCaption(tab);
        caption.remove(kPageMarker);
        lines << SingleLineText(caption);
    }
    const TextWriteResult written =
        WriteShiftJisLines(TabCaptionsPath(programFolder, pageGroup), lines, LineEnd::CrLf);
    return {written.ok, written.lostCharacters, written.errorText};
}

CaptionsFileResult LoadTabCaptions(TabStrip& tabs, const QString& programFolder, int pageGroup) {
    const QString path = TabCaptionsPath(programFolder, pageGroup);
    if (!FileExists(path)) {
        for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
            tabs.setTabCaption(tab, WithMarker(DefaultTabCaption(pageGroup, tab), programFolder,
                                               PageIndexOf(pageGroup, tab)));
        return SaveTabCaptions(tabs, programFolder, pageGroup);
    }

    const TextReadResult read = ReadShiftJisLines(path, LineRule::CrLfOrLf);
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab) {
        const QString caption =
            tab < read.lines.size() ? read.lines[tab] : DefaultTabCaption(pageGroup, tab);
        tabs.setTabCaption(tab, WithMarker(caption, programFolder, PageIndexOf(pageGroup, tab)));
    }
    return {read.ok, false, read.errorText};
}

} // namespace pinwright
