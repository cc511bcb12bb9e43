// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pinwright {

// A position in twips, in the main window's screen coordinate system.
struct TwipsPoint {
    int left = 0;
    int top = 0;
};

// What a common open or save dialog is asked to show and enforce.
struct FileDialogOptions {
    QString title;
    QString initialFileName;
    // Filter in "description|pattern" form, e.g. "*.txt|*.txt" or
    // "RegisteredInfo.bin|RegisteredInfo.bin"; several patterns are separated by ";".
    QString filter;
    QString defaultExtension; // with the dot, e.g. ".bin"; empty for none
    QString initialFolder;    // empty: the dialog's own choice
    bool fileMustExist = false;
    bool folderMustExist = true;
};

// What the user did in the drive designation dialog.
struct DriveDialogAnswer {
    // Folder: "フォルダを選ぶ…", a folder of the user's to stand for the card.
    enum class Button { Ok, Cancel, Closed, Folder };
    Button button = Button::Closed; // Closed: shut by its close box, neither button
    int selectedIndex = -1;         // the list item selected when "OK" was pressed
};

// Every modal dialog the editor shows. The Qt adapter lives with the views;
// tests use a scripted fake that queues answers and records what was shown.
// The buttons of the message dialog.
enum class MessageAnswer { Ok, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The editor's own message dialog. A notice shows "OK" alone; a question
    // also shows "キャンセル". Returns the button pressed; closing the dialog
    // otherwise cancels a question and acknowledges a notice.
    virtual MessageAnswer showMessageDialog(const QString& text, bool withCancel,
                                            TwipsPoint where) = 0;

    // A question with buttons of its own, in the given order; the last one
    // is what Escape and the close box press. Returns the index of the button
    // pressed.
    virtual int askChoice(const QString& text, const QStringList& buttons, TwipsPoint where) = 0;

    // A plain message box with one OK button and the program's title.
    virtual void messageBox(const QString& text) = 0;

    // Common file dialogs; std::nullopt when the user cancels.
    virtual std::optional<QString> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFile(const FileDialogOptions& options) = 0;

    // The standard input box; std::nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& proposed, TwipsPoint where) = 0;

    // The SD card drive designation dialog (caption "SDカードドライブの指定"):
    // a drop-down list of `items` with item `selected` chosen, "OK" and "キャンセル".
    virtual DriveDialogAnswer showDriveDialog(const QStringList& items, int selected,
                                              TwipsPoint where) = 0;

    // The common dialog choosing an existing folder, opened in
    // `initialFolder` (empty: the dialog's own choice); std::nullopt when
    // the user cancels.
    virtual std::optional<QString> chooseFolder(const QString& title,
                                                const QString& initialFolder) = 0;

    // The file popup (caption "FileMenu"): the `buttons` stacked top to
    // bottom. A press calls `pressed` with the button's index while the popup
    // is still shown, and the popup closes once that call has returned.
    // Closing it by its close box calls nothing.
    virtual void showFileMenu(const QStringList& buttons, TwipsPoint where,
                              const std::function<void(int)>& pressed) = 0;
};

} // namespace pinwright
