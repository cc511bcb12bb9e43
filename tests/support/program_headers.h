// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first bytes of program files, for the tests that tell which machine a
// card's runner was built for.

#include <QByteArray>
#include <QtGlobal>

namespace pinwright::testing {

// Writes `value` into `size` bytes at `offset`, growing the bytes as needed.
inline void Put(QByteArray& bytes, int offset, quint32 value, int size, bool bigEndian = false) {
    if (bytes.size() < offset + size)
        bytes.resize(offset + size, '\0');
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes[offset + i] = static_cast<char>((value >> shift) & 0xff);
    }
}

// The first bytes of an ELF program: identification, type and machine.
inline QByteArray ElfHeader(int elfClass, int data, quint16 machine) {
    QByteArray bytes("\x7f"
                     "ELF");
    Put(bytes, 4, static_cast<quint32>(elfClass), 1);
    Put(bytes, 5, static_cast<quint32>(data), 1);
    Put(bytes, 6, 1, 1);
    Put(bytes, 16, 3, 2, data == 2);
    Put(bytes, 18, machine, 2, data == 2);
    bytes.resize(64, '\0');
    return bytes;
}

// A DOS stub pointing at a PE header with an optional header of the given
// magic (0x10b PE32, 0x20b PE32+) and subsystem.
inline QByteArray PeHeader(quint16 machine, quint16 subsystem, quint16 magic = 0x10b,
                           quint32 peOffset = 0x80) {
    QByteArray bytes("MZ");
    Put(bytes, 0x3c, peOffset, 4);
    bytes.resize(static_cast<qsizetype>(peOffset), '\0');
    bytes += QByteArrayLiteral("PE\0\0");
    Put(bytes, static_cast<int>(peOffset) + 4, machine, 2);
    Put(bytes, static_cast<int>(peOffset) + 20, magic == 0x20b ? 240 : 224, 2);
    Put(bytes, static_cast<int>(peOffset) + 24, magic, 2);
    Put(bytes, static_cast<int>(peOffset) + 24 + 68, subsystem, 2);
    bytes.resize(static_cast<qsizetype>(peOffset) + 24 + 240, '\0');
    return bytes;
}

// The same header with another offset of its PE signature.
inline QByteArray WithPeOffset(QByteArray bytes, quint32 peOffset) {
    Put(bytes, 0x3c, peOffset, 4);
    return bytes;
}

// The first bytes of a Windows CE ARM program (a GUI program for ARM).
inline QByteArray WindowsCeArmHeader() {
    return PeHeader(0x01c0, 9);
}

// The first bytes of a Linux x86-64 program.
inline QByteArray LinuxX8664Header() {
    return ElfHeader(2, 1, 62);
}

} // namespace pinwright::testing
