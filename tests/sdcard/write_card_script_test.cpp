// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/write_card.h"
#include "sdcard/write_card_script.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

QByteArray ReadFixture(const char* name) {
    QFile file(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/sdcard/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(WriteCardScript, BytesForThePageWithTheMarkedCaption) {
    // The caption carries the page marker; the script names the page without it.
    EXPECT_EQ(WriteCardScriptBytes(QStringLiteral("旅行*")),
              ReadFixture("write_script_travel.txt"));
}

TEST(WriteCardScript, NineLinesAndEveryMarkerRemoved) {
    const QStringList lines = WriteCardScriptLines(QStringLiteral("*a*b*"));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(
        lines[2],
        QStringLiteral("abをSDカードからナビにコピーします｡中止するときはこのまま電源を切る｡"));
    EXPECT_EQ(lines[8], QStringLiteral("abをSDカードからナビにコピーしました｡"));
    // The half-width full stop is one byte in code page 932.
    EXPECT_EQ(WriteCardScriptBytes(QString()).count('\xA1'), 3);
}

} // namespace
} // namespace pinwright
