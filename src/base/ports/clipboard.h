#pragma once

#include <QString>

namespace pinwright {

// The desktop's clipboard, for text the user can paste elsewhere.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

} // namespace pinwright
