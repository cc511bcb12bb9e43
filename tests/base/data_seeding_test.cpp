// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/data_seeding.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// An installed data folder and a user's program folder, with files written
// and read as raw bytes.
class SeedFolderTest : public ::testing::Test {
protected:
    QString installedPath(const QString& relative) const {
        return QDir(installed.path()).filePath(relative);
    }
    QString userPath(const QString& relative) const { return QDir(user.path()).filePath(relative); }
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return file.readAll();
    }
    void install(const QString& relative, const QByteArray& bytes) const {
        write(installedPath(relative), bytes);
    }
    QByteArray userFile(const QString& relative) const { return read(userPath(relative)); }
    void seed() const {
        const Status status = SeedFolder(installed.path(), user.path());
        ASSERT_TRUE(status.ok()) << status.errorText().toStdString();
    }

    QTemporaryDir installed;
    QTemporaryDir user;
};

TEST_F(SeedFolderTest, FirstStartCopiesEveryFileWithItsFolders) {
    install(QStringLiteral("Mapdata03.txt"), "maps v1");
    install(QStringLiteral("writesd/Copy.QRX"), "copy v1");
    install(QStringLiteral("readsd/Quellrunner.txt"), "script v1");
    seed();
    EXPECT_EQ(userFile(QStringLiteral("Mapdata03.txt")), "maps v1");
    EXPECT_EQ(userFile(QStringLiteral("writesd/Copy.QRX")), "copy v1");
    EXPECT_EQ(userFile(QStringLiteral("readsd/Quellrunner.txt")), "script v1");
    const QByteArray manifest = userFile(kSeedManifestName);
    EXPECT_TRUE(manifest.contains(" writesd/Copy.QRX\n")) << manifest.toStdString();
    EXPECT_TRUE(manifest.contains(" Mapdata03.txt\n")) << manifest.toStdString();
}

TEST_F(SeedFolderTest, NewVersionReplacesOnlyFilesTheUserLeftAlone) {
    install(QStringLiteral("Mapdata03.txt"), "maps v1");
    install(QStringLiteral("template.txt"), "template v1");
    install(QStringLiteral("readsd/Quellrunner.txt"), "script v1");
    seed();
    write(userPath(QStringLiteral("template.txt")), "my own template");

    install(QStringLiteral("Mapdata03.txt"), "maps v2");
    install(QStringLiteral("template.txt"), "template v2");
    install(QStringLiteral("readsd/Quellrunner.txt"), "script v2");
    install(QStringLiteral("writesd/Wait.QRX"), "wait v2"); // new in this version
    seed();
    EXPECT_EQ(userFile(QStringLiteral("Mapdata03.txt")), "maps v2");
    EXPECT_EQ(userFile(QStringLiteral("readsd/Quellrunner.txt")), "script v2");
    EXPECT_EQ(userFile(QStringLiteral("template.txt")), "my own template");
    EXPECT_EQ(userFile(QStringLiteral("writesd/Wait.QRX")), "wait v2");

    // The user's change stays theirs in the version after that too.
    install(QStringLiteral("template.txt"), "template v3");
    seed();
    EXPECT_EQ(userFile(QStringLiteral("template.txt")), "my own template");
}

TEST_F(SeedFolderTest, UserFilesAndTheUserDeviceFolderAreNeverTouched) {
    // A file the user had before any seeding, one the installation later drops,
    // and the user's own device programs.
    write(userPath(QStringLiteral("Mapdata03.txt")), "maps of the user");
    write(userPath(QStringLiteral("pinwright.ini")), "settings");
    write(userPath(kUserDeviceFolderName + QStringLiteral("/Copy.QRX")), "own program");
    install(QStringLiteral("Mapdata03.txt"), "maps v1");
    install(QStringLiteral("old.txt"), "old v1");
    install(kUserDeviceFolderName + QStringLiteral("/Copy.QRX"), "installed program");
    install(kUserDeviceFolderName + QStringLiteral("/Extra.QRX"), "installed extra");
    seed();
    EXPECT_EQ(userFile(QStringLiteral("Mapdata03.txt")), "maps of the user");
    EXPECT_EQ(userFile(QStringLiteral("pinwright.ini")), "settings");
    EXPECT_EQ(userFile(kUserDeviceFolderName + QStringLiteral("/Copy.QRX")), "own program");
    EXPECT_FALSE(QFileInfo::exists(userPath(kUserDeviceFolderName + QStringLiteral("/Extra.QRX"))));

    QFile::remove(installedPath(QStringLiteral("old.txt")));
    seed();
    EXPECT_EQ(userFile(QStringLiteral("old.txt")), "old v1");
    EXPECT_EQ(userFile(QStringLiteral("Mapdata03.txt")), "maps of the user");
}

TEST_F(SeedFolderTest, ExecutablesStayExecutableAndCopiesAreWritable) {
    install(QStringLiteral("writesd/quellrunner"), "runner");
    QFile::setPermissions(installedPath(QStringLiteral("writesd/quellrunner")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    seed();
    const QFileDevice::Permissions permissions =
        QFile::permissions(userPath(QStringLiteral("writesd/quellrunner")));
#ifndef _WIN32
    // Windows files have no execute bit (Qt derives it from the name's suffix).
    EXPECT_TRUE(permissions & QFileDevice::ExeOwner);
#endif
    EXPECT_TRUE(permissions & QFileDevice::WriteOwner);
}

TEST_F(SeedFolderTest, MissingInstallationIsAnErrorThatNamesIt) {
    const QString missing = installedPath(QStringLiteral("absent"));
    const Status status = SeedFolder(missing, user.path());
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.errorText().contains(QDir::toNativeSeparators(missing)));
}

} // namespace
} // namespace pinwright
