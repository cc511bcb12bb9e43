#include "editor/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pinwright {

void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}

} // namespace pinwright
