// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/clipboard_watch.h"

#include "editor/context/window_place.h"
#include "editor/links/clipboard_copy_reading.h"
#include "editor/links/clipboard_watch_setting.h"
#include "editor/links/map_links_controller.h"

namespace pinwright {

namespace {

QString UnavailableCaption() {
    return kClipboardWatchCaption + QStringLiteral(" (この環境では使えません: 他のアプリのコピーが"
                                                   "背景のウィンドウに届きません)");
}

} // namespace

ClipboardWatch::ClipboardWatch(EditorContext& context, MapLinksController& mapLinks, Menu& editMenu,
                               Label& statusText)
    : context_(context), mapLinks_(mapLinks),
      item_(*editMenu.item(QStringLiteral("clipboardWatchItem"))), statusText_(statusText),
      clipboard_(context.ports().clipboard) {
    if (!available()) {
        item_.setCaption(UnavailableCaption());
        item_.setEnabled(false);
        return;
    }
    watching_ = ReadClipboardWatchSetting(WindowPlacePath(context_.programFolder()));
    item_.onClick = [this] { setWatching(!watching_); };
    clipboard_->onChanged = [this] { clipboardChanged(); };
}

ClipboardWatch::~ClipboardWatch() {
    if (clipboard_)
        clipboard_->onChanged = nullptr;
}

bool ClipboardWatch::available() const {
    return clipboard_ && clipboard_->canWatchChanges();
}

void ClipboardWatch::setWatching(bool on) {
    if (!available() || on == watching_)
        return;
    watching_ = on;
    WriteClipboardWatchSetting(WindowPlacePath(context_.programFolder()), watching_);
    if (stateChanged)
        stateChanged();
}

void ClipboardWatch::clipboardChanged() {
    if (!watching_ || context_.ended || (windowBusy && windowBusy()) || clipboard_->holdsOwnCopy())
        return;
    const ClipboardCopyReading copy =
        ReadClipboardCopy(clipboard_->text(), mapLinks_.settings().gooMapDomain);
    switch (copy.outcome) {
    case ClipboardCopyReading::Outcome::Point:
        mapLinks_.addReadPoint(copy.reading);
        break;
    case ClipboardCopyReading::Outcome::Refused:
        statusText_.setCaption(copy.refusal);
        break;
    case ClipboardCopyReading::Outcome::Ignored:
        break;
    }
}

} // namespace pinwright
