// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clipboard.h"
#include "base/ports/progress_dialog.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace pinwright::testing {

// Records what was put on the clipboard; `current` is what it holds now,
// which a test may set as another program would.
class FakeClipboard : public Clipboard {
public:
    QStringList texts;
    QString current;
    void setText(const QString& text) override {
        texts << text;
        copied(text, true);
    }
    QString text() const override { return current; }

    bool watchable = true;
    bool ownCopy = false;
    bool canWatchChanges() const override { return watchable; }
    bool holdsOwnCopy() const override { return ownCopy; }
    // A copy in another program (or, with `own`, in this one).
    void copied(const QString& text, bool own = false) {
        current = text;
        ownCopy = own;
        if (onChanged)
            onChanged();
    }
};

// Records every step shown; "中止" is pressed once `cancelAtDone` steps are
// done (negative: never). `onProgress` runs at each step, for tests that
// close the window in the middle of a run.
class FakeProgressDialog : public ProgressDialog {
public:
    struct Step {
        int done;
        QString text;
    };
    QStringList titles;
    std::vector<int> stepCounts;
    std::vector<Step> steps;
    int closes = 0;
    bool shown = false;
    int cancelAtDone = -1;
    std::function<void(int done)> onProgress;

    void open(const QString& title, int stepCount) override {
        titles << title;
        stepCounts.push_back(stepCount);
        shown = true;
        cancelled_ = false;
    }
    void setProgress(int done, const QString& text) override {
        steps.push_back({done, text});
        if (cancelAtDone >= 0 && done >= cancelAtDone)
            cancelled_ = true;
        if (onProgress)
            onProgress(done);
    }
    bool cancelRequested() const override { return cancelled_; }
    void close() override {
        ++closes;
        shown = false;
    }

    QStringList stepTexts() const {
        QStringList texts;
        for (const Step& step : steps)
            texts << step.text;
        return texts;
    }

private:
    bool cancelled_ = false;
};

} // namespace pinwright::testing
