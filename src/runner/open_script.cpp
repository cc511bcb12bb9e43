// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/open_script.h"

namespace pinwright::runner {

namespace {

constexpr int kKeyPasses = 200;
constexpr int kLastKeyCode = 254;
constexpr std::uint32_t kPassPauseMs = 10;

ce::String HexByte(int value) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

} // namespace

ce::String RunnerFolder() {
    ce::String path = ce::OwnProgramPath();
    const std::size_t cut = path.find_last_of(u"\\/");
    return cut == ce::String::npos ? ce::String() : path.substr(0, cut + 1);
}

int WaitForStartKey() {
    ce::ShowCursor(ce::Cursor::Wait);
    ce::SleepMs(0);
    ce::PlaySoundFile(u"\\Windows\\startup.wav");
    for (int pass = 0; pass < kKeyPasses; ++pass) {
        for (int key = 0; key <= kLastKeyCode; ++key) {
            if (ce::IsKeyDown(key)) {
                ce::ShowCursor(ce::Cursor::Arrow);
                ce::PlaySoundFile(u"\\Windows\\windmin.wav");
                return key;
            }
        }
        ce::SleepMs(kPassPauseMs);
    }
    ce::ShowCursor(ce::Cursor::Arrow);
    return 0;
}

ce::String ScriptPathForKey(const ce::String& runnerFolder, int key) {
    if (key == 0) {
        return runnerFolder + u"Quellrunner.txt";
    }
    return runnerFolder + u"Quellrunner_" + HexByte(key) + u".txt";
}

bool OpenScript(ScriptReader& reader, const ce::String& runnerFolder,
                const ce::String& commandLine) {
    const ce::String path =
        commandLine.empty() ? ScriptPathForKey(runnerFolder, WaitForStartKey()) : commandLine;
    if (reader.Open(path)) {
        return true;
    }
    ce::ShowMessageBox(path + u"が読み込めません。", u"Quellrunner",
                       ce::kMbOk | ce::kMbIconStop | ce::kMbTopmost);
    return false;
}

} // namespace pinwright::runner
