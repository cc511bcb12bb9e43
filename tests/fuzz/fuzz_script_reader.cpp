// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's script reader on the simulated device (confined mode): any
// script file gives lines without line ends, none longer than one read
// delivers, and the reading ends.
#include "ce/host/device_paths.h"
#include "fuzz/fuzz_support.h"
#include "runner/script_reader.h"

#include <fstream>

using namespace pinwright;
using namespace pinwright::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path root = ScratchFolder() / "device";
    std::filesystem::create_directories(root);
    ::setenv("QR_DEVICE_ROOT", root.c_str(), 1);
    ::setenv("QR_CONFINED", "1", 1);
    ::unsetenv("QR_TRACE");
    ce::host::SetConfined(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream(ScratchFolder() / "device" / "script.txt", std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    runner::ScriptReader reader;
    FUZZ_CHECK(reader.Open(u"\\script.txt"));
    std::size_t lines = 0;
    while (const std::optional<ce::String> line = reader.ReadScriptLine()) {
        FUZZ_CHECK(line->size() <= runner::ScriptReader::kMaxLineUnits);
        FUZZ_CHECK(line->find(u'\n') == ce::String::npos);
        FUZZ_CHECK(++lines <= size + 1);
    }
    reader.Close();
    return 0;
}
