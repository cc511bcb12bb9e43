// SPDX-License-Identifier: GPL-3.0-or-later
// The "ヘルプ" menu: where the guide is found, which part F1 opens, what the
// About box says.

#include "editor/window/about_text.h"
#include "editor/window/help_guide.h"
#include "fakes/editor_harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Writes a stand-in index.html at `relativePath` under `root`.
QString PutGuide(const QString& root, const QString& relativePath) {
    const QString path = QDir(root).filePath(relativePath);
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // EXPECT rather than ASSERT: ASSERT returns without a value, which a function returning
    // QString does not allow.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    // Absolute, because the tests compare it with the path that FindGuideIndex gives.
    return QFileInfo(path).absoluteFilePath();
}

TEST(HelpGuideTest, TheGuideIsFoundInstalledInTheBuildTreeAndBesideTheProgram) {
    // The installed guide and the one in the build tree are reached by going one folder up from
    // the program: usr/bin leads to usr/share, and app leads to its neighbour guide. The portable
    // one lies in a guide folder inside the program's own folder.
    const struct {
        const char* executable; // relative to the root
        const char* guide;
    } cases[] = {
        {"usr/bin", "usr/share/doc/pinwright/guide/index.html"},
        {"build/default/app", "build/default/guide/index.html"},
        {"portable", "portable/guide/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        // A new root for each case, so that the guide of one layout cannot be found in place of
        // another.
        QTemporaryDir root;
        const QString executable = QDir(root.path()).filePath(QString::fromLatin1(c.executable));
        QDir().mkpath(executable);
        // Asked before the guide exists: the answer is empty, not a path where a guide might be.
        EXPECT_EQ(FindGuideIndex(executable), QString());
        const QString guide = PutGuide(root.path(), QString::fromLatin1(c.guide));
        EXPECT_EQ(FindGuideIndex(executable), guide);
    }
}

// Several controls can lead to different headings of one subject, as driveButton to cards and
// writeCardButton to cards-write. An empty or unknown object name falls back to start.
TEST(HelpGuideTest, EachControlOpensItsPartAndOthersTheStart) {
    const struct {
        const char* objectName;
        const char* anchor;
    } cases[] = {
        {"grid", "pages-grid"},     {"tabs", "pages"},           {"pasteBox", "adding-paste"},
        {"mapView", "map"},         {"driveButton", "cards"},    {"writeCardButton", "cards-write"},
        {"StatusText", "messages"}, {"fileMenuButton", "files"}, {"", "start"},
        {"noSuchControl", "start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        const QString anchor = GuideAnchorFor(QString::fromLatin1(c.objectName));
        EXPECT_EQ(anchor, QString::fromLatin1(c.anchor));
        // Ties the two lists together: GuideAnchors() is what the test of the built guide compares
        // with the ids in the page, so an anchor missing from it would escape that test.
        EXPECT_TRUE(GuideAnchors().contains(anchor));
    }
    // removeDuplicates returns how many entries it took out, so 0 means that no anchor is listed
    // twice.
    EXPECT_EQ(GuideAnchors().removeDuplicates(), 0);
}

TEST(HelpGuideTest, TheFocusedWidgetOrItsNearestKnownParentChoosesThePart) {
    // The chain runs from the focused widget outwards, and the first known name decides. In the
    // first case the viewport has no part of its own, so the search goes on to grid and gives
    // pages-grid. With no known name, or an empty chain, the result is start.
    const struct {
        QStringList chain;
        const char* anchor;
    } cases[] = {
        {{"qt_scrollarea_viewport", "grid", "gridArea", "mainWindow"}, "pages-grid"},
        {{"cellEditor", "grid"}, "pages-grid"},
        {{"mapViewport", "mapView"}, "map"},
        {{"", "ControlPanel", "mainWindow"}, "start"},
        {{}, "start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain.join(u',').toStdString());
        EXPECT_EQ(GuideAnchorForFocus(c.chain), QString::fromLatin1(c.anchor));
    }
}

TEST(HelpGuideTest, TheAddressIsAFileUrlWithTheHeadingAsFragment) {
    // The space in the folder name shows that the path survives the way into the address and back.
    const QString address =
        GuideAddress(QStringLiteral("/opt/p w/guide/index.html"), QStringLiteral("cards"));
    const QUrl url(address);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/opt/p w/guide/index.html"));
    EXPECT_EQ(url.fragment(), QStringLiteral("cards"));
    // An empty heading must leave out the # as well; hasFragment would be true for an address that
    // merely ends in one.
    EXPECT_FALSE(QUrl(GuideAddress(QStringLiteral("/g/index.html"), QString())).hasFragment());
}

class HelpMenuTest : public ::testing::Test {
protected:
    // The program is made to believe it lies in the app folder under a temporary root. A guide put
    // at guide/index.html in that root is then found one folder up, as in a build tree, and a
    // guide really installed on the machine plays no part.
    void SetUp() override {
        ASSERT_TRUE(form.start());
        form.help().executableFolder = QDir(guideRoot.path()).filePath(QStringLiteral("app"));
        QDir().mkpath(form.help().executableFolder);
    }
    MenuItem& item(const char* name) {
        MenuItem* found = form.help().helpMenu().item(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
    QTemporaryDir guideRoot;
};

TEST_F(HelpMenuTest, TheMenuHasItsCaptions) {
    EXPECT_EQ(form.help().helpMenu().Caption(), QStringLiteral("ヘルプ(&H)"));
    EXPECT_EQ(item("guideItem").Caption(), QStringLiteral("使い方"));
    EXPECT_EQ(item("aboutItem").Caption(), QStringLiteral("バージョン情報"));
}

TEST_F(HelpMenuTest, TheGuideOpensInTheBrowserAtTheFocusedControlsPart) {
    const QString guide = PutGuide(guideRoot.path(), QStringLiteral("guide/index.html"));
    // The menu item gives the start of the guide, while the call below passes a focus chain as F1
    // would. Its first name, driveLabel, is known, so the second address ends in cards.
    item("guideItem").click();
    form.help().showGuide({QStringLiteral("driveLabel"), QStringLiteral("ControlPanel")});
    ASSERT_EQ(h.shell.opened.size(), 2);
    EXPECT_EQ(QUrl(h.shell.opened[0]).toLocalFile(), guide);
    EXPECT_EQ(QUrl(h.shell.opened[0]).fragment(), QStringLiteral("start"));
    EXPECT_EQ(QUrl(h.shell.opened[1]).fragment(), QStringLiteral("cards"));
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
}

TEST_F(HelpMenuTest, WithoutABrowserTheMessageNamesTheGuidesPath) {
    const QString guide = PutGuide(guideRoot.path(), QStringLiteral("guide/index.html"));
    // The guide exists here, so the message comes from the failed opening and not from a failed
    // search.
    h.shell.succeed = false;
    item("guideItem").click();
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(h.dialogs.messageBoxes[0].contains(QDir::toNativeSeparators(guide)));
}

TEST_F(HelpMenuTest, AMissingGuideNamesWhereItWasLookedFor) {
    // No guide was put under guideRoot, so the search fails and the browser is not asked at all.
    item("guideItem").click();
    EXPECT_TRUE(h.shell.opened.isEmpty());
    ASSERT_EQ(h.dialogs.messageBoxes.size(), 1);
    // One message box has to list each place that was searched, written with the separators of the
    // platform.
    for (const QString& candidate : GuideIndexCandidates(form.help().executableFolder))
        EXPECT_TRUE(h.dialogs.messageBoxes[0].contains(QDir::toNativeSeparators(candidate)));
}

TEST_F(HelpMenuTest, TheAboutBoxTellsVersionLicenceFolderRunnerMapAndLibraries) {
    // The map line of the About box comes from this file in the program folder. It is written
    // after the window has started, so the text must be put together when the item is clicked.
    QFile layers(QDir(form.programFolder()).filePath(QStringLiteral("maplayers.ini")));
    ASSERT_TRUE(layers.open(QIODevice::WriteOnly));
    layers.write("[osm]\nName=標準地図\nUrl=https://tile.example/{z}/{x}/{y}.png\n"
                 "Attribution=© OpenStreetMap contributors\n"
                 "AttributionUrl=https://www.openstreetmap.org/copyright\n");
    // Closing writes out what the file still buffers; the About box would otherwise read an
    // incomplete file.
    layers.close();
    QString shown;
    // Takes the place of the real box and keeps its text, so nothing waits for a user. The capture
    // by reference holds because shown lives until the end of the test.
    form.help().showAbout = [&shown](const QString& text) { shown = text; };
    item("aboutItem").click();
    const AboutFacts facts = CurrentAboutFacts(form.programFolder());
    EXPECT_EQ(shown, AboutText(facts));
    // The comparison above would also pass if a part were missing on both sides, so the parts are
    // looked for one by one.
    for (const QString& part :
         {QStringLiteral("Pinwright ") + facts.version, QStringLiteral("GPL-3.0-or-later"),
          QDir::toNativeSeparators(form.programFolder()), facts.runnerLine,
          QStringLiteral(
              "標準地図: © OpenStreetMap contributors (https://www.openstreetmap.org/copyright)"),
          QStringLiteral("Qt "), QStringLiteral("LGPL-3.0"), QStringLiteral("QuaZip: LGPL-2.1"),
          QStringLiteral("zlib"), QStringLiteral("libcurl")}) {
        SCOPED_TRACE(part.toStdString());
        EXPECT_TRUE(shown.contains(part));
    }
    // An empty string is contained in any text, so an empty version or runner line would have
    // slipped through the loop above.
    EXPECT_FALSE(facts.version.isEmpty());
    EXPECT_FALSE(facts.runnerLine.isEmpty());
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
}

} // namespace
