// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/shell.h"

namespace pinwright {

// Opens web addresses in the user's browser and files in the program the
// desktop associates with them.
class QtShell : public Shell {
public:
    bool open(const QString& addressOrPath) override;
};

} // namespace pinwright
