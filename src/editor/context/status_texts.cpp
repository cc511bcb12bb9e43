// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/status_texts.h"

#include "base/number_format.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace pinwright {

QString PointAddedText(const QString& source, double lat, double lon, const QString& name) {
    const QString coordinates = FormatFixed(lat, 6) + QStringLiteral(", ") + FormatFixed(lon, 6);
    if (name.isEmpty())
        return QStringLiteral("%1から %2 を追加しました").arg(source, coordinates);
    return QStringLiteral("%1から %2 を「%3」として追加しました").arg(source, coordinates, name);
}

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// --- Imports ------------------------------------------------------------------

QString PointsImportedText(const QString& source, bool replacing, const ImportCounts& counts) {
    QString text = replacing ? QStringLiteral("%1から %2 地点を読み込みました")
                             : QStringLiteral("%1から %2 地点を追加しました");
    // One arg() call: a "%2" in a file name stays as it is.
    text = text.arg(source, QString::number(counts.added));
    QStringList details;
    if (replacing && counts.replaced > 0)
        details << QStringLiteral("前の %1 地点と置き換え").arg(counts.replaced);
    if (counts.alreadyOnPage > 0)
        details << QStringLiteral("ページにある %1 地点は除外").arg(counts.alreadyOnPage);
    if (counts.skipped > 0)
        details << QStringLiteral("読み飛ばし %1 件").arg(counts.skipped);
    if (counts.stoppedEarly)
        details << QStringLiteral("最後までは読めませんでした");
    if (!details.isEmpty())
        text += QStringLiteral("（%1）").arg(details.join(QStringLiteral("、")));
    return text;
}

QString ImportFailedText(const QString& source) {
    return QStringLiteral("%1から読み込めませんでした").arg(source);
}

QString FileSourceText(const QString& path) {
    return QStringLiteral("「%1」").arg(QFileInfo(path).fileName());
}

QString CardSourceText(const QString& drive) {
    return QStringLiteral("SDカード（%1）").arg(Shown(drive));
}

// --- Pages --------------------------------------------------------------------

QString PageClearedText(const QString& page, int points) {
    return QStringLiteral("ページ「%1」の %2 地点を消去しました")
        .arg(page, QString::number(points));
}

QString PageNamedText(const QString& before, const QString& after) {
    return QStringLiteral("ページ「%1」の名前を「%2」にしました").arg(before, after);
}

QString NamesRenumberedText(bool adding, int points) {
    return (adding ? QStringLiteral("%1 地点の名称の先頭に連番をつけました")
                   : QStringLiteral("%1 地点の名称の連番を消しました"))
        .arg(points);
}

QString SortedText(const QString& columnHeader, bool ascending) {
    return QStringLiteral("%1で並べ替えました（%2）")
        .arg(columnHeader, ascending ? QStringLiteral("昇順") : QStringLiteral("降順"));
}

QString DuplicatesRemovedText(int removed) {
    return QStringLiteral("重複した地点を %1 件削除しました").arg(removed);
}

// --- History ------------------------------------------------------------------

QString UndoneText(const QString& step) {
    return QStringLiteral("元に戻しました: %1").arg(step);
}

QString RedoneText(const QString& step) {
    return QStringLiteral("やり直しました: %1").arg(step);
}

QString NothingToUndoText() {
    return QStringLiteral("元に戻す操作はありません");
}

QString NothingToRedoText() {
    return QStringLiteral("やり直す操作はありません");
}

QString BackupRestoredText(const QString& page, const QString& backupTime, int points) {
    return QStringLiteral("ページ「%1」を %2 のバックアップに戻しました（%3 地点）")
        .arg(page, backupTime, QString::number(points));
}

QString BackupNotRestoredText(const QString& page) {
    return QStringLiteral("ページ「%1」はバックアップに戻せませんでした").arg(page);
}

// --- Rows and cells -----------------------------------------------------------

QString CellEditedText(const QString& columnHeader, const QString& value) {
    if (value.isEmpty())
        return QStringLiteral("%1を空にしました").arg(columnHeader);
    return QStringLiteral("%1を「%2」にしました").arg(columnHeader, value);
}

QString CellRefusedText(const QString& columnHeader) {
    return QStringLiteral("%1の入力を受け付けませんでした").arg(columnHeader);
}

QString RowsDeletedText(int rows) {
    return QStringLiteral("%1 行を削除しました").arg(rows);
}

QString RowsMovedText(int rows, bool up) {
    return (up ? QStringLiteral("%1 行を上へ移動しました")
               : QStringLiteral("%1 行を下へ移動しました"))
        .arg(rows);
}

QString BlankRowAddedText() {
    return QStringLiteral("空欄の行を追加しました");
}

QString RowsCutText(int rows) {
    return QStringLiteral("%1 行を切り取りました").arg(rows);
}

QString RowsCopiedText(int rows) {
    return QStringLiteral("%1 行をコピーしました").arg(rows);
}

QString RowsPastedText(int rows) {
    return QStringLiteral("%1 行を貼り付けました").arg(rows);
}

QString PointAddedAtText(const QString& name, double lat, double lon) {
    return QStringLiteral("「%1」を緯度 %2、経度 %3 に追加しました")
        .arg(name, FormatFixed(lat, 6), FormatFixed(lon, 6));
}

QString PointMovedText(const QString& name, double lat, double lon) {
    return QStringLiteral("「%1」を緯度 %2、経度 %3 に移動しました")
        .arg(name, FormatFixed(lat, 6), FormatFixed(lon, 6));
}

// --- Exports and cards --------------------------------------------------------

QString PointsExportedText(const QString& path, int count) {
    return QStringLiteral("%1 に %2 地点を書き出しました").arg(Shown(path), QString::number(count));
}

QString ExportFailedText(const QString& path) {
    return QStringLiteral("%1 に書き出せませんでした").arg(Shown(path));
}

QString WriteCardMadeText(const QString& drive, const QString& page, int points) {
    return QStringLiteral("%1: にページ「%2」の %3 地点を書き込みました")
        .arg(Shown(drive), page, QString::number(points));
}

QString WriteCardNotMadeText(const QString& drive) {
    if (drive.isEmpty())
        return QStringLiteral("SDカードには書き込みませんでした");
    return QStringLiteral("%1: には書き込みませんでした").arg(Shown(drive));
}

QString ReadCardMadeText(const QString& drive) {
    return QStringLiteral("%1: にNAVIから読出用プログラムを書き込みました").arg(Shown(drive));
}

QString ReadCardNotMadeText(const QString& drive) {
    if (drive.isEmpty())
        return QStringLiteral("NAVIから読出用プログラムは書き込みませんでした");
    return QStringLiteral("%1: にNAVIから読出用プログラムは書き込みませんでした").arg(Shown(drive));
}

QString MapAddressCopiedText() {
    return QStringLiteral("ブラウザで地図を開けなかったので、アドレスをクリップボードに"
                          "コピーしました");
}

QString MapNotOpenedNotice(const QString& address, bool copied) {
    const QString opening = QStringLiteral("地図を開くブラウザが見つかりませんでした。");
    if (copied)
        return opening + QStringLiteral("\r\n地図のアドレスをクリップボードにコピーしました。"
                                        "\r\nブラウザに貼り付けて開いてください。");
    return opening + QStringLiteral("\r\n次のアドレスをブラウザで開いてください。\r\n") + address;
}

} // namespace pinwright
