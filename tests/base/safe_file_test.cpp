// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_texts.h"
#include "base/safe_file.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(SafeFileTest, ReadsWhatItWroteAndNamesTheFileWhenItCannot) {
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    ASSERT_TRUE(WriteFileSafely(path, QByteArray("\x00\x01xyz", 5)).ok());
    const Result<QByteArray> read = ReadWholeFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), QByteArray("\x00\x01xyz", 5));

    const QString missing = dir.filePath("gone/data.bin");
    const Status notWritten = WriteFileSafely(missing, "x");
    EXPECT_FALSE(notWritten.ok());
    EXPECT_EQ(notWritten.errorText(), CannotWriteText(QDir::toNativeSeparators(missing)));
    EXPECT_FALSE(QFile::exists(missing));

    const Result<QByteArray> notRead = ReadWholeFile(missing);
    EXPECT_FALSE(notRead.ok());
    EXPECT_EQ(notRead.errorText(), CannotReadText(QDir::toNativeSeparators(missing)));
}

TEST(SafeFileTest, MessagesOfFilesThatCannotBeWrittenOrRead) {
    EXPECT_EQ(CannotWriteText("a.txt"), u"a.txt に書き込めませんでした。"_qs);
    EXPECT_EQ(CannotReadText("a.txt"), u"a.txt を読み込めませんでした。"_qs);
}

} // namespace
} // namespace pinwright
