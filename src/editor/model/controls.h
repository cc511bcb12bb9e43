// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace pinwright {

// The simple controls of a window as its presenter sees them: the state the
// program reads and sets (captions, texts, enabled, visible, positions in
// twips) and the events the user raises. The Qt view mirrors each one onto
// its widget and forwards the widget's input; tests read and drive them
// directly. An event with no handler does nothing.

// Anything the view must redraw when the program changes it.
class ControlState {
public:
    std::function<void()> viewChanged;

protected:
    void changed() const {
        if (viewChanged)
            viewChanged();
    }
};

class Button : public ControlState {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);

    // Its corner in twips, relative to the window's client area: where it
    // was laid out, until the view reports where it really is.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void setPosition(int left, int top);

    // A click by the user; a disabled button ignores it.
    void click();
    std::function<void()> onClick;

private:
    QString caption_;
    bool enabled_ = true;
    bool visible_ = true;
    int left_ = 0;
    int top_ = 0;
};

class Label : public ControlState {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    int Width() const { return width_; }
    void setWidth(int twips);

private:
    QString caption_;
    int width_ = 0;
};

class TextBox : public ControlState {
public:
    QString Text() const { return text_; }
    // From the program.
    void setText(const QString& text);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void setSelection(int start, int length);

    // Position and size in twips, relative to the window's client area.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void move(int left, int top, int width, int height);

    void SetFocus();
    std::function<void()> viewFocusRequested;

    // From the view: the user typed, clicked, pressed a key or left the box.
    void userEdited(const QString& text);
    void raiseClick();
    void raiseDblClick();
    void raiseKeyPress(int keyAscii);
    void raiseLostFocus();

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int keyAscii)> onKeyPress;
    std::function<void()> onLostFocus;

private:
    QString text_;
    bool visible_ = true;
    int selStart_ = 0;
    int selLength_ = 0;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// An editable drop-down list: items, the selected index (-1 for none) and
// the text in its edit field.
class ComboBox : public ControlState {
public:
    void Clear();
    void AddItem(const QString& text);
    int ListCount() const { return static_cast<int>(items_.size()); }
    QString List(int index) const;
    QStringList items() const { return items_; }

    int ListIndex() const { return listIndex_; }
    // Selecting an entry puts its text into the edit field; an index
    // outside the list is ignored. Raises onClick, as a selection does.
    void setListIndex(int index);
    QString Text() const { return text_; }
    // From the program; selects no entry unless the text is one.
    void setText(const QString& text);

    // From the view.
    void userEdited(const QString& text);
    void userSelected(int index);
    void raiseKeyUp(int keyCode);
    void raiseLostFocus();

    std::function<void()> onChange;
    std::function<void()> onClick;
    std::function<void(int keyCode)> onKeyUp;
    std::function<void()> onLostFocus;

private:
    QStringList items_;
    int listIndex_ = -1;
    QString text_;
};

// The window itself: caption, position and size in twips on the screen.
class WindowState : public ControlState {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // From the program; the view moves the window.
    void move(int left, int top);
    void resize(int width, int height);
    // From the view, when the user moved or resized the window.
    void userMoved(int left, int top, int width, int height);

private:
    QString caption_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

class Menu;

// One entry of a menu bar menu or of a pop-up menu; an entry may open a
// menu of its own.
class MenuItem : public ControlState {
public:
    MenuItem() = default;
    MenuItem(QString name, QString caption)
        : name_(std::move(name)), caption_(std::move(caption)) {}
    // The control name; empty for a separator.
    QString Name() const { return name_; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    bool isSeparator() const { return name_.isEmpty(); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    void click();
    std::function<void()> onClick;

    // The menu this entry opens; nullptr for an entry that runs a command.
    Menu* Submenu() const { return submenu_.get(); }
    void setSubmenu(std::shared_ptr<Menu> menu) { submenu_ = std::move(menu); }

private:
    QString name_;
    QString caption_;
    bool enabled_ = true;
    std::shared_ptr<Menu> submenu_;
};

// A menu of the menu bar or a pop-up menu: a name, a caption and its items.
class Menu {
public:
    Menu(QString name, QString caption) : name_(std::move(name)), caption_(std::move(caption)) {}
    QString Name() const { return name_; }
    QString Caption() const { return caption_; }

    MenuItem& add(const QString& name, const QString& caption);
    void addSeparator();
    // An entry that opens a menu of that name and caption; returns that menu.
    Menu& addSubmenu(const QString& name, const QString& caption);
    std::deque<MenuItem>& items() { return items_; }
    const std::deque<MenuItem>& items() const { return items_; }
    // The item of that control name; nullptr when there is none.
    MenuItem* item(const QString& name);

    // Shows the menu at the mouse pointer; returns when it closed, after the
    // chosen item's handler ran.
    void PopupMenu() const;
    std::function<void()> viewPopupRequested;

private:
    QString name_;
    QString caption_;
    std::deque<MenuItem> items_; // stable addresses for handlers
};

} // namespace pinwright
