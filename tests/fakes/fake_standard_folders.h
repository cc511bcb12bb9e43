// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/standard_folders.h"

namespace pinwright::testing {

// Standard folders a test names: no desktop is asked.
class FakeStandardFolders : public StandardFolders {
public:
    QString documents() const override { return documentsFolder; }
    QString documentsFolder = QStringLiteral("/home/user/Documents");
};

} // namespace pinwright::testing
