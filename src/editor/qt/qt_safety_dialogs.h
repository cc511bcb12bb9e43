// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/safety_dialogs.h"

#include <QPointer>
#include <QWidget>

namespace pinwright {

// The guarding dialogs of the running program, modal over the main window.
class QtSafetyDialogs : public SafetyDialogs {
public:
    void setParentWindow(QWidget* window) { parent_ = window; }

    bool confirmRisky(const QString& text, TwipsPoint where) override;
    std::optional<int> chooseBackup(const QString& prompt, const QStringList& entries,
                                    TwipsPoint where) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace pinwright
