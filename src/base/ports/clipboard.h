#pragma once

#include <QString>

namespace pinwright {

// The desktop's clipboard: text the user pastes elsewhere, and text other
// programs left there.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual QString text() const = 0;
};

} // namespace pinwright
