// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The user's standard folders, as the desktop names them.
class StandardFolders {
public:
    virtual ~StandardFolders() = default;
    // The Documents folder; the home folder where there is none.
    virtual QString documents() const = 0;
};

// The desktop's own (QStandardPaths).
class SystemStandardFolders : public StandardFolders {
public:
    QString documents() const override;
};

} // namespace pinwright
