// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace pinwright {

// The words of the command line after the program's name. On Linux the
// arguments are UTF-8; on Windows they are read from the wide command line,
// since argv there holds only what the ANSI code page can spell (a Japanese
// layer name or file name would arrive as "?").
QStringList CommandLineWords(int argc, char** argv);

// Standard input, output and error pass bytes through as they are: on
// Windows they are otherwise text streams that turn "\n" into "\r\n", which
// would break a device file or a page written to standard output.
void UseBinaryStandardStreams();

} // namespace pinwright
