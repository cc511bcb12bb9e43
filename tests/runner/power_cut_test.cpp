// SPDX-License-Identifier: GPL-3.0-or-later
// Cards run on the simulated device with the power cut at every file
// operation of their copy and at bytes across it: after the cut the old or
// the new file is whole on the device, and the next run leaves the new one
// alone in place. A copy that fails says so and keeps the old file.
#include "runner/device_root.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace pinwright::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr int kKilled = -1000; // DeviceRoot::Run's code for a killed runner
constexpr std::size_t kRecord = 536;
const std::string kDeviceFile = "ResidentFlash/NAVI/User_Japan/RegisteredInfo.bin";
const std::string kRestored =
    "MessageBox\tQuellrunner:Copy\t前回中断されたコピーを元に戻しました\t0x40040";
const std::string kFailed = "MessageBox\tQuellrunner:Copy\tコピーできませんでした\t0x40010";

// A registered-points file of `count` records whose bytes tell them apart.
std::string PointsFile(std::size_t count, char seed) {
    std::string bytes = "\x15\x02";
    for (std::size_t k = 0; k < count; ++k) {
        for (std::size_t i = 0; i < kRecord; ++i) {
            bytes.push_back(static_cast<char>(seed + (k * 7 + i) % 61));
        }
    }
    return bytes + "\x15\x02";
}

std::string SourceFile(const std::string& relative) {
    std::ifstream in(fs::path(PINWRIGHT_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A card and the one copy it makes: from `source` onto `destination`
// (relative paths under the device root).
struct Card {
    std::string name;
    std::string script;
    std::string source;
    std::string destination;
};

Card WriteCard() {
    // As the editor writes it: a notice, the copy, a notice.
    return {"write card",
            ":NOTICE\r\n\r\ncopying\r\n:COPY\r\n\\SDMMC\\W_RegisteredInfo.bin\r\n"
            "\\ResidentFlash\\NAVI\\User_Japan\\RegisteredInfo.bin\r\n:NOTICE\r\n\r\ndone\r\n",
            "SDMMC/W_RegisteredInfo.bin", kDeviceFile};
}

Card ReadCard() {
    return {"read card", SourceFile("data/readsd/Quellrunner.txt"), kDeviceFile,
            "SDMMC/R_ResisteredInfo.bin"};
}

class PowerCut : public ::testing::Test {
protected:
    PowerCut() { device.AddAllPlugins(); }

    std::optional<std::string> Content(const std::string& relative) const {
        if (!fs::is_regular_file(device.Root() / relative)) {
            return std::nullopt;
        }
        return device.ReadFile(relative);
    }

    // The device as the card finds it: the source holds the new file, the
    // destination the old one (or nothing), no copy left over.
    void Lay(const Card& card, const std::optional<std::string>& old) {
        for (const std::string& file :
             {card.destination, card.destination + ".new", card.destination + ".old"}) {
            fs::remove(device.Root() / file);
        }
        device.WriteFile(card.source, fresh);
        device.WriteFile("SDMMC/Quellrunner.txt", card.script);
        if (old) {
            device.WriteFile(card.destination, *old);
        }
    }

    RunnerResult RunCard(const std::string& cutName = {}, std::size_t cutAt = 0) {
        std::vector<std::pair<std::string, std::string>> environment;
        if (!cutName.empty()) {
            environment.emplace_back(cutName, std::to_string(cutAt));
        }
        return device.Run({"\\SDMMC\\Quellrunner.txt"}, environment);
    }

    // The old or the new content is whole, as the destination or as its
    // ".old"; with no old file, the destination may also be absent.
    void ExpectOneWhole(const Card& card, const std::optional<std::string>& old,
                        const std::string& label) const {
        const std::optional<std::string> now = Content(card.destination);
        const std::optional<std::string> kept = Content(card.destination + ".old");
        // A copy over the new file, run again, keeps the new one as ".old".
        const auto oneOfThem = [&](const std::optional<std::string>& file) {
            return file && (*file == fresh || (old && *file == *old));
        };
        const bool whole = oneOfThem(now) || oneOfThem(kept) || (!old && !now);
        EXPECT_TRUE(whole) << label;
    }

    // After a run without a cut: the new file alone, byte for byte.
    void ExpectNewAlone(const Card& card, const RunnerResult& result,
                        const std::string& label) const {
        EXPECT_EQ(result.exitCode, 0) << label;
        EXPECT_EQ(Content(card.destination), fresh) << label;
        EXPECT_FALSE(fs::exists(device.Root() / (card.destination + ".new"))) << label;
        EXPECT_FALSE(fs::exists(device.Root() / (card.destination + ".old"))) << label;
        EXPECT_THAT(result.trace, Not(Contains(kFailed))) << label;
    }

    DeviceRoot device;
    const std::string stale = PointsFile(3, 'A');
    const std::string fresh = PointsFile(2, 'a');
};

enum class Left { Old, New, None };

TEST_F(PowerCut, EveryCutLeavesOneWholeFileAndTheNextRunPutsTheNewOneInPlace) {
    const std::string bytes = "QR_POWER_CUT_AFTER_BYTES";
    const std::string ops = "QR_POWER_CUT_AFTER_OPS";
    const std::size_t size = PointsFile(2, 'a').size();
    const struct {
        std::string cut;
        std::size_t at;
        bool withOld;     // the destination held an old file
        Left destination; // what the destination holds after the cut
        bool oldLeft, newLeft;
    } cases[] = {
        // Over an old file: create ".new", two renames, delete ".old".
        {ops, 1, true, Left::Old, false, true},
        {ops, 2, true, Left::None, true, true},
        {ops, 3, true, Left::New, true, false},
        {ops, 4, true, Left::New, false, false},
        {bytes, 1, true, Left::Old, false, true},               // first byte
        {bytes, 2 + kRecord / 2, true, Left::Old, false, true}, // inside the first record
        {bytes, 2 + kRecord + 100, true, Left::Old, false, true},
        {bytes, size - 1, true, Left::Old, false, true}, // all but the last byte
        {bytes, size, true, Left::Old, false, true},     // the last byte
        // No file yet: create ".new", one rename.
        {ops, 1, false, Left::None, false, true},
        {ops, 2, false, Left::New, false, false},
        {bytes, 1, false, Left::None, false, true},
        {bytes, size - 1, false, Left::None, false, true},
        {bytes, size, false, Left::None, false, true},
    };
    for (const Card& card : {WriteCard(), ReadCard()}) {
        for (const auto& c : cases) {
            const std::string label = card.name + " " + c.cut + "=" + std::to_string(c.at) +
                                      (c.withOld ? " over an old file" : " onto nothing");
            const std::optional<std::string> old =
                c.withOld ? std::optional<std::string>(stale) : std::nullopt;
            Lay(card, old);

            const RunnerResult cut = RunCard(c.cut, c.at);
            EXPECT_EQ(cut.exitCode, kKilled) << label;
            EXPECT_THAT(cut.trace, Contains(::testing::StartsWith("PowerCut\t"))) << label;
            const std::optional<std::string> now = Content(card.destination);
            switch (c.destination) {
            case Left::Old:
                EXPECT_EQ(now, old) << label;
                break;
            case Left::New:
                EXPECT_EQ(now, fresh) << label;
                break;
            case Left::None:
                EXPECT_EQ(now, std::nullopt) << label;
                break;
            }
            EXPECT_EQ(fs::exists(device.Root() / (card.destination + ".old")), c.oldLeft) << label;
            EXPECT_EQ(fs::exists(device.Root() / (card.destination + ".new")), c.newLeft) << label;
            ExpectOneWhole(card, old, label);
            // The device's own file is never touched by the read card.
            if (card.destination != kDeviceFile) {
                EXPECT_EQ(Content(kDeviceFile), fresh) << label;
            }

            const RunnerResult again = RunCard();
            ExpectNewAlone(card, again, label);
            // Only a cut between the renames leaves something to undo.
            EXPECT_EQ(std::count(again.trace.begin(), again.trace.end(), kRestored),
                      c.oldLeft && c.newLeft ? 1 : 0)
                << label;
        }
    }
}

TEST_F(PowerCut, ACutWhileUndoingACutStillLeavesOneWholeFile) {
    // First cut at each operation of the copy, then at each operation of the
    // next run (its recovery included), then a run that finishes.
    for (const Card& card : {WriteCard(), ReadCard()}) {
        for (std::size_t first = 1; first <= 4; ++first) {
            for (std::size_t second = 1; second <= 6; ++second) {
                const std::string label =
                    card.name + " ops " + std::to_string(first) + " then " + std::to_string(second);
                Lay(card, stale);
                RunCard("QR_POWER_CUT_AFTER_OPS", first);
                ExpectOneWhole(card, stale, label + " (first cut)");
                RunCard("QR_POWER_CUT_AFTER_OPS", second);
                ExpectOneWhole(card, stale, label + " (second cut)");
                ExpectNewAlone(card, RunCard(), label);
            }
        }
    }
}

TEST_F(PowerCut, AFailedCopySaysSoAndKeepsTheOldFile) {
    const Card card = WriteCard();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string destination;
    };
    const fs::path root = device.Root();
    const std::vector<Case> cases = {
        {"the new copy's name is taken by a folder",
         [&] { fs::create_directories(root / (kDeviceFile + ".new")); }, kDeviceFile},
        {"the old copy's name is taken by a folder",
         [&] { fs::create_directories(root / (kDeviceFile + ".old")); }, kDeviceFile},
        {"the destination is a folder", [&] { fs::create_directories(root / "SDMMC/Folder"); },
         "SDMMC/Folder"},
        {"the destination's folder is missing", [] {}, "Missing/RegisteredInfo.bin"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "ResidentFlash");
        fs::remove_all(root / "SDMMC/Folder");
        device.WriteFile(kDeviceFile, stale);
        device.WriteFile(card.source, fresh);
        c.spoil();
        std::string destination = c.destination;
        std::replace(destination.begin(), destination.end(), '/', '\\');
        device.WriteFile("SDMMC/Quellrunner.txt", ":COPY\r\n\\SDMMC\\W_RegisteredInfo.bin\r\n\\" +
                                                      destination + "\r\n:NOTICE\r\n\r\nnext\r\n");

        const RunnerResult result = RunCard();
        EXPECT_EQ(result.exitCode, 0) << c.what;
        EXPECT_THAT(result.trace, ::testing::ElementsAre("SetCursor\twait", "Sleep\t0", kFailed,
                                                         "SetCursor\tarrow", "Sleep\t0",
                                                         "MessageBox\t\tnext\t0x40000"))
            << c.what;
        EXPECT_EQ(Content(kDeviceFile), stale) << c.what;
        EXPECT_FALSE(fs::is_regular_file(root / (c.destination + ".new"))) << c.what;
        EXPECT_FALSE(fs::is_regular_file(root / (c.destination + ".old"))) << c.what;
        EXPECT_TRUE(fs::is_directory(root / "SDMMC/Folder") || c.destination != "SDMMC/Folder")
            << c.what;
    }
}

} // namespace
} // namespace pinwright::testing
