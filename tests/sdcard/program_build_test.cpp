// SPDX-License-Identifier: GPL-3.0-or-later
// Which machine a program file of a card was built for, read from its header,
// and which runner a card gets from the program folder.

#include "sdcard/card_programs.h"
#include "sdcard/program_build.h"
#include "support/program_headers.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using namespace pinwright::testing;

TEST(ProgramBuildTest, ReadsTheBuildOfProgramHeaders) {
    const QString thisPc = [] {
#if defined(__x86_64__)
        return QStringLiteral("このPCのシミュレータ用 (Linux x86-64)");
#else
        return QStringLiteral("シミュレータ用 (Linux x86-64)");
#endif
    }();
    const struct {
        const char* what;
        QByteArray header;
        ProgramBuild::Kind kind;
        QString description;
        bool notForDevice;
    } cases[] = {
        {"ELF x86-64", ElfHeader(2, 1, 62), ProgramBuild::Kind::Elf, thisPc, true},
        {"ELF ARM big endian", ElfHeader(1, 2, 40), ProgramBuild::Kind::Elf,
         QStringLiteral("シミュレータ用 (Linux ARM)"), true},
        {"PE x86-64 console", PeHeader(0x8664, 3, 0x20b), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows x86-64 用"), true},
        {"PE ARM for Windows CE", PeHeader(0x1c0, 9), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE ARM 用"), false},
        {"PE Thumb for Windows CE", PeHeader(0x1c2, 9), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE ARM Thumb 用"), false},
        {"PE SH4 for Windows CE", PeHeader(0x1a6, 9), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE SH4 用"), false},
        {"PE MIPS for Windows CE far in", PeHeader(0x166, 9, 0x10b, 0x2000), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE MIPS 用"), false},
        {"PE ARM for desktop Windows", PeHeader(0x1c0, 2), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows ARM 用"), true},
        {"PE x86-64 claiming Windows CE", PeHeader(0x8664, 9, 0x20b), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE x86-64 用"), true},
        {"PE unknown machine for Windows CE", PeHeader(0x1234, 9), ProgramBuild::Kind::Pe,
         QStringLiteral("Windows CE 0x1234 用"), true},
        {"empty", QByteArray(), ProgramBuild::Kind::Unknown, QStringLiteral("種類が分かりません"),
         false},
        {"text", QByteArray("runner"), ProgramBuild::Kind::Unknown,
         QStringLiteral("種類が分かりません"), false},
        {"ELF cut after its identification", ElfHeader(2, 1, 62).left(17),
         ProgramBuild::Kind::Unknown, QStringLiteral("種類が分かりません"), false},
        {"ELF of an unknown class", ElfHeader(7, 1, 62), ProgramBuild::Kind::Unknown,
         QStringLiteral("種類が分かりません"), false},
        {"DOS stub only", PeHeader(0x1c0, 9).left(0x40), ProgramBuild::Kind::Unknown,
         QStringLiteral("種類が分かりません"), false},
        {"PE cut before the subsystem", PeHeader(0x1c0, 9).left(0x80 + 24 + 60),
         ProgramBuild::Kind::Unknown, QStringLiteral("種類が分かりません"), false},
        {"PE offset past the end", WithPeOffset(PeHeader(0x1c0, 9), 0x7fffff00),
         ProgramBuild::Kind::Unknown, QStringLiteral("種類が分かりません"), false},
        {"PE offset inside the DOS header", PeHeader(0x1c0, 9, 0x10b, 0x10),
         ProgramBuild::Kind::Unknown, QStringLiteral("種類が分かりません"), false},
        {"PE of an unknown optional header", PeHeader(0x1c0, 9, 0x107), ProgramBuild::Kind::Unknown,
         QStringLiteral("種類が分かりません"), false},
    };
    for (const auto& c : cases) {
        const ProgramBuild build = ProgramBuildOfBytes(c.header);
        EXPECT_EQ(build.kind, c.kind) << c.what;
        EXPECT_EQ(build.description().toStdString(), c.description.toStdString()) << c.what;
        EXPECT_EQ(build.knownNotForDevice(), c.notForDevice) << c.what;
    }
}

TEST(ProgramBuildTest, GarbageOfEveryLengthIsUnknownOrReadWithinItsBytes) {
    // Headers cut at every length and filled with every byte: the reader
    // never reads outside what it was given (the sanitizer build checks it).
    const QByteArray pe = PeHeader(0x1c0, 9);
    for (qsizetype length = 0; length <= pe.size(); ++length) {
        const ProgramBuild build = ProgramBuildOfBytes(pe.left(length));
        if (build.kind != ProgramBuild::Kind::Unknown) {
            EXPECT_EQ(build.description(), QStringLiteral("Windows CE ARM 用")) << length;
        }
    }
    for (int fill = 0; fill < 256; ++fill) {
        QByteArray bytes(300, static_cast<char>(fill));
        bytes[0] = 'M';
        bytes[1] = 'Z';
        EXPECT_EQ(ProgramBuildOfBytes(bytes).kind, ProgramBuild::Kind::Unknown) << fill;
    }
}

TEST(ProgramBuildTest, ReadsAFileAndItsRunner) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("writesd/Copy.QRX"), PeHeader(0x1c0, 9));
    write(QStringLiteral("writesd/quellrunner"), ElfHeader(2, 1, 62));
    write(QStringLiteral("readsd/Quellrunner.EXE"), PeHeader(0x8664, 2, 0x20b));
    write(QStringLiteral("readsd/Quellrunner.txt"), "script");

    EXPECT_EQ(ProgramBuildOfFile(folder.filePath(QStringLiteral("writesd/Copy.QRX"))).description(),
              QStringLiteral("Windows CE ARM 用"));
    EXPECT_EQ(ProgramBuildOfFile(folder.filePath(QStringLiteral("missing"))).kind,
              ProgramBuild::Kind::Unknown);

    const CardRunner writeRunner = CardRunnerOf(folder.path(), QStringLiteral("writesd"));
    ASSERT_TRUE(writeRunner.found);
    EXPECT_EQ(writeRunner.build.kind, ProgramBuild::Kind::Elf);
    EXPECT_TRUE(writeRunner.build.knownNotForDevice());
    const CardRunner read = CardRunnerOf(folder.path(), QStringLiteral("readsd"));
    EXPECT_EQ(RunnerBuildLine(read), QStringLiteral("Quellrunner: Windows x86-64 用"));
    EXPECT_EQ(RunnerBuildLine(CardRunnerOf(folder.path(), QStringLiteral("none"))),
              QStringLiteral("Quellrunner: ありません"));
}

TEST(ProgramBuildTest, DeviceProgramsFolderSuppliesRunnerAndPlugIns) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto names = [](const QFileInfoList& files) {
        QStringList result;
        for (const QFileInfo& file : files)
            result << file.dir().dirName() + u'/' + file.fileName();
        return result;
    };
    for (const char* set : {"writesd", "readsd"}) {
        write(QString::fromLatin1(set) + QStringLiteral("/quellrunner"), ElfHeader(2, 1, 62));
        write(QString::fromLatin1(set) + QStringLiteral("/Copy.QRX"), ElfHeader(2, 1, 62));
    }
    write(QStringLiteral("readsd/Quellrunner.txt"), "read script");

    // A runner alone is not a device program set yet.
    write(QStringLiteral("devicesd/QUELLRUNNER.EXE"), PeHeader(0x1c0, 9));
    EXPECT_FALSE(HasDevicePrograms(folder.path()));
    EXPECT_EQ(names(CardProgramFiles(folder.path(), QStringLiteral("writesd"))),
              QStringList({"writesd/Copy.QRX", "writesd/quellrunner"}));

    write(QStringLiteral("devicesd/Copy.qrx"), PeHeader(0x1c0, 9));
    write(QStringLiteral("devicesd/Quellrunner.txt"), "not the read script");
    EXPECT_TRUE(HasDevicePrograms(folder.path()));
    EXPECT_EQ(
        names(CardProgramFiles(folder.path(), QStringLiteral("writesd"))),
        QStringList({"devicesd/Copy.qrx", "devicesd/QUELLRUNNER.EXE", "devicesd/Quellrunner.txt"}));
    // The read card keeps its own script.
    EXPECT_EQ(
        names(CardProgramFiles(folder.path(), QStringLiteral("readsd"))),
        QStringList({"devicesd/Copy.qrx", "devicesd/QUELLRUNNER.EXE", "readsd/Quellrunner.txt"}));
    EXPECT_EQ(RunnerBuildLine(CardRunnerOf(folder.path(), QStringLiteral("readsd"))),
              QStringLiteral("Quellrunner: Windows CE ARM 用"));
}

} // namespace
} // namespace pinwright
