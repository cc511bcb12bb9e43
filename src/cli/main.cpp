// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/program_folder.h"
#include "base/thread_exit_safety.h"
#include "cli/cli.h"
#include "cli/cli_console.h"
#include "cli/command_line_words.h"

#include <QString>
#include <QStringList>
#include <cstdio>

// pinwright-cli: the editor's conversions for batches and scripts. Runs
// without an application object, so no window system is touched and the C
// library keeps its "C" locale for numbers.
int main(int argc, char** argv) {
    pinwright::MakeWorkerThreadExitSafe();
    pinwright::UseBinaryStandardStreams();
    const QStringList words = pinwright::CommandLineWords(argc, argv);
    pinwright::CliConsole console(stdout, stderr);
    // An installed program works in a folder of the user's, seeded from the
    // installation, as the editor does.
    if (words != QStringList{QStringLiteral("--version")}) {
        const pinwright::Result<pinwright::ProgramFolderChoice> prepared =
            pinwright::PrepareProgramFolder();
        if (!prepared)
            console.error(prepared.errorText());
    }
    return pinwright::RunCli(words, console);
}
