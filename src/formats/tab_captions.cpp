// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/tab_captions.h"

#include "base/file_exists.h"
#include "base/shift_jis.h"
#include "formats/page_paths.h"
#include "formats/storable_text.h"

namespace pinwright {

namespace {

const QString kPageMarker = QStringLiteral("*");

// Pages are numbered straight through the groups from 0: tab 3 of group 2 is page 2 * 10 + 3 = 23.
// The default caption counts from 1, so that tab shows P24.
int PageIndexOf(int pageGroup, int tab) {
    return pageGroup * kPagesPerGroup + tab;
}

QString WithMarker(const QString& caption, const QString& programFolder, int pageIndex) {
    return PageHasPoints(programFolder, pageIndex) ? caption + kPageMarker : caption;
}

} // namespace

QString CaptionWithoutMarker(const QString& shown) {
    // QString::remove works in place, so it runs on a copy and the caller's text stays as it was.
    return QString(shown).remove(kPageMarker);
}

QString DefaultTabCaption(int pageGroup, int tab) {
    return QStringLiteral("P%1").arg(PageIndexOf(pageGroup, tab) + 1);
}

Status SaveTabCaptions(const TabCaptionList& captions, const QString& programFolder, int pageGroup,
                       bool* lostCharacters) {
    QStringList lines;
    for (int tab = 0; tab < kPagesPerGroup; ++tab) {
        // Markers go first, then line breaks become blanks. Each caption must fill exactly one
        // line, because loading finds a tab's caption by line number alone; a break left in would
        // shift the captions of the tabs after it.
        lines << SingleLineText(CaptionWithoutMarker(captions[static_cast<std::size_t>(tab)]));
    }
    return WriteShiftJisLines(TabCaptionsPath(programFolder, pageGroup), lines, LineEnd::CrLf,
                              lostCharacters);
}

Status LoadTabCaptions(TabCaptionList& captions, const QString& programFolder, int pageGroup) {
    const QString path = TabCaptionsPath(programFolder, pageGroup);
    if (!FileExists(path)) {
        for (int tab = 0; tab < kPagesPerGroup; ++tab)
            captions[static_cast<std::size_t>(tab)] = WithMarker(
                DefaultTabCaption(pageGroup, tab), programFolder, PageIndexOf(pageGroup, tab));
        // The captions already carry their markers here; saving strips them again, so the file
        // gets "P1" and not "P1*". When the file cannot be created the error is returned, but the
        // captions are set all the same.
        return SaveTabCaptions(captions, programFolder, pageGroup);
    }

    // A file that cannot be read gives every tab its default caption.
    const Result<QStringList> read = ReadShiftJisLines(path, LineRule::CrLfOrLf);
    // After a failed read the list is empty, so the loop treats the file like one that is too
    // short.
    const QStringList lines = read.valueOr({});
    for (int tab = 0; tab < kPagesPerGroup; ++tab) {
        // In group 0, a file of four lines names tabs 0 to 3, and tabs 4 to 9 become P5 to P10. An
        // empty line is a caption too and stays empty.
        const QString caption = tab < lines.size() ? lines[tab] : DefaultTabCaption(pageGroup, tab);
        captions[static_cast<std::size_t>(tab)] =
            WithMarker(caption, programFolder, PageIndexOf(pageGroup, tab));
    }
    return read.ok() ? Status() : Status::failure(read.errorText());
}

} // namespace pinwright
