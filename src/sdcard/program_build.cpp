// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/program_build.h"

#include <QFile>
#include <optional>

namespace pinwright {

namespace {

// ELF machine numbers (e_machine).
struct ElfMachine {
    quint16 number;
    const char* name;
};
constexpr ElfMachine kElfMachines[] = {
    {2, "SPARC"},      {3, "x86"},       {8, "MIPS"},     {20, "PowerPC"},
    {21, "PowerPC64"}, {40, "ARM"},      {42, "SuperH"},  {43, "SPARC V9"},
    {62, "x86-64"},    {183, "AArch64"}, {243, "RISC-V"}, {258, "LoongArch"},
};

// PE machine types, and whether Windows CE runs on that processor.
struct PeMachine {
    quint16 number;
    const char* name;
    bool windowsCe;
};
constexpr PeMachine kPeMachines[] = {
    {0x014c, "x86", true},       {0x8664, "x86-64", false},     {0x01c0, "ARM", true},
    {0x01c2, "ARM Thumb", true}, {0x01c4, "ARMv7", true},       {0xaa64, "ARM64", false},
    {0x01a2, "SH3", true},       {0x01a3, "SH3 DSP", true},     {0x01a4, "SH3E", true},
    {0x01a6, "SH4", true},       {0x01a8, "SH5", true},         {0x0162, "MIPS R3000", true},
    {0x0166, "MIPS", true},      {0x0169, "MIPS WCE v2", true}, {0x0266, "MIPS16", true},
    {0x0366, "MIPS FPU", true},  {0x0466, "MIPS16 FPU", true},  {0x01f0, "PowerPC", true},
    {0x0200, "Itanium", false},
};

constexpr quint16 kPeSubsystemWindowsCe = 9;

quint16 ElfHostMachine() {
#if defined(__x86_64__) || defined(_M_X64)
    return 62;
#elif defined(__i386__) || defined(_M_IX86)
    return 3;
#elif defined(__aarch64__) || defined(_M_ARM64)
    return 183;
#elif defined(__arm__) || defined(_M_ARM)
    return 40;
#elif defined(__riscv)
    return 243;
#else
    return 0;
#endif
}

QString Hex(quint16 value) {
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}

// Little- or big-endian numbers at an offset of a block read whole; nothing
// when the block is too short.
std::optional<quint32> NumberAt(const QByteArray& bytes, qint64 offset, int size, bool bigEndian) {
    if (offset < 0 || offset + size > bytes.size())
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const int index = bigEndian ? i : size - 1 - i;
        value = (value << 8) | static_cast<quint8>(bytes[static_cast<qsizetype>(offset) + index]);
    }
    return value;
}

ProgramBuild ElfBuild(const QByteArray& ident) {
    // e_ident: class at 4 (1: 32-bit, 2: 64-bit), data at 5 (1: little, 2:
    // big endian); e_machine follows e_type at 18 in both classes.
    ProgramBuild build;
    const auto elfClass = NumberAt(ident, 4, 1, false);
    const auto data = NumberAt(ident, 5, 1, false);
    if (!elfClass || !data || (*elfClass != 1 && *elfClass != 2) || (*data != 1 && *data != 2))
        return build;
    const auto machine = NumberAt(ident, 18, 2, *data == 2);
    if (!machine)
        return build;
    build.kind = ProgramBuild::Kind::Elf;
    build.bits = *elfClass == 1 ? 32 : 64;
    build.cpu = Hex(static_cast<quint16>(*machine));
    for (const ElfMachine& known : kElfMachines) {
        if (known.number == *machine)
            build.cpu = QString::fromLatin1(known.name);
    }
    build.forThisComputer = *machine == ElfHostMachine();
    return build;
}

ProgramBuild PeBuild(const ReadBytesAt& read, const QByteArray& dosHeader) {
    // The DOS header's e_lfanew (at 0x3c) gives the "PE\0\0" signature; the
    // COFF header after it holds the machine (at +4) and the size of the
    // optional header (at +20); the optional header (at +24) starts with its
    // magic and holds the subsystem at +68 in both PE32 and PE32+.
    ProgramBuild build;
    const auto peOffset = NumberAt(dosHeader, 0x3c, 4, false);
    if (!peOffset || *peOffset < 0x40 || *peOffset > (1u << 24))
        return build;
    const QByteArray pe = read(*peOffset, 24 + 70);
    if (!pe.startsWith(QByteArrayLiteral("PE\0\0")))
        return build;
    const auto machine = NumberAt(pe, 4, 2, false);
    const auto optionalSize = NumberAt(pe, 20, 2, false);
    const auto magic = NumberAt(pe, 24, 2, false);
    const auto subsystem = NumberAt(pe, 24 + 68, 2, false);
    if (!machine || !optionalSize || !magic || !subsystem || *optionalSize < 70 ||
        (*magic != 0x10b && *magic != 0x20b))
        return build;
    build.kind = ProgramBuild::Kind::Pe;
    build.peMachine = static_cast<quint16>(*machine);
    build.peSubsystem = static_cast<quint16>(*subsystem);
    build.bits = *magic == 0x20b ? 64 : 32;
    build.cpu = Hex(build.peMachine);
    for (const PeMachine& known : kPeMachines) {
        if (known.number == build.peMachine)
            build.cpu = QString::fromLatin1(known.name);
    }
    return build;
}

bool IsWindowsCeCpu(quint16 machine) {
    for (const PeMachine& known : kPeMachines) {
        if (known.number == machine)
            return known.windowsCe;
    }
    return false;
}

} // namespace

bool ProgramBuild::isWindowsCe() const {
    return kind == Kind::Pe && peSubsystem == kPeSubsystemWindowsCe;
}

bool ProgramBuild::knownNotForDevice() const {
    switch (kind) {
    case Kind::Elf:
        return true;
    case Kind::Pe:
        return !isWindowsCe() || !IsWindowsCeCpu(peMachine);
    case Kind::Unknown:
        break;
    }
    return false;
}

QString ProgramBuild::description() const {
    switch (kind) {
    case Kind::Elf:
        if (forThisComputer)
            return QStringLiteral("このPCのシミュレータ用 (Linux %1)").arg(cpu);
        return QStringLiteral("シミュレータ用 (Linux %1)").arg(cpu);
    case Kind::Pe:
        if (isWindowsCe())
            return QStringLiteral("Windows CE %1 用").arg(cpu);
        return QStringLiteral("Windows %1 用").arg(cpu);
    case Kind::Unknown:
        break;
    }
    return QStringLiteral("種類が分かりません");
}

ProgramBuild ReadProgramBuild(const ReadBytesAt& read) {
    const QByteArray start = read(0, 64);
    if (start.startsWith(QByteArrayLiteral("\x7f"
                                           "ELF")))
        return ElfBuild(start);
    if (start.startsWith(QByteArrayLiteral("MZ")))
        return PeBuild(read, start);
    return {};
}

ProgramBuild ProgramBuildOfBytes(const QByteArray& bytes) {
    return ReadProgramBuild([&bytes](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= bytes.size())
            return QByteArray();
        return bytes.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
    });
}

ProgramBuild ProgramBuildOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadProgramBuild([&file](qint64 offset, qint64 length) {
        if (offset < 0 || length < 0 || offset >= file.size() || !file.seek(offset))
            return QByteArray();
        return file.read(length);
    });
}

} // namespace pinwright
