// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told while a card runs on the simulated device, from the
// device's trace and the card's script.

#include "sdcard/device_trace_narrator.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(DeviceTraceNarratorTest, ScriptCopiesAreTheCopyCommandsTheRunnerCarriesOut) {
    const QString script = QStringLiteral(":NOTICE\r\n"
                                          "\r\n"
                                          ":COPY は本文\r\n"
                                          "# a comment between the lines of a command\r\n"
                                          ":COPY\r\n"
                                          "\\SDMMC\\a.bin\r\n"
                                          "# another\r\n"
                                          "\\ResidentFlash\\a.bin\r\n"
                                          ":TAP\r\n"
                                          "10,20\r\n"
                                          ":UNKNOWN\r\n"
                                          // Tags are told apart by case.
                                          ":copy\r\n"
                                          "\\SDMMC\\not-copied.bin\r\n"
                                          "\\ResidentFlash\\not-copied.bin\r\n"
                                          ":COPY\r\n"
                                          "\\SDMMC\\b.bin\r\n"
                                          "\\ResidentFlash\\b.bin\r\n"
                                          "\r\n"
                                          ":COPY\r\n"
                                          "\\SDMMC\\after-the-end.bin\r\n"
                                          "\\x\r\n");
    const std::deque<ScriptCopy> copies = ScriptCopies(script);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].source, QStringLiteral("\\SDMMC\\a.bin"));
    EXPECT_EQ(copies[0].destination, QStringLiteral("\\ResidentFlash\\a.bin"));
    EXPECT_EQ(copies[1].source, QStringLiteral("\\SDMMC\\b.bin"));
    // A script cut short in a command: the missing line is empty.
    const std::deque<ScriptCopy> cut = ScriptCopies(QStringLiteral(":COPY\n\\SDMMC\\c.bin"));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].destination, QString());
}

TEST(DeviceTraceNarratorTest, TellsNoticesCopiesTapsAndStarts) {
    DeviceTraceNarrator narrator(
        {{QStringLiteral("\\SDMMC\\a.bin"), QStringLiteral("\\R\\a.bin")},
         {QStringLiteral("\\SDMMC\\b.bin"), QStringLiteral("\\R\\b.bin")}});
    const struct {
        const char* trace;
        QStringList told;
    } steps[] = {
        // The runner's start: a busy cursor that is no copy.
        {"SetCursor\twait", {}},
        {"Sleep\t0", {}},
        {"PlaySound\t\\Windows\\startup.wav", {}},
        {"SetCursor\tarrow", {}},
        {"MessageBox\t\tコピーします\t0x40010", {QStringLiteral("お知らせ: コピーします")}},
        {"SetCursor\twait", {}},
        {"Sleep\t0", {}},
        {"SetCursor\tarrow", {QStringLiteral("コピー: \\SDMMC\\a.bin → \\R\\a.bin")}},
        {"Sleep\t0", {}},
        // The wait plug-in's busy cursor sleeps: no copy.
        {"SetCursor\twait", {}},
        {"Sleep\t3000", {}},
        {"SetCursor\tarrow", {}},
        {"mouse_event\t0x8001\t2040\t5460", {}},
        {"mouse_event\t0x2\t0\t0", {QStringLiteral("タップ: 10,20")}},
        {"mouse_event\t0x4\t0\t0", {}},
        {"ShellExecuteEx\topen\t\\SDMMC\\tool.exe\t-a b",
         {QStringLiteral("起動: \\SDMMC\\tool.exe -a b")}},
        {"MessageBox\tQuellrunner:Copy\tコピー元ファイルが存在しません。\t0x40010",
         {QStringLiteral("コピーできません: \\SDMMC\\b.bin → \\R\\b.bin "
                         "(コピー元ファイルが存在しません。)")}},
        // A notice whose text runs over a line break.
        {"MessageBox\t見出し\t一行目", {QStringLiteral("お知らせ: [見出し] 一行目")}},
        {"二行目\t0x0", {QStringLiteral("      二行目\t0x0")}},
        {"Sleep\t0", {}},
        {"garbage", {}},
        // More copies than the script names.
        {"SetCursor\twait", {}},
        {"SetCursor\tarrow", {QStringLiteral("コピー")}},
    };
    for (const auto& step : steps)
        EXPECT_EQ(narrator.feed(QString::fromUtf8(step.trace)), step.told) << step.trace;
}

TEST(DeviceTraceNarratorTest, TellsRestoredCopiesFailedCopiesAndPowerCuts) {
    DeviceTraceNarrator narrator(
        {{QStringLiteral("\\SDMMC\\a.bin"), QStringLiteral("\\R\\a.bin")},
         {QStringLiteral("\\SDMMC\\b.bin"), QStringLiteral("\\R\\b.bin")},
         {QStringLiteral("\\SDMMC\\c.bin"), QStringLiteral("\\R\\c.bin")}});
    const struct {
        const char* trace;
        QStringList told;
    } steps[] = {
        // Undoing a copy cut short is a notice before the copy, not its failure.
        {"MessageBox\tQuellrunner:Copy\t前回中断されたコピーを元に戻しました\t0x40040",
         {QStringLiteral("お知らせ: [Quellrunner:Copy] 前回中断されたコピーを元に戻しました")}},
        {"SetCursor\twait", {}},
        {"Sleep\t0", {}},
        {"SetCursor\tarrow", {QStringLiteral("コピー: \\SDMMC\\a.bin → \\R\\a.bin")}},
        {"Sleep\t0", {}},
        // A copy that fails says so while the cursor is busy; the arrow after
        // it is no second copy.
        {"SetCursor\twait", {}},
        {"Sleep\t0", {}},
        {"MessageBox\tQuellrunner:Copy\tコピーできませんでした\t0x40010",
         {QStringLiteral(
             "コピーできません: \\SDMMC\\b.bin → \\R\\b.bin (コピーできませんでした)")}},
        {"SetCursor\tarrow", {}},
        {"Sleep\t0", {}},
        // The power goes during the third copy.
        {"SetCursor\twait", {}},
        {"Sleep\t0", {}},
        {"PowerCut\tbytes",
         {QStringLiteral("コピーの途中で電源が切れました: \\SDMMC\\c.bin → \\R\\c.bin")}},
        // Between commands, no copy is named.
        {"PowerCut\toperations", {QStringLiteral("電源が切れました")}},
    };
    for (const auto& step : steps)
        EXPECT_EQ(narrator.feed(QString::fromUtf8(step.trace)), step.told) << step.trace;
}

} // namespace
} // namespace pinwright
