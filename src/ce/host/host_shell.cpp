// SPDX-License-Identifier: GPL-3.0-or-later
// Shell start on the simulated device. The call is traced; when the path names
// an executable host file, it is started with the parameters split at blanks
// (no shell is involved), and its process id serves as the handle.
#include "ce/ce.h"
#include "ce/host/device_paths.h"
#include "ce/host/trace.h"
#include "ce/host/utf.h"

#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace pinwright::ce {

namespace {

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

} // namespace

ProcessHandle ShellOpen(const String& file, const String& parameters) {
    host::Trace({"ShellExecuteEx", "open", host::ToUtf8(file), host::ToUtf8(parameters)});
    const std::string program = host::ToHostPath(file).string();
    struct stat info {};
    if (program.empty() || ::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(program.c_str(), X_OK) != 0) {
        return {};
    }
    std::vector<std::string> words = SplitAtBlanks(host::ToUtf8(parameters));
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    return ProcessHandle{static_cast<std::intptr_t>(pid)};
}

void WaitForProcess(ProcessHandle process, std::uint32_t milliseconds) {
    if (!process) {
        return;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(static_cast<pid_t>(process.value), &status, WNOHANG);
        if (done != 0 || std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CloseProcess(ProcessHandle process) {
    if (process) {
        // Collects a process that ended meanwhile; one still running goes on.
        int status = 0;
        ::waitpid(static_cast<pid_t>(process.value), &status, WNOHANG);
    }
}

} // namespace pinwright::ce
