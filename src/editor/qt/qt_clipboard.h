#pragma once

#include "base/ports/clipboard.h"

namespace pinwright {

// The desktop's clipboard through Qt.
class QtClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace pinwright
