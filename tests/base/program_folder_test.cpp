#include "base/file_exists.h"
#include "base/program_folder.h"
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
    const QString expected = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    EXPECT_EQ(ProgramFolder(), expected);
    home.unset();
    EXPECT_EQ(ProgramFolder(), expected);
    EXPECT_TRUE(QFileInfo(ProgramFolder()).isDir());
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
