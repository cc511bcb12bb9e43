// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device platform layer: the few Windows CE system calls that the runner
// and its plug-ins need, under names of their own. The win32 backend calls the
// wide-character Windows API; the host backend simulates a device on this
// machine (see host/device_paths.h and host/trace.h).
//
// All text is UTF-16 (char16_t), the character type of the device's API.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pinwright::ce {

using String = std::u16string;

// Message box styles, with the device's values.
inline constexpr std::uint32_t kMbOk = 0x00000000;
inline constexpr std::uint32_t kMbIconStop = 0x00000010;
inline constexpr std::uint32_t kMbIconInformation = 0x00000040;
inline constexpr std::uint32_t kMbTopmost = 0x00040000;
inline constexpr int kIdOk = 1;

// Synthetic mouse input flags, with the device's values.
inline constexpr std::uint32_t kMouseMove = 0x0001;
inline constexpr std::uint32_t kMouseLeftDown = 0x0002;
inline constexpr std::uint32_t kMouseLeftUp = 0x0004;
inline constexpr std::uint32_t kMouseAbsolute = 0x8000;

// Shows a modal message box without parent window; returns the button pressed.
int ShowMessageBox(const String& text, const String& caption, std::uint32_t style);

// True when the key is down or was pressed since the last query.
bool IsKeyDown(int virtualKey);

enum class Cursor { Wait, Arrow };
// Shows one of the standard cursors.
void ShowCursor(Cursor cursor);

// Sleeps; 0 yields the processor.
void SleepMs(std::uint32_t milliseconds);

// Plays a sound file to its end. A missing file plays nothing.
void PlaySoundFile(const String& path);

// Sends one synthetic mouse event.
void SendMouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy);

// A started process; empty when none was started.
struct ProcessHandle {
    std::intptr_t value = 0;
    explicit operator bool() const { return value != 0; }
};
// Carries out the shell verb "open" on a program or document with the given
// parameters, without parent window or working directory, shown normally.
ProcessHandle ShellOpen(const String& file, const String& parameters);
// Waits at most the given time for the process to end.
void WaitForProcess(ProcessHandle process, std::uint32_t milliseconds);
void CloseProcess(ProcessHandle process);

// Opens an existing file for reading without sharing it, and closes it again.
// False when the file is missing, not a file, or held open elsewhere.
bool OpenExistingUnshared(const String& path);

// Copies a file, replacing an existing destination (CopyFileW).
bool CopyFileReplacing(const String& source, const String& destination);

// True when the path names an existing file, not a folder (GetFileAttributesW).
bool FileExists(const String& path);

// Writes what the system still buffers of a file through to its storage
// (CreateFileW, FlushFileBuffers).
bool FlushFileToStorage(const String& path);

// Gives a file a new name (MoveFileW). Fails when a file of the new name
// exists: it is never replaced.
bool RenameFile(const String& from, const String& to);

// Deletes a file (DeleteFileW).
bool DeleteFileAt(const String& path);

// A file opened to read blocks of bytes (CreateFileW, ReadFile); empty when
// opening failed.
struct BlockFile {
    std::intptr_t value = 0;
    explicit operator bool() const { return value != 0; }
};
BlockFile OpenForBlockReading(const String& path);
// Reads up to `size` bytes into `buffer`: the count read, 0 at the end of the
// file, -1 on a read error.
std::int64_t ReadBlock(BlockFile file, void* buffer, std::size_t size);
void CloseBlockFile(BlockFile file);

// True when both files can be read whole and hold the same bytes.
bool FilesHaveSameBytes(const String& first, const String& second);

// Full path of the running program's own file.
String OwnProgramPath();

// Names (without folder) of the files that match a pattern "<folder><name
// with one *>", in the order that the file system gives them.
std::vector<String> FindFileNames(const String& pattern);

// A loaded library; empty when loading failed.
struct LibraryHandle {
    void* value = nullptr;
    explicit operator bool() const { return value != nullptr; }
};
// Loads a library; a bare file name is looked up in the program's folder.
LibraryHandle LoadLibraryFile(const String& name);
// An entry point by its exported name; null when the library has none.
void* FindEntryPoint(LibraryHandle library, const char* name);
void UnloadLibrary(LibraryHandle library);

// Decodes text in the device's ANSI code page (932, Shift-JIS). Bytes that
// are not valid there become U+FFFD.
String DecodeAnsi(const std::string& bytes);

// A file opened for reading bytes; empty when opening failed.
struct ByteFile {
    void* value = nullptr;
    explicit operator bool() const { return value != nullptr; }
};
ByteFile OpenForReading(const String& path);
// Reads one byte; -1 at the end of the file or on a read error.
int ReadByte(ByteFile file);
void CloseFile(ByteFile file);

} // namespace pinwright::ce
