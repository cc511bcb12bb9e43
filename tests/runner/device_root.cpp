// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/device_root.h"

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; Run reads it to build the child's
// environment.
extern char** environ;

namespace pinwright::testing {

fs::path DeviceBuildDir() {
    return fs::path(PINWRIGHT_BINARY_DIR) / "device";
}
fs::path ProbeBuildDir() {
    return fs::path(PINWRIGHT_BINARY_DIR) / "tests" / "runner" / "probes";
}

DeviceRoot::DeviceRoot() {
    // mkdtemp replaces the six X characters in place, so this must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "qrdevice.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    root_ = pattern;
    fs::create_directories(Card());
    fs::copy_file(DeviceBuildDir() / "quellrunner", Card() / "quellrunner");
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
DeviceRoot::~DeviceRoot() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void DeviceRoot::AddPlugin(const std::string& fileName) {
    fs::copy_file(DeviceBuildDir() / fileName, Card() / fileName,
                  fs::copy_options::overwrite_existing);
}

void DeviceRoot::AddAllPlugins() {
    for (const char* name : {"Copy.QRX", "Notice.QRX", "Tap.QRX", "Exec.QRX", "Wait.QRX"}) {
        AddPlugin(name);
    }
}

// Build and installed name are separate, so one probe can be put on the card under several file
// names.
void DeviceRoot::AddProbe(const std::string& build, const std::string& name) {
    fs::copy_file(ProbeBuildDir() / build, Card() / name, fs::copy_options::overwrite_existing);
}

// Creates missing parent folders and replaces existing content. Binary mode keeps the bytes
// exactly as given, including \r\n.
void DeviceRoot::WriteFile(const std::string& relative, const std::string& bytes) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A missing file gives an empty string, just like an empty file; check existence separately where
// that matters.
std::string DeviceRoot::ReadFile(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the runner to its end and returns its exit code and trace lines. It blocks until the
// process exits; programs the script started may outlive it.
RunnerResult DeviceRoot::Run(const std::vector<std::string>& arguments,
                             const std::vector<std::pair<std::string, std::string>>& environment) {
    const fs::path tracePath = root_ / "trace.txt";
    // Without this, a run that traces nothing would return the lines of the run before.
    fs::remove(tracePath);

    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        // Drops inherited QR_ variables, so settings in the developer's shell cannot change a
        // test. Only QR_TRACE and the caller's own entries are added back.
        if (variable.rfind("QR_", 0) != 0) {
            env.push_back(variable);
        }
    }
    env.push_back("QR_TRACE=" + tracePath.string());
    for (const auto& [name, value] : environment) {
        env.push_back(name + "=" + value);
    }
    std::vector<std::string> argv{(Card() / "quellrunner").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    std::vector<char*> argvPointers;
    // The pointers refer into the strings of argv, and those below into env, so neither vector may
    // change before the spawn. Both lists must end with a null pointer.
    for (std::string& arg : argv) {
        argvPointers.push_back(arg.data());
    }
    argvPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (std::string& variable : env) {
        envPointers.push_back(variable.data());
    }
    envPointers.push_back(nullptr);

    pid_t pid = 0;
    if (::posix_spawn(&pid, argvPointers[0], nullptr, nullptr, argvPointers.data(),
                      envPointers.data()) != 0) {
        throw std::runtime_error("cannot start the runner");
    }
    int status = 0;
    ::waitpid(pid, &status, 0);

    RunnerResult result;
    // A process ended by a signal has no exit status; -1000 lies outside the range 0 to 255 and
    // cannot be mistaken for one.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    std::ifstream trace(tracePath);
    // If no trace file was written, the loop never runs and the trace stays empty.
    for (std::string line; std::getline(trace, line);) {
        result.trace.push_back(line);
    }
    return result;
}

std::vector<std::string> ProbeLines(const std::vector<std::string>& trace) {
    std::vector<std::string> lines;
    for (const std::string& line : trace) {
        if (line.rfind("Probe\t", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Builds the trace line expected from a probe's Execute, always with eight argument fields. One
// argument "x" gives x followed by seven "(null)" fields; anything past the eighth is cut off.
std::string ProbeExecute(const std::string& file, std::vector<std::string> arguments) {
    arguments.resize(8, "(null)");
    std::string line = "Probe\t" + file + "\tExecute";
    for (const std::string& argument : arguments) {
        line += "\t" + argument;
    }
    return line;
}

std::string ProbeFinalize(const std::string& file) {
    return "Probe\t" + file + "\tFinalize";
}

} // namespace pinwright::testing
