// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pinwright {

namespace {

// Marks the program's own copies, for desktops where the clipboard does not
// say who owns it.
const QString kOwnCopyFormat = QStringLiteral("application/x-pinwright-copy");

} // namespace

QtClipboard::QtClipboard() {
    changes_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                [this](QClipboard::Mode mode) {
                                    if (mode == QClipboard::Clipboard && onChanged)
                                        onChanged();
                                });
}

QtClipboard::~QtClipboard() {
    QObject::disconnect(changes_);
}

void QtClipboard::setText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kOwnCopyFormat, QByteArray());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

bool QtClipboard::canWatchChanges() const {
    // Wayland gives the clipboard's changes only to the window with the focus.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool QtClipboard::holdsOwnCopy() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        return true;
    const QMimeData* data = clipboard->mimeData();
    return data && data->hasFormat(kOwnCopyFormat);
}

} // namespace pinwright
