// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/controls.h"

#include <algorithm>

namespace pinwright {

namespace {
template <typename... Args> void raise(const std::function<void(Args...)>& handler, Args... args) {
    if (handler)
        handler(args...);
}
} // namespace

void Button::setCaption(const QString& text) {
    caption_ = text;
    changed();
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    changed();
}

void Button::setVisible(bool on) {
    visible_ = on;
    changed();
}

void Button::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
}

void Button::click() {
    if (enabled_ && visible_)
        raise(onClick);
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    changed();
}

void Label::setWidth(int twips) {
    width_ = twips;
    changed();
}

void TextBox::setText(const QString& text) {
    text_ = text;
    selStart_ = std::min(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    changed();
}

void TextBox::setVisible(bool on) {
    visible_ = on;
    changed();
}

void TextBox::setSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    selStart_ = std::clamp(start, 0, size);
    selLength_ = std::clamp(length, 0, size - selStart_);
    changed();
}

void TextBox::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void TextBox::SetFocus() {
    raise(viewFocusRequested);
}

void TextBox::userEdited(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    raise(onChange);
}

void TextBox::raiseClick() {
    raise(onClick);
}
void TextBox::raiseDblClick() {
    raise(onDblClick);
}
void TextBox::raiseKeyPress(int keyAscii) {
    raise(onKeyPress, keyAscii);
}
void TextBox::raiseLostFocus() {
    raise(onLostFocus);
}

void ComboBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    changed();
}

void ComboBox::AddItem(const QString& text) {
    items_ << text;
    changed();
}

QString ComboBox::List(int index) const {
    if (index < 0 || index >= ListCount())
        return {};
    return items_[index];
}

void ComboBox::setListIndex(int index) {
    if (index < 0 || index >= ListCount())
        return;
    listIndex_ = index;
    text_ = items_[index];
    changed();
    raise(onClick);
}

void ComboBox::setText(const QString& text) {
    text_ = text;
    listIndex_ = static_cast<int>(items_.indexOf(text));
    changed();
}

void ComboBox::userEdited(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    listIndex_ = static_cast<int>(items_.indexOf(text));
    raise(onChange);
}

void ComboBox::userSelected(int index) {
    if (index < 0 || index >= ListCount())
        return;
    listIndex_ = index;
    text_ = items_[index];
    raise(onClick);
}

void ComboBox::raiseKeyUp(int keyCode) {
    raise(onKeyUp, keyCode);
}
void ComboBox::raiseLostFocus() {
    raise(onLostFocus);
}

void WindowState::setCaption(const QString& text) {
    caption_ = text;
    changed();
}

void WindowState::move(int left, int top) {
    left_ = left;
    top_ = top;
    changed();
}

void WindowState::resize(int width, int height) {
    width_ = width;
    height_ = height;
    changed();
}

void WindowState::userMoved(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void MenuItem::setCaption(const QString& text) {
    caption_ = text;
    changed();
}

void MenuItem::setEnabled(bool on) {
    enabled_ = on;
    changed();
}

void MenuItem::click() {
    if (enabled_)
        raise(onClick);
}

MenuItem& Menu::add(const QString& name, const QString& caption) {
    return items_.emplace_back(name, caption);
}

Menu& Menu::addSubmenu(const QString& name, const QString& caption) {
    MenuItem& entry = items_.emplace_back(name, caption);
    entry.setSubmenu(std::make_shared<Menu>(name, caption));
    return *entry.Submenu();
}

void Menu::addSeparator() {
    items_.emplace_back();
}

MenuItem* Menu::item(const QString& name) {
    for (auto& entry : items_)
        if (!entry.isSeparator() && entry.Name() == name)
            return &entry;
    return nullptr;
}

void Menu::PopupMenu() const {
    raise(viewPopupRequested);
}

} // namespace pinwright
