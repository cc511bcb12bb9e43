// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/undo_history.h"

namespace pinwright {

std::size_t UndoHistory::bytesOf(const Step& step) {
    std::size_t bytes = step.after.approximateBytes();
    if (step.before.cells != step.after.cells)
        bytes += step.before.approximateBytes();
    return bytes;
}

void UndoHistory::record(int page, const QString& name, PageSnapshot before, PageSnapshot after) {
    if (before.sameContent(after))
        return;
    PageSteps& steps = pages_[page];
    // Steps follow one another: the rows before this one are usually the rows
    // after the last one, and then share their texts.
    if (!steps.done.empty() && steps.done.back().after.sameContent(before))
        before.cells = steps.done.back().after.cells;
    for (const Step& dropped : steps.undone)
        bytes_ -= dropped.bytes;
    steps.undone.clear();
    Step step{name, std::move(before), std::move(after), 0};
    step.bytes = bytesOf(step);
    bytes_ += step.bytes;
    steps.done.push_back(std::move(step));
    keepWithinLimits(page);
}

void UndoHistory::dropOldest(PageSteps& steps) {
    bytes_ -= steps.done.front().bytes;
    steps.done.pop_front();
}

void UndoHistory::keepWithinLimits(int page) {
    PageSteps& steps = pages_[page];
    while (steps.done.size() > limits_.stepsPerPage)
        dropOldest(steps);
    while (bytes_ > limits_.maxBytes) {
        PageSteps* longest = nullptr;
        for (auto& [index, candidate] : pages_)
            if (!candidate.done.empty() &&
                (!longest || candidate.done.size() > longest->done.size()))
                longest = &candidate;
        // The newest step of every page stays, however large.
        if (!longest || longest->done.size() <= 1)
            break;
        dropOldest(*longest);
    }
}

bool UndoHistory::canUndo(int page) const {
    return undoCount(page) > 0;
}

bool UndoHistory::canRedo(int page) const {
    return redoCount(page) > 0;
}

int UndoHistory::undoCount(int page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? 0 : static_cast<int>(found->second.done.size());
}

int UndoHistory::redoCount(int page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? 0 : static_cast<int>(found->second.undone.size());
}

QString UndoHistory::undoName(int page) const {
    return canUndo(page) ? pages_.at(page).done.back().name : QString();
}

QString UndoHistory::redoName(int page) const {
    return canRedo(page) ? pages_.at(page).undone.back().name : QString();
}

std::optional<PageSnapshot> UndoHistory::undo(int page) {
    if (!canUndo(page))
        return std::nullopt;
    PageSteps& steps = pages_[page];
    steps.undone.push_back(std::move(steps.done.back()));
    steps.done.pop_back();
    return steps.undone.back().before;
}

std::optional<PageSnapshot> UndoHistory::redo(int page) {
    if (!canRedo(page))
        return std::nullopt;
    PageSteps& steps = pages_[page];
    steps.done.push_back(std::move(steps.undone.back()));
    steps.undone.pop_back();
    return steps.done.back().after;
}

} // namespace pinwright
