// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace pinwright {

// What the header of a program file says about the machine it was built for:
// an ELF program (Linux and the like: the host build that runs against the
// simulated device) or a PE program (Windows, and Windows CE when its
// subsystem says so), with its processor.
struct ProgramBuild {
    enum class Kind { Unknown, Elf, Pe };
    Kind kind = Kind::Unknown;
    // The processor, e.g. "x86-64", "ARM", "SH4"; for a type this code does
    // not name, its number ("0x1234").
    QString cpu;
    // ELF: 32 or 64 (the file's class).
    int bits = 0;
    // PE: the machine type and subsystem fields as they are.
    quint16 peMachine = 0;
    quint16 peSubsystem = 0;
    // ELF: built for the processor of this computer.
    bool forThisComputer = false;

    // A PE image for the Windows CE subsystem.
    bool isWindowsCe() const;
    // The program is known not to start on a Windows CE navigation device:
    // an ELF program, or a PE image that is not for the Windows CE subsystem
    // or not for a processor that Windows CE runs on. A file whose build
    // cannot be told is not known either way.
    bool knownNotForDevice() const;
    // In plain words for the user: "このPCのシミュレータ用 (Linux x86-64)",
    // "Windows CE ARM 用", "Windows x86-64 用", "種類が分かりません".
    QString description() const;
};

// Reads `length` bytes at `offset` of a file; fewer (or none) where the file
// ends before.
using ReadBytesAt = std::function<QByteArray(qint64 offset, qint64 length)>;

// Reads the build from the header of a program file. Every offset and size
// the header gives is checked against what can be read: a short, damaged or
// foreign file is simply of unknown build.
ProgramBuild ReadProgramBuild(const ReadBytesAt& read);
// The same on the file's first bytes held in memory.
ProgramBuild ProgramBuildOfBytes(const QByteArray& bytes);
// The same on a file; unknown when it cannot be opened.
ProgramBuild ProgramBuildOfFile(const QString& path);

} // namespace pinwright
