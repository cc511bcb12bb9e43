// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files: pinwright.ini, maplinks.ini and the tab captions. Any
// file reads; what is then saved reads back, and saving that again changes
// nothing more.
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/model/settings_file.h"
#include "editor/model/tab_captions.h"
#include "editor/model/tab_strip.h"
#include "formats/page_paths.h"
#include "fuzz/fuzz_support.h"
#include "maplinks/map_link_settings.h"

#include <QDir>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

// Puts one fuzz input into three settings files of a scratch folder and checks that loading and
// saving settle at once. Arbitrary bytes need not come through the first save unchanged, so each
// part loads and saves once, then compares only readings taken after that save. The three parts
// work on separate files in the same folder, and each run overwrites all three before it reads any
// of them.
QStringList Captions(const TabStrip& tabs) {
    QStringList captions;
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        captions << tabs.TabCaption(tab);
    return captions;
}

// The name is the one the raw input was written under, so the save replaces that input. CR LF
// follows every line, the last one included.
void WriteMapLinkSettings(const QString& folder, const MapLinkSettings& settings) {
    QString text;
    for (const QString& line : MapLinkSettingsLines(settings))
        text += line + QStringLiteral("\r\n");
    const QString path = QDir(folder).filePath(QString::fromUtf16(kMapLinkSettingsFileName));
    FUZZ_CHECK(WriteShiftJisText(path, text).ok());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString folder = ScratchPath("settings");
    QDir().mkpath(folder);
    const QByteArray bytes = Bytes(data, size);
    FUZZ_CHECK(WriteFileSafely(SettingsPath(folder), bytes).ok());
    FUZZ_CHECK(WriteFileSafely(TabCaptionsPath(folder, 0), bytes).ok());
    FUZZ_CHECK(
        WriteFileSafely(QDir(folder).filePath(QString::fromUtf16(kMapLinkSettingsFileName)), bytes)
            .ok());

    // pinwright.ini
    const SettingsLines read = ReadSettings(folder);
    // The result is dropped: the call only has to return for whatever text the second line holds.
    DefaultSymbolFromSetting(read.line2);
    FUZZ_CHECK(WriteSettings(folder, read.line1, read.line2).ok());
    const SettingsLines saved = ReadSettings(folder);
    FUZZ_CHECK(WriteSettings(folder, saved.line1, saved.line2).ok());
    const SettingsLines again = ReadSettings(folder);
    // Compared with saved, not with read: the first write may still change what arbitrary bytes
    // gave.
    FUZZ_CHECK(again.line1 == saved.line1 && again.line2 == saved.line2);

    // maplinks.ini
    const MapLinkSettings links = LoadMapLinkSettings(folder);
    WriteMapLinkSettings(folder, links);
    const MapLinkSettings linksSaved = LoadMapLinkSettings(folder);
    WriteMapLinkSettings(folder, linksSaved);
    FUZZ_CHECK(LoadMapLinkSettings(folder) == linksSaved);

    // Tab captions (no page holds points, so no caption gets a marker).
    TabStrip tabs;
    FUZZ_CHECK(LoadTabCaptions(tabs, folder, 0).ok());
    FUZZ_CHECK(SaveTabCaptions(tabs, folder, 0).ok());
    // Each load gets a new strip, so a caption the file does not supply cannot be carried over
    // from the strip before.
    TabStrip saved2;
    FUZZ_CHECK(LoadTabCaptions(saved2, folder, 0).ok());
    FUZZ_CHECK(SaveTabCaptions(saved2, folder, 0).ok());
    TabStrip again2;
    FUZZ_CHECK(LoadTabCaptions(again2, folder, 0).ok());
    FUZZ_CHECK(Captions(again2) == Captions(saved2));
    return 0;
}
