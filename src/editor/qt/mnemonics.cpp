// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/mnemonics.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

// Finds, adds and strips the access keys of menu captions. MenuItemKey looks an item up in a fixed
// table and gives its letter or a null QChar; WithMnemonic writes such a letter into a caption and
// passes the caption through for a null one, so the two chain without a check between them.
// WithoutMnemonic goes the other way, from a marked caption to plain text. No state passes from
// one call to the next.
struct ItemKey {
    const char* item;
    char key;
};

// The access keys of the menus' items, menu by menu.
constexpr ItemKey kItemKeys[] = {
    // ファイル
    {"replaceFromFileItem", 'N'},
    {"appendFromFileItem", 'A'},
    {"replaceFromCardItem", 'S'},
    {"appendFromCardItem", 'D'},
    {"readCardItem", 'R'},
    {"registeredInfoExportItem", 'I'},
    {"favListExportItem", 'B'},
    {"otherFormatExportItem", 'O'},
    // 編集
    {"undoItem", 'U'},
    {"redoItem", 'R'},
    {"restoreBackupItem", 'B'},
    {"findDuplicatesItem", 'D'},
    {"sortMenu", 'S'},
    {"clipboardWatchItem", 'C'},
    // 編集 > 並べ替え
    {"sortByNameItem", 'N'},
    {"sortByLatitudeItem", 'L'},
    {"sortByLongitudeItem", 'O'},
    {"sortByDateItem", 'D'},
    {"sortBySymbolItem", 'S'},
    // 表示
    {"mapShownItem", 'M'},
    {"mapNetworkItem", 'N'},
    {"clearTileCacheItem", 'C'},
    {"mapDragLockItem", 'L'},
    {"fitPageItem", 'P'},
    // 連番をつける
    {"addNumbersItem", 'A'},
    {"removeNumbersItem", 'R'},
    // ヘルプ
    {"guideItem", 'G'},
    {"aboutItem", 'A'},
    // the page's menu
    {"clearPageItem", 'C'},
    {"namePageItem", 'N'},
    {"tabMenuCancelItem", 'Q'},
    // the rows' menu
    {"cutRowsItem", 'T'},
    {"copyRowsItem", 'C'},
    {"pasteRowsItem", 'P'},
    {"deleteRowsItem", 'D'},
    {"gridMenuCancelItem", 'Q'},
    // the map's menu
    {"addPointHereItem", 'A'},
    {"deletePointItem", 'D'},
};

// A doubled "&&" shows as a plain ampersand, so it is taken out before the search: "A && B" has no
// access key, "A(&B)" has one.
bool HasMnemonic(const QString& caption) {
    return QString(caption).remove(QStringLiteral("&&")).contains(u'&');
}

} // namespace

QChar MenuItemKey(const QString& itemName) {
    for (const ItemKey& entry : kItemKeys)
        if (itemName == QLatin1String(entry.item))
            return QChar::fromLatin1(entry.key);
    return {};
}

QString WithMnemonic(const QString& caption, QChar letter) {
    if (caption.isEmpty() || letter.isNull() || HasMnemonic(caption))
        return caption;
    const QString key = QStringLiteral("(&") + letter.toUpper() + u')';
    qsizetype at = caption.indexOf(u' ');
    if (at > 0 && caption[at - 1] == u':')
        --at; // "元に戻す: ページ消去": the key goes with the command's word
    // Without a blank the key goes to the end or before the ellipsis: "重複を探す…" has 6 characters,
    // so the key goes in at 5.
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
    // The whole "(&X)" goes before the lone marks do, or "開く(&O)" would end as "開く(O)".
    static const QRegularExpression key(QStringLiteral("\\(&[^&()]\\)"));
    caption.remove(key);
    // A control character stands in for "&&" while the single marks are removed: "R&&D(&X)" ends
    // as "R&D".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.replace(u'\n', u' ').simplified();
}

} // namespace pinwright
