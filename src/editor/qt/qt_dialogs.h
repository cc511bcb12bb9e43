// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace pinwright {

// The dialogs of the running program: the message dialog, message
// boxes, the common file dialogs, the input box and the drive dialog, each
// modal over the main window. Positions arrive in twips on the screen.
class QtDialogs : public Dialogs {
public:
    // The window the dialogs belong to; may be set after construction.
    void setParentWindow(QWidget* window) { parent_ = window; }

    MessageAnswer showMessageDialog(const QString& text, bool withCancel,
                                    TwipsPoint where) override;
    int askChoice(const QString& text, const QStringList& buttons, TwipsPoint where) override;
    void messageBox(const QString& text) override;
    std::optional<QString> openFile(const FileDialogOptions& options) override;
    std::optional<QString> saveFile(const FileDialogOptions& options) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& proposed, TwipsPoint where) override;
    std::optional<QString> chooseFolder(const QString& title,
                                        const QString& initialFolder) override;
    DriveDialogAnswer showDriveDialog(const QStringList& items, int selected,
                                      TwipsPoint where) override;
    void showFileMenu(const QStringList& buttons, TwipsPoint where,
                      const std::function<void(int)>& pressed) override;

    // The title of message boxes: the program's name.
    static QString programTitle();

private:
    QPointer<QWidget> parent_;
};

// "description|pattern|description|pattern" as a Qt name filter list.
QString QtNameFilters(const QString& filter);

} // namespace pinwright
