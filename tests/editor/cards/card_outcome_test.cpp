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

    // Each way out of a card operation, run over a fresh designation of the
    // card: the operation tells its end once, and whether it wrote.
    void expectEachEndToldOnce(const QString& programSet, const std::function<void()>& run) {
        const struct {
            const char* name;
            std::function<void()> prepare;
            bool written;
        } cases[] = {
            {"written", [] {}, true},
            {"no drive designated", [this] { sdDrive.clear(); }, false},
            {"declined", [this] { dialogs.messageAnswers = {1}; }, false},
            {"card taken out", [this] { drives.drives.clear(); }, false},
            {"no program set",
             [this, programSet] { QDir(programFolder.filePath(programSet)).removeRecursively(); },
             false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            addProgramSet(programSet, {QStringLiteral("Copy.QRX"), QStringLiteral("quellrunner")});
            sdDrive = card.path();
            drives.drives = {{card.path(), QStringLiteral("CARD"), 1, 2}};
            dialogs.messageAnswers.clear();
            endings.clear();
            c.prepare();
            run();
            EXPECT_EQ(endings, std::vector<bool>{c.written});
        }
    }

    std::vector<bool> endings;
};

TEST_F(CardOutcomeTest, TheWriteCardTellsOnceHowItEnded) {
    expectEachEndToldOnce(QStringLiteral("writesd"), [this] { writeCard(); });
}

TEST_F(CardOutcomeTest, TheReadCardTellsOnceHowItEnded) {
    expectEachEndToldOnce(QStringLiteral("readsd"), [this] { readCard(); });
}

} // namespace
} // namespace pinwright
