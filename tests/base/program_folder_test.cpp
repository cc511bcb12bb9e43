// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_exists.h"
#include "base/program_folder.h"
#include "base/version.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Sets PINWRIGHT_HOME for one test and restores it afterwards.
class HomeVariable {
public:
    HomeVariable() : had_(qEnvironmentVariableIsSet("PINWRIGHT_HOME")) {
        old_ = qgetenv("PINWRIGHT_HOME");
    }
    ~HomeVariable() {
        if (had_)
            qputenv("PINWRIGHT_HOME", old_);
        else
            qunsetenv("PINWRIGHT_HOME");
    }
    void set(const QByteArray& value) { qputenv("PINWRIGHT_HOME", value); }
    void unset() { qunsetenv("PINWRIGHT_HOME"); }

private:
    bool had_;
    QByteArray old_;
};

TEST(ProgramFolderTest, EnvironmentOverridesTheExecutableFolder) {
    HomeVariable home;
    QTemporaryDir dir;
    home.set(QFile::encodeName(dir.path() + "/sub/.."));
    EXPECT_EQ(ProgramFolder(), QDir::cleanPath(dir.path()));
}

TEST(ProgramFolderTest, WithoutOverrideIsTheFolderOfTheTestProgram) {
    HomeVariable home;
    home.set("");
#ifdef _WIN32
    // The folder the build puts this test program in (no /proc on Windows).
    const QString expected =
        QFileInfo(QStringLiteral(PINWRIGHT_BINARY_DIR "/tests/base")).absoluteFilePath();
#else
    const QString expected = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
#endif
    EXPECT_EQ(ProgramFolder(), expected);
    home.unset();
    EXPECT_EQ(ProgramFolder(), expected);
    EXPECT_TRUE(QFileInfo(ProgramFolder()).isDir());
}

// A folder tree for the decision: an installation <prefix>/bin with or
// without <prefix>/share/pinwright, a portable folder with its map list.
class ProgramFolderChoiceTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    void makeFolder(const QString& relative) const { QDir().mkpath(path(relative)); }
    void makeFile(const QString& relative) const {
        makeFolder(QFileInfo(relative).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;
};

TEST_F(ProgramFolderChoiceTest, EachPlaceOfTheExecutableGivesItsFolder) {
    makeFolder(QStringLiteral("usr/bin"));
    makeFolder(QStringLiteral("usr/share/pinwright"));
    makeFolder(QStringLiteral("bare/bin")); // no share/pinwright beside it
    makeFile(QStringLiteral("portable/Mapdata03.txt"));
    makeFile(QStringLiteral("unpacked/bin/Mapdata03.txt")); // a portable copy in a "bin"
    makeFolder(QStringLiteral("unpacked/share/pinwright"));
    makeFolder(QStringLiteral("plain"));
    const QString perUser = path(QStringLiteral("home/.local/share/pinwright"));

    struct Case {
        const char* home;
        const char* executable;
        ProgramFolderKind kind;
        QString folder;
        QString installedData;
    };
    const Case cases[] = {
        {"elsewhere/../set", "usr/bin", ProgramFolderKind::Environment, path("set"), {}},
        {"", "usr/bin", ProgramFolderKind::PerUser, perUser, path("usr/share/pinwright")},
        {"", "usr/bin/", ProgramFolderKind::PerUser, perUser, path("usr/share/pinwright")},
        {"", "bare/bin", ProgramFolderKind::Portable, path("bare/bin"), {}},
        {"", "portable", ProgramFolderKind::Portable, path("portable"), {}},
        {"", "unpacked/bin", ProgramFolderKind::Portable, path("unpacked/bin"), {}},
        {"", "plain", ProgramFolderKind::Portable, path("plain"), {}},
    };
    for (const Case& c : cases) {
        const QString home = *c.home ? path(QString::fromUtf8(c.home)) : QString();
        const ProgramFolderChoice choice =
            ChooseProgramFolder(home, path(QString::fromUtf8(c.executable)), perUser);
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(choice.installedData, c.installedData);
    }
}

TEST_F(ProgramFolderChoiceTest, VersionReportNamesVersionFolderAndItsSource) {
    const ProgramFolderChoice portable{path("app"), ProgramFolderKind::Portable, {}};
    const QString text = VersionReport(QStringLiteral("pinwright-cli"), portable);
    EXPECT_TRUE(text.startsWith(QStringLiteral("pinwright-cli ") +
                                QLatin1String(kPinwrightVersion) + u'\n'))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path("app")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ポータブル"))) << text.toStdString();

    const ProgramFolderChoice perUser{path("home"), ProgramFolderKind::PerUser,
                                      path("usr/share/pinwright")};
    const QString installed = VersionReport(QStringLiteral("pinwright"), perUser);
    EXPECT_TRUE(installed.contains(QStringLiteral("ユーザーごと"))) << installed.toStdString();
    EXPECT_TRUE(installed.contains(QDir::toNativeSeparators(path("usr/share/pinwright"))))
        << installed.toStdString();
}

TEST_F(ProgramFolderChoiceTest, WritableCheckCreatesTheFolderAndLeavesNothingBehind) {
    const QString folder = path(QStringLiteral("new/program"));
    EXPECT_TRUE(CheckFolderWritable(folder).ok());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ProgramFolderChoiceTest, FolderThatCannotBeMadeIsReportedWithItsName) {
    makeFile(QStringLiteral("taken"));
    const QString folder = path(QStringLiteral("taken/program"));
    const Status status = CheckFolderWritable(folder);
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.errorText().contains(QDir::toNativeSeparators(folder)))
        << status.errorText().toStdString();
}

TEST_F(ProgramFolderChoiceTest, ReadOnlyFolderIsReportedWithItsName) {
    const QString folder = path(QStringLiteral("locked"));
    makeFolder(QStringLiteral("locked"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool rootIgnoresPermissions = QFileInfo(folder).isWritable();
    const Status status = CheckFolderWritable(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (rootIgnoresPermissions)
        GTEST_SKIP() << "permissions do not bind this user";
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.errorText().contains(QDir::toNativeSeparators(folder)))
        << status.errorText().toStdString();
}

TEST(FileExistsTest, OnlyOrdinaryFilesCount) {
    QTemporaryDir dir;
    QFile file(dir.filePath("page.tmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(FileExists(dir.filePath("page.tmp")));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath("absent.tmp")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("/dev/null"));
}

} // namespace
} // namespace pinwright
