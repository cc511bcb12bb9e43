// SPDX-License-Identifier: GPL-3.0-or-later
// The five plug-ins as the runner sees them: loaded with dlopen, their four
// entry points, their tags and line counts, and what they do with missing or
// malformed arguments. Effects are read from the simulated device's trace.
#include "plugins/common/contract.h"
#include "support/traced_device_folder.h"

#include <array>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace pinwright::plugins {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Holds one loaded plug-in and closes it on destruction. A failed dlopen or an absent symbol
// raises no error here: the pointer stays null, so call Complete before using any entry point. The
// four pointers, and the tag text they lead to, are valid only while this object lives.
class Plugin {
public:
    explicit Plugin(const std::string& fileName) {
        // RTLD_NOW makes unresolved symbols fail here rather than at the first call. RTLD_LOCAL
        // keeps the entry points, which have the same names in each plug-in, out of the global
        // symbol scope.
        handle_ = ::dlopen((fs::path(PINWRIGHT_BINARY_DIR) / "device" / fileName).c_str(),
                           RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            getTagName = reinterpret_cast<GetTagNameFunction>(::dlsym(handle_, kGetTagName));
            getRequireLines =
                reinterpret_cast<GetRequireLinesFunction>(::dlsym(handle_, kGetRequireLines));
            execute = reinterpret_cast<ExecuteFunction>(::dlsym(handle_, kExecute));
            finalize = reinterpret_cast<FinalizeFunction>(::dlsym(handle_, kFinalize));
        }
    }
    ~Plugin() {
        if (handle_ != nullptr) {
            ::dlclose(handle_);
        }
    }
    // Copies would share one handle, and each destructor would call dlclose on it.
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool Complete() const {
        return getTagName != nullptr && getRequireLines != nullptr && execute != nullptr &&
               finalize != nullptr;
    }
    // Execute with the given argument lines (null entries stand for lines the
    // script did not have); the other entries are null.
    std::int32_t Run(std::vector<const char16_t*> lines) {
        std::array<const char16_t*, kArgumentSlots> arguments{};
        std::copy(lines.begin(), lines.end(), arguments.begin());
        const std::int32_t result = execute(arguments.data());
        finalize();
        return result;
    }

    GetTagNameFunction getTagName = nullptr;
    GetRequireLinesFunction getRequireLines = nullptr;
    ExecuteFunction execute = nullptr;
    FinalizeFunction finalize = nullptr;

private:
    void* handle_ = nullptr;
};

class PluginTest : public ::testing::Test, protected testing::TracedDeviceFolder {
protected:
    PluginTest() : TracedDeviceFolder("qr_plugins_") {}
};

// Each getter is called twice, so a result that changed after the first call would show up.
TEST_F(PluginTest, EachPluginHasItsTagAndLineCount) {
    struct Case {
        const char* file;
        std::u16string tag;
        std::int32_t lines;
    };
    for (const Case& c : std::vector<Case>{{"Copy.QRX", u"COPY", 2},
                                           {"Notice.QRX", u"NOTICE", 2},
                                           {"Tap.QRX", u"TAP", 1},
                                           {"Exec.QRX", u"EXEC", 2},
                                           {"Wait.QRX", u"WAIT", 1}}) {
        Plugin plugin(c.file);
        ASSERT_TRUE(plugin.Complete()) << c.file;
        EXPECT_EQ(std::u16string(plugin.getTagName()), c.tag) << c.file;
        // Compares the pointers, not the text: both calls must return the same address.
        EXPECT_EQ(plugin.getTagName(), plugin.getTagName()) << c.file;
        EXPECT_EQ(plugin.getRequireLines(), c.lines) << c.file;
        EXPECT_EQ(plugin.getRequireLines(), c.lines) << c.file;
    }
}

// Covers two kinds of absence: an array whose entries are all null, and no array at all. Both must
// give the same result and the same trace.
TEST_F(PluginTest, NullArgumentsCrashNothing) {
    const std::string missingSource =
        "MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010";
    struct Case {
        const char* file;
        std::int32_t result;
        std::vector<std::string> trace;
    };
    // A null argument differs from an empty one for Wait: here it traces nothing, while an empty
    // string still goes through the cursor changes and a zero sleep.
    for (const Case& c : std::vector<Case>{{"Copy.QRX", 1, {missingSource}},
                                           {"Notice.QRX", 0, {"MessageBox\t\t\t0x40000"}},
                                           {"Tap.QRX", 0, {}},
                                           {"Exec.QRX", 0, {}},
                                           {"Wait.QRX", 0, {}}}) {
        // The whole trace is compared below, so lines from the case before must be gone. Removing
        // a file that does not exist is not an error.
        fs::remove(root_ / "trace.txt");
        Plugin plugin(c.file);
        ASSERT_TRUE(plugin.Complete()) << c.file;
        EXPECT_EQ(plugin.Run({}), c.result) << c.file;
        EXPECT_EQ(plugin.execute(nullptr), c.result) << c.file;
        plugin.finalize();
        // The trace gathers the lines of both calls, so the expected lines are needed twice: Copy
        // gives two message boxes, Tap still none.
        std::vector<std::string> twice = c.trace;
        twice.insert(twice.end(), c.trace.begin(), c.trace.end());
        EXPECT_EQ(Trace(), twice) << c.file;
    }
}

TEST_F(PluginTest, CopyWithSourceButNoDestinationCopiesNothing) {
    std::ofstream(root_ / "source.bin") << "data";
    Plugin copy("Copy.QRX");
    ASSERT_TRUE(copy.Complete());

    EXPECT_EQ(copy.Run({u"\\source.bin", nullptr}), 0);
    EXPECT_THAT(Trace(),
                ElementsAre("SetCursor\twait", "Sleep\t0", "SetCursor\tarrow", "Sleep\t0"));
    // The two entries are source.bin and trace.txt; a third would be a stray copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

// Each case lays out the files an interrupted copy can leave, then runs a normal copy. The end
// state is the same for all of them, so only the message tells whether the old file was put back
// first.
TEST_F(PluginTest, CopyFirstPutsRightWhatACutCopyLeftThenSwaps) {
    const std::string restored =
        "MessageBox\tQuellrunner:Copy\t前回中断されたコピーを元に戻しました\t0x40040";
    const std::vector<std::string> copied{"SetCursor\twait", "Sleep\t0", "SetCursor\tarrow",
                                          "Sleep\t0"};
    struct Case {
        const char* what;
        const char* destination; // null: none
        const char* old;
        const char* fresh;
        bool restores;
    };
    // The expected message follows one rule: dest.bin.old exists, and either dest.bin is missing
    // or dest.bin.new is still there. After the swap, dest.bin and dest.bin.old exist without
    // dest.bin.new, so nothing is restored. With no dest.bin.old, a partial dest.bin.new is simply
    // discarded.
    for (const Case& c : std::vector<Case>{
             {"nothing left", "old points", nullptr, nullptr, false},
             {"cut between the renames", nullptr, "old points", "new poi", true},
             {"cut between the renames, a fresh file made since", "made by the device",
              "old points", "new points", true},
             {"cut after the swap", "new points", "old points", nullptr, false},
             {"cut after the first rename, the new copy gone", nullptr, "old points", nullptr,
              true},
             {"cut while copying", "old points", nullptr, "new po", false},
             {"cut while copying the first time", nullptr, nullptr, "new po", false},
         }) {
        // Clears the files of the case before and its trace along with them.
        fs::remove_all(root_);
        fs::create_directories(root_);
        std::ofstream(root_ / "source.bin") << "new points";
        // Null leaves the file out altogether, which is a different state from an empty file.
        const auto lay = [&](const char* name, const char* bytes) {
            if (bytes != nullptr)
                std::ofstream(root_ / name) << bytes;
        };
        lay("dest.bin", c.destination);
        lay("dest.bin.old", c.old);
        lay("dest.bin.new", c.fresh);
        Plugin copy("Copy.QRX");
        ASSERT_TRUE(copy.Complete());

        EXPECT_EQ(copy.Run({u"\\source.bin", u"\\dest.bin"}), 0) << c.what;
        std::vector<std::string> trace = copied;
        // The restore is reported before the wait cursor appears, so its line goes in front.
        if (c.restores)
            trace.insert(trace.begin(), restored);
        EXPECT_EQ(Trace(), trace) << c.what;
        std::ifstream in(root_ / "dest.bin");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new points") << c.what;
        EXPECT_FALSE(fs::exists(root_ / "dest.bin.old")) << c.what;
        EXPECT_FALSE(fs::exists(root_ / "dest.bin.new")) << c.what;
    }
}

// The failure message must come between the two cursor changes, and the arrow must return even
// though the copy failed.
TEST_F(PluginTest, AFailedCopySaysSoAndKeepsTheOldFile) {
    std::ofstream(root_ / "source.bin") << "new points";
    std::ofstream(root_ / "dest.bin") << "old points";
    // A folder takes the name of the new copy: it cannot be written.
    fs::create_directories(root_ / "dest.bin.new");
    Plugin copy("Copy.QRX");
    ASSERT_TRUE(copy.Complete());

    EXPECT_EQ(copy.Run({u"\\source.bin", u"\\dest.bin"}), 1);
    EXPECT_THAT(Trace(),
                ElementsAre("SetCursor\twait", "Sleep\t0",
                            "MessageBox\tQuellrunner:Copy\tコピーできませんでした\t0x40010",
                            "SetCursor\tarrow", "Sleep\t0"));
    std::ifstream in(root_ / "dest.bin");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old points");
    EXPECT_FALSE(fs::exists(root_ / "dest.bin.old"));
    // The folder must survive the clearing of leftovers too. It is empty, so a plain
    // std::filesystem::remove would have deleted it.
    EXPECT_TRUE(fs::is_directory(root_ / "dest.bin.new"));
}

// Execute returns 0 for malformed text as well, so only the trace shows whether a tap took place.
TEST_F(PluginTest, TapReadsTwoIntegersSeparatedByAComma) {
    struct Case {
        std::u16string argument;
        std::vector<std::string> trace;
    };
    // Builds the four trace lines of one tap. Only the first carries the position; the next two
    // have zeros in its place.
    const auto tap = [](const std::string& x, const std::string& y) {
        return std::vector<std::string>{"mouse_event\t0x8001\t" + x + "\t" + y,
                                        "mouse_event\t0x2\t0\t0", "mouse_event\t0x4\t0\t0",
                                        "Sleep\t100"};
    };
    // The expected position is x times 204 and y times 273: 160,120 gives 32640 and 32760. Spaces
    // before either number and text after the second are accepted, but a space before the comma is
    // not. With a number missing there is no tap at all, rather than one at zero.
    for (const Case& c : std::vector<Case>{
             {u"160,120", tap("32640", "32760")},
             {u"  320, 240 trailing", tap("65280", "65520")},
             {u"0,0", tap("0", "0")},
             {u"-1,+2", tap("-204", "546")},
             {u"99999999999,1", tap("-204", "273")}, // saturates at 2^31-1, then wraps as 32 bits
             {u"160 ,120", {}},
             {u"160;120", {}},
             {u"160,", {}},
             {u"x,1", {}},
             {u"", {}},
         }) {
        fs::remove(root_ / "trace.txt");
        Plugin plugin("Tap.QRX");
        ASSERT_TRUE(plugin.Complete());
        EXPECT_EQ(plugin.Run({c.argument.c_str()}), 0);
        // Narrows each UTF-16 unit to a char for the failure message, which is enough for these
        // ASCII arguments.
        EXPECT_EQ(Trace(), c.trace) << std::string(c.argument.begin(), c.argument.end());
    }
}

TEST_F(PluginTest, WaitTreatsNonNumbersAndNegativesAsZero) {
    struct Case {
        std::u16string argument;
        std::string sleep;
    };
    // The number counts tenths of a second and the trace shows milliseconds, so 3 becomes 300.
    // Reading stops at the first character that is not a digit: " 2x" gives 2, hence 200.
    for (const Case& c : std::vector<Case>{{u"3", "300"},
                                           {u" 2x", "200"},
                                           {u"0", "0"},
                                           {u"-5", "0"},
                                           {u"abc", "0"},
                                           {u"", "0"}}) {
        fs::remove(root_ / "trace.txt");
        Plugin plugin("Wait.QRX");
        ASSERT_TRUE(plugin.Complete());
        EXPECT_EQ(plugin.Run({c.argument.c_str()}), 0);
        EXPECT_THAT(Trace(), ElementsAre("SetCursor\twait", "Sleep\t0", "Sleep\t" + c.sleep,
                                         "SetCursor\tarrow", "Sleep\t0"));
    }
}

// Finalize is called here without a preceding execute. The trace is read once, after all five have
// been unloaded, so loading and unloading must leave no lines either.
TEST_F(PluginTest, FinalizeDoesNothing) {
    for (const char* file : {"Copy.QRX", "Notice.QRX", "Tap.QRX", "Exec.QRX", "Wait.QRX"}) {
        Plugin plugin(file);
        ASSERT_TRUE(plugin.Complete());
        plugin.finalize();
    }
    EXPECT_THAT(Trace(), IsEmpty());
}

} // namespace
} // namespace pinwright::plugins
