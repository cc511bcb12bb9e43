// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_dialogs.h"

#include "editor/qt/drive_dialog.h"
#include "editor/qt/file_menu_dialog.h"
#include "editor/qt/message_dialog.h"
#include "editor/qt/twips.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace pinwright {

namespace {

QPoint ScreenPixels(TwipsPoint where) {
    return TwipsToPixels(where.left, where.top);
}

// Filter, folder, file name and checks of a common dialog.
void Configure(QFileDialog& dialog, const FileDialogOptions& options) {
    dialog.setWindowTitle(options.title);
    if (!options.filter.isEmpty())
        dialog.setNameFilters(QtNameFilters(options.filter).split(QStringLiteral(";;")));
    if (!options.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(
            options.defaultExtension.mid(options.defaultExtension.startsWith(u'.') ? 1 : 0));
    QString folder = options.initialFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!options.initialFileName.isEmpty())
        dialog.selectFile(options.initialFileName);
}

std::optional<QString> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString QtDialogs::programTitle() {
    return QStringLiteral("Pinwright");
}

QString QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

MessageAnswer QtDialogs::showMessageDialog(const QString& text, bool withCancel, TwipsPoint where) {
    return RunMessageDialog(parent_, text, withCancel, ScreenPixels(where)) == 1
               ? MessageAnswer::Cancel
               : MessageAnswer::Ok;
}

int QtDialogs::askChoice(const QString& text, const QStringList& buttons, TwipsPoint where) {
    QMessageBox box(QMessageBox::Question, programTitle(), text, QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> pressable;
    for (qsizetype index = 0; index < buttons.size(); ++index)
        pressable.push_back(box.addButton(buttons[index], index + 1 == buttons.size()
                                                              ? QMessageBox::RejectRole
                                                              : QMessageBox::AcceptRole));
    if (pressable.empty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(pressable.front()));
    box.setEscapeButton(pressable.back());
    box.move(ScreenPixels(where));
    box.exec();
    const auto pressed = std::find(pressable.begin(), pressable.end(), box.clickedButton());
    return pressed == pressable.end() ? int(pressable.size()) - 1
                                      : int(pressed - pressable.begin());
}

void QtDialogs::messageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<QString> QtDialogs::openFile(const FileDialogOptions& options) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    Configure(dialog, options);
    return Run(dialog);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogOptions& options) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    Configure(dialog, options);
    return Run(dialog);
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& proposed, TwipsPoint where) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title.isEmpty() ? programTitle() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    dialog.move(ScreenPixels(where));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& initialFolder) {
    const QString chosen = QFileDialog::getExistingDirectory(parent_, title, initialFolder);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

DriveDialogAnswer QtDialogs::showDriveDialog(const QStringList& items, int selected,
                                             TwipsPoint where) {
    return RunDriveDialog(parent_, items, selected, ScreenPixels(where));
}

void QtDialogs::showFileMenu(const QStringList& buttons, TwipsPoint where,
                             const std::function<void(int)>& pressed) {
    RunFileMenuDialog(parent_, buttons, ScreenPixels(where), pressed);
}

} // namespace pinwright
