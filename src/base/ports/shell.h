// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The desktop's "open" verb: a web address in the browser, a file in the
// program registered for it.
class Shell {
public:
    virtual ~Shell() = default;
    // Returns false when nothing could be started.
    virtual bool open(const QString& addressOrPath) = 0;
};

} // namespace pinwright
