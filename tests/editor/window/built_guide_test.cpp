// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide of this build: found from the program folder as the editor
// finds it, holding every part that F1 opens, its links and pictures whole.

#include "editor/window/help_guide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Loads the page as text before each test. The tests then search that text with patterns and plain
// comparisons, with no HTML parser in between.
class BuiltGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef PINWRIGHT_GUIDE_BUILT
        // The skip leaves SetUp at once and the test body does not run. The lines below are still
        // compiled, so PINWRIGHT_APP_DIR has to be defined in such a build too.
        GTEST_SKIP() << "configured with PINWRIGHT_BUILD_GUIDE=OFF";
#endif
        index = FindGuideIndex(QStringLiteral(PINWRIGHT_APP_DIR));
        ASSERT_FALSE(index.isEmpty()) << "no guide beside " << PINWRIGHT_APP_DIR;
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        html = QString::fromUtf8(file.readAll());
    }

    // Every value of the attribute in the page.
    QStringList values(const char* attribute) const {
        QStringList found;
        // Matches double-quoted values and stops at the next quote, so id="a" followed by id="b"
        // gives a and b. Repeated values stay in the list, which the check for double ids needs.
        const QRegularExpression pattern(QString::fromLatin1(attribute) +
                                         QStringLiteral("=\"([^\"]*)\""));
        for (const QRegularExpressionMatch& match : pattern.globalMatch(html))
            found << match.captured(1);
        return found;
    }

    QString index;
    QString html;
};

TEST_F(BuiltGuideTest, HoldsEveryHeadingThatAControlOpens) {
    const QStringList ids = values("id");
    for (const QString& anchor : GuideAnchors())
        EXPECT_TRUE(ids.contains(anchor)) << anchor.toStdString();
    // The set drops repeats: ids a, a, b make a set of 2 against a list of 3.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "an id twice";
}

TEST_F(BuiltGuideTest, IsJapaneseUtf8WithItsLinksAndPicturesWhole) {
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"ja\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("SDカードでナビに入れる")));
    const QStringList ids = values("id");
    for (const QString& link : values("href")) {
        // Links into the page itself must meet an id: #cards looks for cards. Links to other
        // places are not followed.
        if (link.startsWith(u'#')) {
            EXPECT_TRUE(ids.contains(link.mid(1))) << link.toStdString();
        }
    }
    const QStringList pictures = values("src");
    // Without this a page that lost its pictures would pass, as the loop below would have nothing
    // to check.
    EXPECT_FALSE(pictures.isEmpty());
    // Picture paths are relative to the folder of the index file, not to the working folder of the
    // test.
    for (const QString& picture : pictures)
        EXPECT_TRUE(QFileInfo(QFileInfo(index).dir().filePath(picture)).isFile())
            << picture.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("{#"))) << "a heading id left as text";
}

} // namespace
