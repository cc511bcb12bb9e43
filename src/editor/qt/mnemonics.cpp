// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/mnemonics.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

bool HasMnemonic(const QString& caption) {
    return QString(caption).remove(QStringLiteral("&&")).contains(u'&');
}

} // namespace

QString WithMnemonic(const QString& caption, QChar letter) {
    if (caption.isEmpty() || HasMnemonic(caption))
        return caption;
    const QString key = QStringLiteral("(&") + letter.toUpper() + u')';
    qsizetype at = caption.indexOf(u' ');
    if (at < 0) {
        at = caption.size();
        for (const QString& ending : {QStringLiteral("…"), QStringLiteral("...")})
            if (caption.endsWith(ending)) {
                at = caption.size() - ending.size();
                break;
            }
    }
    return caption.left(at) + key + caption.mid(at);
}

QString WithoutMnemonic(QString caption) {
    static const QRegularExpression key(QStringLiteral("\\(&[^&()]\\)"));
    caption.remove(key);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.replace(u'\n', u' ').simplified();
}

} // namespace pinwright
