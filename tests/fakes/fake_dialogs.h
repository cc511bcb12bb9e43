// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace pinwright::testing {

// Scripted dialogs: each call takes the next queued answer (or a default)
// and records what was asked.
class FakeDialogs : public Dialogs {
public:
    struct MessageDialogCall {
        QString text;
        bool withCancel;
        TwipsPoint where;
    };

    // Answers for showMessageDialog: 0 "OK", 1 "キャンセル". Default: 0.
    std::deque<int> messageAnswers;
    // Answers for open/save/input; std::nullopt is a cancel. Default: cancel.
    std::deque<std::optional<QString>> openAnswers;
    // Answers for the folder dialog. Default: cancelled.
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> inputAnswers;

    // Answers for the drive dialog. Default: closed by its close box.
    std::deque<DriveDialogAnswer> driveDialogAnswers;

    struct DriveDialogCall {
        QStringList items;
        int selected;
        TwipsPoint where;
    };

    std::vector<MessageDialogCall> messages;
    std::vector<DriveDialogCall> driveDialogs;
    // Buttons pressed in the file popup, one per showing; -1 or none queued:
    // closed without a press.
    std::deque<int> fileMenuPresses;
    struct FileMenuCall {
        QStringList buttons;
        TwipsPoint where;
    };
    std::vector<FileMenuCall> fileMenus;
    QStringList messageBoxes;
    std::vector<FileDialogOptions> openRequests;
    struct FolderRequest {
        QString title;
        QString initialFolder;
    };
    std::vector<FolderRequest> folderRequests;
    std::vector<FileDialogOptions> saveRequests;
    QStringList inputPrompts;
    struct InputBoxCall {
        QString prompt;
        QString title;
        QString proposed;
        TwipsPoint where;
    };
    std::vector<InputBoxCall> inputCalls;

    struct ChoiceCall {
        QString text;
        QStringList buttons;
        TwipsPoint where;
    };
    std::vector<ChoiceCall> choices;
    // Answers for askChoice, button indexes. Default: closed (the last button).
    std::deque<int> choiceAnswers;

    MessageAnswer showMessageDialog(const QString& text, bool withCancel,
                                    TwipsPoint where) override {
        messages.push_back({text, withCancel, where});
        int pressed = 0;
        if (!messageAnswers.empty()) {
            pressed = messageAnswers.front();
            messageAnswers.pop_front();
        }
        return pressed == 1 ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }

    int askChoice(const QString& text, const QStringList& buttons, TwipsPoint where) override {
        choices.push_back({text, buttons, where});
        if (choiceAnswers.empty())
            return int(buttons.size()) - 1; // closed: the last button
        const int answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }

    void messageBox(const QString& text) override { messageBoxes << text; }

    std::optional<QString> openFile(const FileDialogOptions& options) override {
        openRequests.push_back(options);
        return take(openAnswers);
    }

    std::optional<QString> saveFile(const FileDialogOptions& options) override {
        saveRequests.push_back(options);
        return take(saveAnswers);
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& proposed, TwipsPoint where) override {
        inputPrompts << prompt;
        inputCalls.push_back({prompt, title, proposed, where});
        return take(inputAnswers);
    }

    std::optional<QString> chooseFolder(const QString& title,
                                        const QString& initialFolder) override {
        folderRequests.push_back({title, initialFolder});
        return take(folderAnswers);
    }

    DriveDialogAnswer showDriveDialog(const QStringList& items, int selected,
                                      TwipsPoint where) override {
        driveDialogs.push_back({items, selected, where});
        if (driveDialogAnswers.empty())
            return {};
        auto answer = driveDialogAnswers.front();
        driveDialogAnswers.pop_front();
        return answer;
    }

    void showFileMenu(const QStringList& buttons, TwipsPoint where,
                      const std::function<void(int)>& pressed) override {
        fileMenus.push_back({buttons, where});
        int press = -1;
        if (!fileMenuPresses.empty()) {
            press = fileMenuPresses.front();
            fileMenuPresses.pop_front();
        }
        if (press >= 0 && press < buttons.size())
            pressed(press);
    }

    // Every text shown in the message dialog, in order.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& call : messages)
            texts << call.text;
        return texts;
    }

private:
    static std::optional<QString> take(std::deque<std::optional<QString>>& queue) {
        // Built in place: copying an optional<QString> trips GCC's
        // maybe-uninitialized warning.
        if (queue.empty() || !queue.front().has_value()) {
            if (!queue.empty())
                queue.pop_front();
            return std::nullopt;
        }
        QString answer = *queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace pinwright::testing
