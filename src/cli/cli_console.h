// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

namespace pinwright {

// Where a command writes: its results to standard output, its errors and
// warnings to standard error. The terminal gets UTF-8 whatever the locale;
// the files the commands write stay Shift-JIS.
class CliConsole {
public:
    CliConsole(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    // Writes the text as it is.
    void print(const QString& text);
    // Writes the text and a line feed.
    void printLine(const QString& line);
    // Writes "pinwright-cli: ", the text and a line feed to standard error.
    void error(const QString& text);
    // Writes the text and a line feed to standard error as it is: a report
    // on the side of the command's work.
    void note(const QString& line);
    // The same with "警告: " before the text.
    void warning(const QString& text);

private:
    std::FILE* out_;
    std::FILE* err_;
};

} // namespace pinwright
