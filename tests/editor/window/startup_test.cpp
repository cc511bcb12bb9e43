// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/window/main_window_start.h"
#include "fakes/editor_harness.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// The settings written by a first run: the program folder with a closing separator on line one,
// the default symbol 3 on line two, both ended by CR LF. The text is encoded as Shift_JIS because
// the folder name may hold Japanese characters.
QByteArray ExpectedFirstIni(const QString& folder) {
    return EncodeShiftJis(QDir::toNativeSeparators(folder) + QDir::separator() + "\r\n3\r\n").bytes;
}

} // namespace

TEST(EditorStartup, FirstRunInAnEmptyFolderCreatesSettingsCaptionsAndPageFolder) {
    EditorHarness h;
    MainPresenter& form = *h.form;
    ASSERT_TRUE(form.start());

    EXPECT_EQ(h.readFile("pinwright.ini"), ExpectedFirstIni(h.folder()));
    EXPECT_EQ(h.readFile("tabcaption0.txt"),
              "P1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\nP7\r\nP8\r\nP9\r\nP10\r\n");
    EXPECT_TRUE(QFileInfo(h.path("ptmp")).isDir());
    EXPECT_TRUE(QDir(h.path("ptmp")).isEmpty()) << "no page is written at start-up";

    // The symbol is kept as the bare number, while the choice box shows the entry that begins with
    // it.
    EXPECT_EQ(form.defaultSymbol, "3");
    EXPECT_EQ(form.symbolChoice.Text(), "3:星");
    EXPECT_EQ(form.symbolChoice.items(),
              (QStringList{"0:家", "1:ビル", "2:ハート", "3:星", "4:人", "5:音符", "6:なし"}));
    EXPECT_EQ(form.dialogFolder, QDir::toNativeSeparators(h.folder()) + QDir::separator());
    EXPECT_EQ(form.pages().page(), 0);
    EXPECT_EQ(form.tabs.Tab(), 0);
    // Pages and tabs are numbered from 0, so tab 9 carries the tenth caption.
    EXPECT_EQ(form.tabs.TabCaption(9), "P10");
    EXPECT_EQ(form.tabs.ToolTipText(), "P1");
    // Just the header row.
    EXPECT_EQ(form.grid.Rows(), 1);
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(EditorStartup, TheWindowAndItsControlsAreLaidOutAsTheyStart) {
    EditorHarness h;
    MainPresenter& form = *h.form;
    ASSERT_TRUE(form.start());

    EXPECT_EQ(form.window.Left(), 300);
    EXPECT_EQ(form.window.Top(), 300);
    // 100 is set aside from the window's width, and driveLabel gets half of what remains.
    EXPECT_EQ(form.driveLabel.Width(), (form.window.Width() - 100) / 2)
        << "StatusText has the rest";
    EXPECT_EQ(form.driveLabel.Caption(), "SDカードドライブが指定されていません");
    EXPECT_EQ(form.writeCardButton.Caption(), "ナビに出力\r\n(SDカード作成)");
    EXPECT_EQ(form.readCardButton.Caption(), "ナビから読込\r\n(SDカード作成)");
    EXPECT_EQ(form.pasteBox.Text(),
              "ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください");
    EXPECT_FALSE(form.cellEditor.Visible());
    // No card drive is chosen yet, as the caption of driveLabel says, so the four buttons that
    // work with a card are off. The button for the drive stays enabled, since without it no drive
    // could be chosen.
    for (const Button* sd : {&form.writeCardButton, &form.readCardButton,
                             &form.cardImportButtons[0], &form.cardImportButtons[1]})
        EXPECT_FALSE(sd->Enabled());
    EXPECT_TRUE(form.driveButton.Enabled());

    const Grid& grid = form.grid;
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.FixedCols(), 1);
    const QStringList headers = {"No.", "名称", "緯度", "経度", "縮尺", "日付", "記号"};
    // Column 4, 縮尺, has width 0: it keeps its place and its value in the row but cannot be seen,
    // so the columns after it keep their numbers.
    const int widths[] = {500, 2000, 1000, 1000, 0, 2000, 500};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid.TextMatrix(0, col), headers[col]);
        EXPECT_EQ(grid.ColWidth(col), widths[col]);
        EXPECT_EQ(grid.ColAlignment(col), Grid::Alignment::Left);
    }
    // The column widths add up to 500 + 2000 + 1000 + 1000 + 0 + 2000 + 500 = 7000, and the grid
    // is 350 wider than that.
    EXPECT_EQ(grid.Width(), 7000 + 350);
}

TEST(EditorStartup, TheSecondLineOfTheSettingsGivesTheDefaultSymbol) {
    struct Case {
        QByteArray ini;
        QString symbol;
        QString shown;
    };
    // The number at the start of line two counts, rounded to a whole one: 2.6 gives 3, and " 4
    // stars" gives 4. In that case the 6 on line three is ignored. A missing line or a text
    // without a number gives 0. A number with no entry, such as 9, is kept and shown without a
    // name.
    const Case cases[] = {
        {"C:\\data\\\r\n5\r\n", "5", "5:音符"},
        {"C:\\data\\\r\n2.6\r\n", "3", "3:星"},
        {"C:\\data\\\r\n", "0", "0:家"},        // one line only
        {"C:\\data\\\r\nabc\r\n", "0", "0:家"}, // not a number
        {"C:\\data\\\r\n 4 stars\r\n6\r\n", "4", "4:人"},
        {"C:\\data\\\r\n9\r\n", "9", "9"}, // no such entry: shown as stored
    };
    for (const Case& c : cases) {
        EditorHarness h;
        h.writeFile("pinwright.ini", c.ini);
        ASSERT_TRUE(h.form->start());
        EXPECT_EQ(h.form->defaultSymbol, c.symbol) << c.ini.constData();
        EXPECT_EQ(h.form->symbolChoice.Text(), c.shown) << c.ini.constData();
        // Line one is taken as it stands, including its closing separator, whatever line two
        // holds.
        EXPECT_EQ(h.form->dialogFolder, "C:\\data\\");
        EXPECT_EQ(h.readFile("pinwright.ini"), c.ini) << "start-up only reads an existing file";
    }
}

TEST(EditorStartup, AnEmptyFirstLineStartsTheDialogsInTheProgramFolder) {
    EditorHarness h;
    // The symbol is still on line two, so an empty first line must be kept as a line and not
    // skipped.
    h.writeFile("pinwright.ini", "\r\n3\r\n");
    ASSERT_TRUE(h.form->start());
    EXPECT_EQ(h.form->dialogFolder, QDir::toNativeSeparators(h.folder()) + QDir::separator());
}

TEST(EditorStartup, ClosingWritesTheDriveOfTheRunAndTheDefaultSymbol) {
    EditorHarness h;
    ASSERT_TRUE(h.form->start());
    // Closing writes the drive on line one, where a first run had put the program folder. Both are
    // read back as the folder in which the dialogs start.
    h.form->sdCard().setDrive("E");
    h.form->symbolChoice.userSelected(5);
    EXPECT_EQ(h.form->defaultSymbol, "5");
    h.form->close();
    EXPECT_EQ(h.readFile("pinwright.ini"), "E\r\n5\r\n");

    // Builds a second window on the same folder, as the next run of the program would. The first
    // one is gone, so the test reaches the window through h.form each time.
    h.makeForm();
    ASSERT_TRUE(h.form->start());
    EXPECT_EQ(h.form->dialogFolder, "E")
        << "the drive of one run is the dialogs' folder of the next";
    // The drive itself is not restored from the file. That is why the second close, with no drive
    // chosen in this run, writes an empty first line and keeps just the symbol.
    EXPECT_EQ(h.form->sdCard().drive(), "");
    h.form->close();
    EXPECT_EQ(h.readFile("pinwright.ini"), "\r\n5\r\n") << "no drive chosen: an empty line";
}

TEST(EditorStartup, EndingThroughTheMenuLeavesTheSettingsAlone) {
    EditorHarness h;
    h.writeFile("pinwright.ini", "D:\\maps\\\r\n4\r\n");
    ASSERT_TRUE(h.form->start());
    int ends = 0;
    // The three counters and the drive are set up so that a step too many would show: a second
    // end, a removal of the hook, or a first line E in the settings.
    h.form->onEnd = [&] { ++ends; };
    int unhooks = 0;
    // The result is true from the first call on, as a successful removal would report.
    h.form->unhookGridWheel = [&] { return ++unhooks > 0; };
    h.form->sdCard().setDrive("E");
    h.form->exitItem.click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(h.form->ended());
    // The window has already ended through the menu, so this close must neither write the settings
    // nor remove the hook.
    h.form->close(); // the window goes away afterwards
    EXPECT_EQ(h.readFile("pinwright.ini"), "D:\\maps\\\r\n4\r\n");
    EXPECT_EQ(unhooks, 0);
}

TEST(EditorStartup, TheWheelHookIsInstalledUnlessStartedForEditingAndRemovedAtClose) {
    struct Case {
        QString commandLine;
        bool hooked;
        bool notice;
    };
    // The command line has to be exactly edit. A capital letter, a word after it or a space before
    // it makes it an ordinary start with the hook installed and no notice.
    const Case cases[] = {
        {"", true, false},       {"edit", false, true},  {"Edit", true, false},
        {"edit x", true, false}, {" edit", true, false},
    };
    for (const Case& c : cases) {
        EditorHarness h(c.commandLine);
        int hooks = 0;
        int unhooks = 0;
        // Replaced before start(), because the hook is installed during it.
        h.form->hookGridWheel = [&] { return ++hooks > 0; };
        h.form->unhookGridWheel = [&] { return ++unhooks > 0; };
        ASSERT_TRUE(h.form->start());
        EXPECT_EQ(hooks, c.hooked ? 1 : 0) << c.commandLine.toStdString();
        if (c.notice) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u);
            EXPECT_EQ(h.dialogs.messages[0].text, "エディタ起動");
            EXPECT_FALSE(h.dialogs.messages[0].withCancel);
            // The notice stands 2000 to the right of and 2000 below the window's corner, which
            // starts at 300, 300.
            EXPECT_EQ(h.dialogs.messages[0].where.left, 300 + 2000);
            EXPECT_EQ(h.dialogs.messages[0].where.top, 300 + 2000);
        } else {
            EXPECT_TRUE(h.dialogs.messages.empty()) << c.commandLine.toStdString();
        }
        h.form->close();
        // Closing removes the hook once in each case, also after edit, where none was installed.
        // The removal therefore has to cope with a hook that was not set.
        EXPECT_EQ(unhooks, 1);
    }
}

// The report on an incomplete program folder: its headline, the folder, what
// is missing from it and the way out.
QStringList reportLines(const QString& headline, const QString& folder, const QString& missing) {
    // Four lines; the last two literals join into one. The program puts CR LF between them, so the
    // tests split its message at CR LF before comparing.
    return {headline, "プログラムフォルダ: " + QDir::toNativeSeparators(folder),
            "見つからないもの: " + missing,
            "Pinwright をインストールし直すか、必要なファイルがそろったフォルダを環境変数 "
            "PINWRIGHT_HOME に指定して、起動し直してください。"};
}

TEST(EditorStartup, MissingDeviceProgramsAreReportedAndStartUpGoesOn) {
    struct Case {
        QStringList removed;
        QString missing;
    };
    const Case cases[] = {
        {{"readsd"}, "readsd/"},
        {{"writesd"}, "writesd/"},
        {{"readsd", "writesd"}, "readsd/、writesd/"},
    };
    for (const Case& c : cases) {
        EditorHarness h;
        // The harness supplies both folders, so they are taken away before start() looks for them.
        for (const QString& folder : c.removed)
            QDir(h.path(folder)).removeRecursively();
        ASSERT_TRUE(h.form->start());
        ASSERT_EQ(h.dialogs.messageBoxes.size(), 1) << c.missing.toStdString();
        EXPECT_EQ(h.dialogs.messageBoxes[0].split("\r\n"),
                  reportLines("読み込み書き込みSDソフトがありません", h.folder(), c.missing));
        // The captions are loaded after the report, so start-up did go on.
        EXPECT_EQ(h.form->tabs.TabCaption(0), "P1");
    }
}

TEST(EditorStartup, AMissingMapTemplateFileEndsTheProgram) {
    EditorHarness h(QString(), /*withMapTemplates=*/false);
    int ends = 0;
    // Set before start(), as the program ends from within it.
    h.form->onEnd = [&] { ++ends; };
    // Here start() itself returns false, unlike with missing device programs, so the caller knows
    // not to show a window.
    EXPECT_FALSE(h.form->start());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(h.form->ended());
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(h.dialogs.messageBoxes[0].split("\r\n"),
              reportLines("mapdata03.txtがありません", h.folder(), "Mapdata03.txt"));
    EXPECT_FALSE(h.exists("tabcaption0.txt")) << "start-up stopped there";
}

TEST(EditorStartup, AnEmptyProgramFolderIsReportedOnceWithAllItLacks) {
    EditorHarness h(QString(), /*withMapTemplates=*/false);
    QDir(h.path("readsd")).removeRecursively();
    QDir(h.path("writesd")).removeRecursively();
    EXPECT_FALSE(h.form->start());
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    // The missing map template gives the headline because it ends the program. The device folders,
    // which would be reported by themselves otherwise, are added to the same list, so the user
    // sees one box instead of two.
    EXPECT_EQ(
        h.dialogs.messageBoxes[0].split("\r\n"),
        reportLines("mapdata03.txtがありません", h.folder(), "Mapdata03.txt、readsd/、writesd/"));
}

TEST(EditorStartup, PageZeroFillsTheGridWithItsMarkerShown) {
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", "A,35.500000,139.250000,6259,2008/05/01 13:45:00,3,0\n");
    // Page 3 is not opened at start-up; its file is there to show that its tab gets a marker too.
    h.writeFile("ptmp/tmp3.tmp", "B,1,2,6259,d,3,0\n");
    // The captions are stored without the star. It is added on display for pages that hold points,
    // here tabs 0 and 3.
    h.writeFile("tabcaption0.txt", EncodeShiftJis("自宅\r\nP2\r\nP3\r\n旅行\r\nP5\r\nP6\r\nP7\r\n"
                                                  "P8\r\nP9\r\nP10\r\n")
                                       .bytes);
    ASSERT_TRUE(h.form->start());
    // The header and the one point of page 0; nothing of page 3 is in the grid.
    EXPECT_EQ(h.form->grid.Rows(), 2);
    EXPECT_EQ(h.form->grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(h.form->grid.TextMatrix(1, 1), "A");
    EXPECT_EQ(h.form->tabs.TabCaption(0), "自宅*");
    EXPECT_EQ(h.form->tabs.TabCaption(3), "旅行*");
    // The tool tip repeats the caption of the current tab, with its marker.
    EXPECT_EQ(h.form->tabs.ToolTipText(), "自宅*");
}

TEST(EditorStartup, TheWindowIsNamedAndShownOnlyAfterItsInitialisationGoesOn) {
    for (const bool withMapTemplates : {true, false}) {
        EditorHarness h(QString(), withMapTemplates);
        QString captionWhenShown;
        int shown = 0;
        // The callback stands for showing the window. It notes the caption at that moment, which
        // proves that the name was set before and not after.
        const bool started = StartMainWindow(*h.form, [&] {
            ++shown;
            captionWhenShown = h.form->window.Caption();
        });
        EXPECT_EQ(started, withMapTemplates);
        EXPECT_EQ(shown, withMapTemplates ? 1 : 0);
        // When start-up fails, the callback is not called and the window stays without a name.
        EXPECT_EQ(h.form->window.Caption(), withMapTemplates ? "Pinwright001" : "");
        if (withMapTemplates) {
            EXPECT_EQ(captionWhenShown, "Pinwright001");
        }
    }
}

TEST(EditorStartup, AProgramFolderThatCannotBeWrittenIsReportedOnceWithTheWayOut) {
    EditorHarness h;
    MainPresenter& form = *h.form;
    // The check is replaced by one that fails, so the result does not depend on the rights of the
    // account that runs the tests.
    form.checkFolderWritable = [](const QString& folder) {
        return Status::failure(
            QStringLiteral("フォルダ %1 に書き込めません (Permission denied)。").arg(folder));
    };
    // Every later save in this folder fails: the page folder and the captions
    // file are taken by things of the wrong kind, and so is the settings file.
    h.writeFile("ptmp", "not a folder");
    // A folder that bears the name of a file cannot be opened for writing, so saving the captions
    // and the settings fails as it would in a folder without write access.
    QDir(h.folder()).mkpath("tabcaption0.txt");
    QDir(h.folder()).mkpath("pinwright.ini");
    ASSERT_TRUE(form.start());
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    const QString notice = h.dialogs.messageBoxes[0];
    EXPECT_TRUE(notice.contains(h.folder())) << notice.toStdString();
    EXPECT_TRUE(notice.contains("Permission denied")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("PINWRIGHT_HOME")) << notice.toStdString();

    // Gives the page a point, so that there is something to save.
    form.grid.setRows(2);
    form.grid.setTextMatrix(1, 1, "A");
    form.pages().savePage(0);
    form.tabs.setCaption("自宅");
    form.pages().SaveTabCaptions();
    form.close();
    // The page, the captions and the settings each failed to be saved, yet the count is still the
    // one box from start-up: after that report, further failures in this folder are not announced
    // again.
    EXPECT_EQ(h.dialogs.messageBoxes.size(), 1) << h.dialogs.messageBoxes.last().toStdString();
}

TEST(EditorStartup, AWritableProgramFolderStillReportsAFailedSave) {
    EditorHarness h;
    MainPresenter& form = *h.form;
    QStringList checked;
    // Notes the call and passes it on to the real check, which succeeds here.
    form.checkFolderWritable = [&checked](const QString& folder) {
        checked << folder;
        return CheckFolderWritable(folder);
    };
    ASSERT_TRUE(form.start());
    // Start-up checks once, and the folder it checks is the program folder.
    EXPECT_EQ(checked, QStringList{h.folder()});
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
    // The page folder is replaced after the check has passed, so the save fails in a folder that
    // counts as writable. The failure must then be reported, as nothing has told the user of it
    // before.
    QDir(h.path("ptmp")).removeRecursively();
    h.writeFile("ptmp", "not a folder");
    form.pages().savePage(0);
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    // The message names the page by its tab caption and not by its number 0.
    EXPECT_TRUE(h.dialogs.messageBoxes[0].startsWith("ページ P1 を保存できませんでした。"));
}
