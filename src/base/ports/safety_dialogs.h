// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// The dialogs that guard the user's points: a question whose safe answer is
// the default, and the list of a page's backups. The Qt adapter lives with
// the views; tests use a scripted fake.
class SafetyDialogs {
public:
    virtual ~SafetyDialogs() = default;

    // A question with "OK" and "キャンセル" in which "キャンセル" is the
    // default button (Enter and Esc cancel). True when "OK" was pressed.
    virtual bool confirmRisky(const QString& text, TwipsPoint where) = 0;

    // Lists `entries` (one line each, newest first) under `prompt` and lets
    // the user choose one to put back. The chosen index, or nothing when
    // the user cancelled.
    virtual std::optional<int> chooseBackup(const QString& prompt, const QStringList& entries,
                                            TwipsPoint where) = 0;
};

} // namespace pinwright
