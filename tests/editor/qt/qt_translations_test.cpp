// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Checks that Qt's own Japanese texts are installed when their translation file is found and that
// nothing changes when it is not. CancelText() looks the word up anew on each call, so comparing
// its results before and after InstallQtJapanese() shows the effect of the installation.
QString CancelText() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

TEST(QtJapanese, AFolderWithoutTheTranslationChangesNothing) {
    pinwright::testing::EnsureQApplication();
    QTemporaryDir empty;
    const QString before = CancelText();
    EXPECT_FALSE(InstallQtJapanese(*QCoreApplication::instance(), empty.path()));
    EXPECT_EQ(CancelText(), before);
}

TEST(QtJapanese, QtsOwnTranslationMakesTheStandardButtonsJapanese) {
    pinwright::testing::EnsureQApplication();
    // Checked first, so that a missing package is reported as such and not as a wrong button text.
    ASSERT_TRUE(QFileInfo::exists(QtTranslationsFolder() + "/qtbase_ja.qm"))
        << "qt6-translations-l10n is not installed";
    ASSERT_TRUE(InstallQtJapanese(*QCoreApplication::instance()));
    EXPECT_EQ(CancelText(), QStringLiteral("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
}
