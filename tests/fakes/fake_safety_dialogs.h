// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/safety_dialogs.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace pinwright::testing {

// Scripted guarding dialogs: each call takes the next queued answer and
// records what was shown. Unscripted, the safe answer: cancel.
class FakeSafetyDialogs : public SafetyDialogs {
public:
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<int>> backupChoices;

    QStringList confirmTexts;
    struct BackupListCall {
        QString prompt;
        QStringList entries;
    };
    std::vector<BackupListCall> backupLists;

    bool confirmRisky(const QString& text, TwipsPoint) override {
        confirmTexts << text;
        if (confirmAnswers.empty())
            return false;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    std::optional<int> chooseBackup(const QString& prompt, const QStringList& entries,
                                    TwipsPoint) override {
        backupLists.push_back({prompt, entries});
        if (backupChoices.empty())
            return std::nullopt;
        const std::optional<int> choice = backupChoices.front();
        backupChoices.pop_front();
        return choice;
    }
};

} // namespace pinwright::testing
