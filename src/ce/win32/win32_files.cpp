// SPDX-License-Identifier: GPL-3.0-or-later
// Files, directory search and the ANSI code page through the wide-character
// Windows API.
#include "ce/ce.h"
#include "ce/win32/wide.h"

#include <cstdio>

namespace pinwright::ce {

using win32::FromWide;
using win32::Wide;

// Wraps Win32 file calls that take wide paths, and turns code page 932 bytes into UTF-16. The
// yes-or-no functions finish their work in one call and close any handle they open before
// returning. Block reading is spread over calls: OpenForBlockReading hands the caller a handle
// inside a BlockFile, ReadBlock takes successive pieces from it, and CloseBlockFile has to end it.
// Failures come back in the return value, as false, -1 or an empty result, without the Windows
// error code.
bool OpenExistingUnshared(const String& path) {
    // Share mode 0 makes the open fail while another handle to the file is in conflict with it, so
    // true means the file exists and could be held alone at that moment.
    const HANDLE file = ::CreateFileW(Wide(path), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

bool CopyFileReplacing(const String& source, const String& destination) {
    return ::CopyFileW(Wide(source), Wide(destination), FALSE) != 0;
}

bool FileExists(const String& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path));
    // A directory of that name counts as no file.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FlushFileToStorage(const String& path) {
    // FlushFileBuffers needs a handle with write access, though nothing is written here.
    const HANDLE file = ::CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool flushed = ::FlushFileBuffers(file) != 0;
    ::CloseHandle(file);
    return flushed;
}

bool RenameFile(const String& from, const String& to) {
    // MoveFileW refuses an existing target, on Windows CE as elsewhere.
    return ::MoveFileW(Wide(from), Wide(to)) != 0;
}

bool DeleteFileAt(const String& path) {
    return ::DeleteFileW(Wide(path)) != 0;
}

BlockFile OpenForBlockReading(const String& path) {
    const HANDLE file = ::CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so it is mapped to the empty
    // BlockFile that the other block functions test for.
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    return BlockFile{reinterpret_cast<std::intptr_t>(file)};
}

std::int64_t ReadBlock(BlockFile file, void* buffer, std::size_t size) {
    if (!file) {
        return -1;
    }
    DWORD read = 0;
    // ReadFile counts in 32 bits. A 5 GiB request is cut to 4294967295 bytes, so the caller must
    // go by the returned count.
    const DWORD wanted = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
    if (!::ReadFile(reinterpret_cast<HANDLE>(file.value), buffer, wanted, &read, nullptr)) {
        return -1;
    }
    // At the end of the file ReadFile succeeds with zero bytes, so 0 means the end and -1 a
    // failure.
    return static_cast<std::int64_t>(read);
}

void CloseBlockFile(BlockFile file) {
    if (file) {
        ::CloseHandle(reinterpret_cast<HANDLE>(file.value));
    }
}

String OwnProgramPath() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return FromWide(buffer, length);
}

std::vector<String> FindFileNames(const String& pattern) {
    std::vector<String> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    // FindFirstFileW has already filled in the first match, so it is stored before asking for the
    // next. Names come without their folder, and matching directories are included.
    do {
        names.push_back(FromWide(found.cFileName, ::wcslen(found.cFileName)));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

String DecodeAnsi(const std::string& bytes) {
    // Code page 932 by number: the process's ANSI code page need not be it.
    constexpr UINT kShiftJis = 932;
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. The three bytes 41 82 A0, for example, need 2 UTF-16 units,
    // and as the size is passed explicitly no terminator is counted.
    const int length = ::MultiByteToWideChar(kShiftJis, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    String text(static_cast<std::size_t>(length), u'\0');
    ::MultiByteToWideChar(kShiftJis, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()),
                          length);
    return text;
}

ByteFile OpenForReading(const String& path) {
    return ByteFile{::_wfopen(Wide(path), L"rb")};
}

} // namespace pinwright::ce
