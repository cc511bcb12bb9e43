// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/empty_card_question.h"

namespace pinwright {

QString EmptyCardQuestion(const QString& pageCaption) {
    return QStringLiteral("%1 には地点がありません。\r\n"
                          "このカードをナビで使うと、ナビに登録されている地点はすべて消え、"
                          "0 件に置き換わります。\r\n"
                          "それでも書込用カードを作りますか")
        .arg(pageCaption);
}

QString EmptyCardRefusal(int pageNumber) {
    return QStringLiteral("ページ %1 には地点がありません。このカードをナビで使うと、"
                          "ナビに登録されている地点がすべて消えます。\n"
                          "空のページで作るときは --allow-empty を付けてください。")
        .arg(pageNumber);
}

} // namespace pinwright
