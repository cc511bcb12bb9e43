// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace pinwright {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QString ElidedLabel::shownText() const {
    const QString oneLine = QString(text()).replace(u'\n', u' ');
    return fontMetrics().elidedText(oneLine, Qt::ElideRight,
                                    contentsRect().width() - 2 * margin() - 2 * indent());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

} // namespace pinwright
