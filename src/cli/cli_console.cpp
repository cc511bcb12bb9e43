// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_console.h"

namespace pinwright {

namespace {

void writeUtf8(std::FILE* stream, const QString& text) {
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
