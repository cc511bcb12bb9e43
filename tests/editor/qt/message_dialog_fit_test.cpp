// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog fits its text: the design size up to two lines, more
// room for a longer text, every line of every message of the program shown.

#include "editor/cards/drive_designation.h"
#include "editor/context/device_file_texts.h"
#include "editor/context/status_texts.h"
#include "editor/links/mapcode_run.h"
#include "editor/qt/message_dialog.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/twips.h"
#include "maplinks/short_links.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

class MessageDialogFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }
};

// Paths as long as a user's folders make them.
const QString kLongPath =
    QStringLiteral("/home/someone/Documents/カーナビ/地点データ/2024年の旅行/FavList.txt");

struct Message {
    const char* what;
    QString text;
};

std::vector<Message> ProgramMessages() {
    MapcodeRunOutcome stopped;
    stopped.codes = {QStringLiteral("1"), std::nullopt};
    stopped.found = 1;
    stopped.failed = 1;
    stopped.stopped = true;
    return {
        {"short link", ShortLinkNotice()},
        {"DRIVE", kPoiIntroduction},
        {"no drives", kNoDrivesNotice},
        {"home/office", kHomeOfficeSkipped},
        {"names replaced", kNamesReplaced},
        {"names cut", kNamesCutAtFieldSize},
        {"characters replaced", kCharactersReplacedOnSave},
        {"save failed", kLongPath + kSaveFailedSuffix + QStringLiteral("\r\n") +
                            QStringLiteral("書き込み先のフォルダがありません")},
        {"overwrite", kLongPath + kAskOverwriteFavListSuffix},
        {"saved", kLongPath + kSavedSuffix},
        {"no browser", MapNotOpenedNotice(QStringLiteral("https://www.openstreetmap.org/"
                                                         "?mlat=35.681236&mlon=139.767125"),
                                          true)},
        {"no browser, no clipboard",
         MapNotOpenedNotice(QStringLiteral("https://www.openstreetmap.org/"
                                           "?mlat=35.681236&mlon=139.767125#map=17/35.68/139.76"),
                            false)},
        {"mapcode send", MapcodeSendQuestion(QStringLiteral("www.mapion.co.jp"))},
        {"mapcode notice", MapcodeRunNotice(stopped, 1000, kLongPath)},
    };
}

// Every line shows: the wrapped text's height fits the label, no word is
// wider than it, and the buttons sit below it inside the dialog.
void ExpectWhollyShown(const MessageDialog& dialog) {
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("messageText"));
    ASSERT_NE(label, nullptr);
    const QRect text = label->geometry();
    EXPECT_LE(label->heightForWidth(text.width()), text.height());
    // Japanese text wraps between any two characters; runs of other
    // characters between blanks only as a whole.
    const QFontMetrics metrics(label->font());
    static const QRegularExpression unbreakable(QStringLiteral("[^\\s\\x{2E80}-\\x{FFFF}]+"));
    for (auto match = unbreakable.globalMatch(label->text()); match.hasNext();) {
        const QString run = match.next().captured();
        EXPECT_LE(metrics.horizontalAdvance(run), text.width()) << run.toStdString();
    }
    EXPECT_TRUE(dialog.rect().contains(text));
    for (int index = 0; index < 2; ++index) {
        const QRect button = dialog.button(index)->geometry();
        EXPECT_GE(button.top(), text.bottom()) << "button " << index;
        EXPECT_TRUE(dialog.rect().contains(button)) << "button " << index;
    }
}

} // namespace

TEST_F(MessageDialogFitTest, TextsOfUpToTwoLinesKeepTheDesignSize) {
    const QSize design(TwipsToPixels(4680), TwipsToPixels(1260));
    for (const QString& text : {QStringLiteral("書き込みました"),
                                QStringLiteral("上書きしてもよろしいですか\r\n(元には戻せません)"),
                                kNamesReplaced, kAskOverwritePage}) {
        MessageDialog dialog(text, true);
        dialog.show();
        EXPECT_EQ(dialog.size(), design) << text.toStdString();
        EXPECT_EQ(dialog.button(1)->geometry(), TwipsToPixels(2280, 840, 1575, 375));
        ExpectWhollyShown(dialog);
    }
}

TEST_F(MessageDialogFitTest, EveryMessageOfTheProgramShowsEveryLine) {
    int tallest = 0;
    const char* tallestWhat = "";
    for (const Message& message : ProgramMessages()) {
        SCOPED_TRACE(message.what);
        for (const bool withCancel : {false, true}) {
            MessageDialog dialog(message.text, withCancel);
            dialog.show();
            ExpectWhollyShown(dialog);
            if (dialog.height() > tallest) {
                tallest = dialog.height();
                tallestWhat = message.what;
            }
        }
    }
    EXPECT_GT(tallest, TwipsToPixels(1260))
        << "the longest message, " << tallestWhat << ", got more room";
}

TEST_F(MessageDialogFitTest, TheShortLinkAdviceAndTheDriveNoticeReadCompletelyInAnyFont) {
    // The window's own face and larger ones, which need three lines or more.
    for (const int points : {9, 12, 16}) {
        QFont font(QStringLiteral("Noto Sans CJK JP"));
        font.setPointSize(points);
        for (const QString& text : {ShortLinkNotice(), kPoiIntroduction, kNoDrivesNotice}) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(points) + " pt");
            MessageDialog dialog(text, false);
            dialog.setFont(font);
            dialog.show();
            ExpectWhollyShown(dialog);
            if (points >= 12) { // more than two lines at the design width: more room
                EXPECT_GT(dialog.width() * dialog.height(),
                          TwipsToPixels(4680) * TwipsToPixels(1260));
            }
            // The single OK button keeps its place under the middle of the text.
            const QRect design = TwipsToPixels(1440, 840, 1575, 375);
            EXPECT_NEAR(dialog.button(0)->geometry().center().x() - dialog.width() / 2,
                        design.center().x() - TwipsToPixels(4680) / 2, 2);
        }
    }
}

TEST_F(MessageDialogFitTest, ATextTallerThanTheScreenStopsAtTheScreen) {
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("行 %1").arg(i);
    MessageDialog dialog(lines.join(QStringLiteral("\r\n")), true);
    dialog.show();
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.height(), screen.height());
    EXPECT_GT(dialog.height(), TwipsToPixels(1260));
    EXPECT_TRUE(dialog.rect().contains(dialog.button(1)->geometry()));
}
