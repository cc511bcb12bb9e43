// SPDX-License-Identifier: GPL-3.0-or-later
// quellrunner on the host: the simulated device (see src/ce/host). The
// arguments, joined by blanks, are the runner's command line.
#include "ce/host/utf.h"
#include "runner/quellrunner.h"

#include <string>

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            commandLine += ' ';
        }
        commandLine += argv[i];
    }
    return pinwright::runner::RunQuellrunner(pinwright::ce::host::FromUtf8(commandLine));
}
