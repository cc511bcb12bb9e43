// SPDX-License-Identifier: GPL-3.0-or-later
// The byte reading that both backends share; each backend opens the file.
#include "ce/ce.h"

#include <cstdio>

namespace pinwright::ce {

int ReadByte(ByteFile file) {
    if (!file) {
        return -1;
    }
    const int byte = std::fgetc(static_cast<std::FILE*>(file.value));
    return byte == EOF ? -1 : byte;
}

void CloseFile(ByteFile file) {
    if (file) {
        std::fclose(static_cast<std::FILE*>(file.value));
    }
}

} // namespace pinwright::ce
