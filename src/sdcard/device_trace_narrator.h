// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

namespace pinwright {

// A COPY command of a card's script: its two device paths.
struct ScriptCopy {
    QString source;
    QString destination;
};

// The COPY commands of a runner script (its text decoded), in the order the
// runner carries them out: the script is read as the runner reads it, up to
// its first empty command line, with comment lines ("#") skipped and the
// argument lines of the commands the plug-ins know taken with them.
std::deque<ScriptCopy> ScriptCopies(const QString& scriptText);

// Turns the simulated device's trace, line by line, into what the user is
// told while a card runs: each notice, copy, tap and program start, and a
// cut of the simulated device's power.
// A copy does not show in the trace by itself; the copy plug-in's busy
// cursor around it does (or its notice that the copy failed), and the
// script says which files it copies.
class DeviceTraceNarrator {
public:
    explicit DeviceTraceNarrator(std::deque<ScriptCopy> copies);

    // The lines to print for one trace line (often none).
    QStringList feed(const QString& traceLine);

private:
    QString nextCopy();

    std::deque<ScriptCopy> copies_;
    bool busy_ = false;     // between a wait cursor and the arrow, with no sleep but 0
    bool inNotice_ = false; // a notice text runs on over line breaks
    long long pointerX_ = 0;
    long long pointerY_ = 0;
};

} // namespace pinwright
