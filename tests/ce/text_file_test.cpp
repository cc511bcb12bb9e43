// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text as the device's text-mode wide streams do.
#include "ce/text_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pinwright::ce {
namespace {

namespace fs = std::filesystem;

// Checks how TextFile turns bytes of code page 932 into lines, with CR LF read as a line feed and
// long lines cut into pieces. Write puts the bytes into a temporary file named after the process,
// ReadAll opens it and collects lines until none is left, and the destructor removes the file.
class TextFileTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& bytes) {
        const fs::path file =
            fs::temp_directory_path() / ("qr_text_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(file, std::ios::binary) << bytes;
        files_.push_back(file);
        return file;
    }
    ~TextFileTest() override {
        for (const fs::path& file : files_) {
            fs::remove(file);
        }
    }
    std::vector<String> ReadAll(const std::string& bytes, std::size_t maxUnits) {
        TextFile file;
        EXPECT_TRUE(file.Open(String(Write(bytes).u16string())));
        std::vector<String> lines;
        // The loop stops at nullopt and not at a blank line, which arrives as "\n".
        while (auto line = file.ReadLine(maxUnits)) {
            lines.push_back(*line);
        }
        return lines;
    }

private:
    std::vector<fs::path> files_;
};

TEST_F(TextFileTest, LinesKeepTheirLineFeedAndCrLfReadsAsLf) {
    // A CR without a following LF is kept as text, and the last line may lack its line feed.
    EXPECT_EQ(ReadAll("a\r\nb\nc\rd\r\n\r\nlast", 259),
              (std::vector<String>{u"a\n", u"b\n", u"c\rd\n", u"\n", u"last"}));
}

TEST_F(TextFileTest, LongLinesComeInPieces) {
    // The line feed counts towards the limit: "xy\n" just fits into 3 units.
    EXPECT_EQ(ReadAll("abcdefg\r\nxy\n", 3),
              (std::vector<String>{u"abc", u"def", u"g\n", u"xy\n"}));
}

TEST_F(TextFileTest, DecodesCodePage932) {
    // 0x5C stays a backslash; A1 is the half-width full stop; FF is no character.
    EXPECT_EQ(ReadAll("\\SDMMC\\\x83\x52\x83\x73\x81\x5b\xa1\xff!\r\n", 259),
              (std::vector<String>{u"\\SDMMC\\コピー｡\uFFFD!\n"}));
}

TEST_F(TextFileTest, SkipLineFeedTakesOnlyALineFeed) {
    TextFile file;
    ASSERT_TRUE(file.Open(String(Write("abc\r\ndef").u16string())));
    EXPECT_EQ(file.ReadLine(3), String(u"abc"));
    // The piece ended right before CR LF, which is skipped as one. The second call finds 'd' and
    // must leave it in place.
    EXPECT_TRUE(file.SkipLineFeed());
    EXPECT_FALSE(file.SkipLineFeed());
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(3), String(u"def"));
    EXPECT_FALSE(file.SkipLineFeed());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(3), std::nullopt);
}

TEST_F(TextFileTest, MissingFileOrFolderDoesNotOpen) {
    TextFile file;
    EXPECT_FALSE(file.Open(u"/nonexistent/qr/script.txt"));
    EXPECT_FALSE(file.Open(String(fs::temp_directory_path().u16string())));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.ReadLine(10), std::nullopt);
}

} // namespace
} // namespace pinwright::ce
