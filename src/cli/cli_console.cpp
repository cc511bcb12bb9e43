// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_console.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace pinwright {

namespace {

#ifdef _WIN32
// A Windows console shows text in its own code page, which is rarely UTF-8:
// text for a console goes to it as UTF-16, so that Japanese reads right in
// any console; whether it is one, the handle's console mode tells. Whether
// the stream is a console (and the text went there).
bool writeToConsole(std::FILE* stream, const QString& text) {
    const intptr_t raw = _get_osfhandle(_fileno(stream));
    if (raw == -1)
        return false;
    const HANDLE handle = reinterpret_cast<HANDLE>(raw);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return false;
    std::fflush(stream);
    const auto* units = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
        if (!WriteConsoleW(handle, units, chunk, &written, nullptr) || written == 0)
            break; // the console is gone: nothing else would show it either
        units += written;
        left -= qsizetype(written);
    }
    return true;
}
#endif

// Bytes for pipes and files are UTF-8 whatever the locale.
void writeUtf8(std::FILE* stream, const QString& text) {
#ifdef _WIN32
    if (writeToConsole(stream, text))
        return;
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void CliConsole::print(const QString& text) {
    writeUtf8(out_, text);
}

void CliConsole::printLine(const QString& line) {
    writeUtf8(out_, line + u'\n');
}

void CliConsole::error(const QString& text) {
    writeUtf8(err_, QStringLiteral("pinwright-cli: ") + text + u'\n');
}

void CliConsole::note(const QString& line) {
    writeUtf8(err_, line + u'\n');
}

void CliConsole::warning(const QString& text) {
    error(QStringLiteral("警告: ") + text);
}

} // namespace pinwright
