// SPDX-License-Identifier: GPL-3.0-or-later
// Every way out of the write and read cards tells the session's `ended`
// once, and says "written" only when the card was written.

#include "editor/cards/make_read_sd_card.h"
#include "editor/cards/make_write_sd_card.h"
#include "sd_card_fixture.h"

#include <functional>
#include <vector>

namespace pinwright {
namespace {

const QByteArray kImage("\x15\x02" + QByteArray(536, 'r') + "\x15\x02");

class CardOutcomeTest : public testing::SdCardFixture {
protected:
    SdCardSession recordingSession() {
        SdCardSession made = session();
        made.ended = [this](bool written) { endings.push_back(written); };
        return made;
    }
    void writeCard() {
        keep(MakeWriteSdCard(recordingSession(), QStringLiteral("旅行"), [] { return kImage; }));
    }
    void readCard() {
        keep(MakeReadSdCard(recordingSession(), [] { return QString(); }));
    }

    std::vector<bool> endings;
};

struct Case {
    const char* name;
    std::function<void()> prepare;
    bool written;
};

TEST_F(CardOutcomeTest, TheWriteCardTellsOnceHowItEnded) {
    const Case cases[] = {
        {"written", [] {}, true},
        {"no drive", [this] { sdDrive.clear(); }, false},
        {"declined", [this] { dialogs.messageAnswers = {1}; }, false},
        {"card taken out", [this] { drives.drives.clear(); }, false},
        {"no program set",
         [this] { QDir(programFolder.filePath(QStringLiteral("writesd"))).removeRecursively(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addProgramSet(QStringLiteral("writesd"),
                      {QStringLiteral("Copy.QRX"), QStringLiteral("quellrunner")});
        sdDrive = card.path();
        drives.drives = {{card.path(), QStringLiteral("CARD"), 1, 2}};
        dialogs.messageAnswers.clear();
        endings.clear();
        c.prepare();
        writeCard();
        EXPECT_EQ(endings, std::vector<bool>{c.written});
    }
}

TEST_F(CardOutcomeTest, TheReadCardTellsOnceHowItEnded) {
    const Case cases[] = {
        {"written", [] {}, true},
        {"no drive designated", [this] { sdDrive.clear(); }, false},
        {"declined", [this] { dialogs.messageAnswers = {1}; }, false},
        {"card taken out", [this] { drives.drives.clear(); }, false},
        {"no program set",
         [this] { QDir(programFolder.filePath(QStringLiteral("readsd"))).removeRecursively(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addProgramSet(QStringLiteral("readsd"),
                      {QStringLiteral("Copy.QRX"), QStringLiteral("quellrunner")});
        sdDrive = card.path();
        drives.drives = {{card.path(), QStringLiteral("CARD"), 1, 2}};
        dialogs.messageAnswers.clear();
        endings.clear();
        c.prepare();
        readCard();
        EXPECT_EQ(endings, std::vector<bool>{c.written});
    }
}

} // namespace
} // namespace pinwright
