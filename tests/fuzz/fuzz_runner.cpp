// SPDX-License-Identifier: GPL-3.0-or-later
// The runner with its plug-ins on the simulated device in confined mode:
// any script runs to its end, and its effects stay inside a scratch device
// root (a file beside the root is never touched). WAIT is left out: its
// pause is as long as the script says.
#include "ce/host/device_paths.h"
#include "fuzz/fuzz_support.h"
#include "runner/quellrunner.h"

#include <fstream>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

namespace fs = std::filesystem;

fs::path Root() {
    return ScratchFolder() / "device";
}
fs::path Beside() {
    return ScratchFolder() / "beside.txt";
}
// With a trace, message boxes answer at once instead of waiting for Enter.
fs::path TraceFile() {
    return ScratchFolder() / "trace.txt";
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

runner::PluginTable& Plugins() {
    static runner::PluginTable table;
    return table;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("QR_DEVICE_ROOT", Root().c_str(), 1);
    // The plug-ins carry their own copy of the platform layer: they learn of
    // confined mode from the environment.
    ::setenv("QR_CONFINED", "1", 1);
    ::setenv("QR_TRACE", TraceFile().c_str(), 1);
    ::unsetenv("QR_KEY");
    ce::host::SetConfined(true);
    Write(Beside(), "host file");
    // Loaded by bare name: beside this program, where the build puts them.
    int slot = 0;
    for (const char16_t* name : {u"Copy.QRX", u"Notice.QRX", u"Tap.QRX", u"Exec.QRX"})
        Plugins()[static_cast<std::size_t>(slot++)].Load(name);
    for (int i = 0; i < slot; ++i)
        FUZZ_CHECK(Plugins()[static_cast<std::size_t>(i)].IsUsable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
    fs::remove(TraceFile(), ignored);
    Write(Root() / "SDMMC" / "W_RegisteredInfo.bin", "points");
    Write(Root() / "ResidentFlash" / "NAVI" / "RegisteredInfo.bin", "old points");
    Write(Root() / "SDMMC" / "Quellrunner.txt",
          std::string(reinterpret_cast<const char*>(data), size));

    runner::ScriptReader reader;
    FUZZ_CHECK(reader.Open(u"\\SDMMC\\Quellrunner.txt"));
    runner::RunScriptCommands(reader, Plugins());
    reader.Close();

    FUZZ_CHECK(Read(Beside()) == "host file");
    for (const fs::directory_entry& entry : fs::directory_iterator(ScratchFolder()))
        FUZZ_CHECK(entry.path() == Root() || entry.path() == Beside() ||
                   entry.path() == TraceFile());
    return 0;
}
