// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clipboard.h"

#include <QMetaObject>

namespace pinwright {

// The desktop's clipboard through Qt. Copies are watched in the clipboard
// mode only, never in the mouse selection.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    void setText(const QString& text) override;
    QString text() const override;
    bool canWatchChanges() const override;
    bool holdsOwnCopy() const override;

private:
    QMetaObject::Connection changes_;
};

} // namespace pinwright
