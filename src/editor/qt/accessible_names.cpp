// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/accessible_names.h"

#include "editor/qt/mnemonics.h"
#include "editor/qt/spoken_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace pinwright {

namespace {

struct AccessibleText {
    const char* window;  // object name of the window
    const char* control; // object name of the control; "" for the window itself
    int index;           // index of a control array's element; -1 for any
    const char* name;
    const char* description;
};

// clang-format off
constexpr AccessibleText kTexts[] = {
    {"mainWindow", "", -1, "Pinwright", "カーナビの地点を10ページに分けて編集するウィンドウ"},
    {"mainWindow", "tabs", -1, "ページ",
     "地点のページ。左右の矢印キーまたは Ctrl+Tab、Ctrl+PgDn で次のページ、Ctrl+Shift+Tab、"
     "Ctrl+PgUp で前のページ。アプリケーションキーでページのメニュー"},
    {"mainWindow", "grid", -1, "地点の一覧",
     "名称、緯度、経度、日付、記号の表。F2、Enter または文字の入力でセルを編集。Ctrl+X、Ctrl+C、"
     "Ctrl+V で行の切り取り、コピー、貼り付け。Delete で行の削除。Alt+上下矢印で行の移動"},
    {"mainWindow", "cellEditor", -1, "セルの編集", "Enter で確定して下のセルへ、Esc で編集を取り消し"},
    {"mainWindow", "symbolCaption", -1, "デフォルトの記号", "新しい地点に付ける地図記号の見出し"},
    {"mainWindow", "symbolChoice", -1, "デフォルトの記号", "新しい地点に付ける地図記号"},
    {"mainWindow", "blankRowButton", -1, "空欄追加", "空の地点を一覧の最後に追加"},
    {"mainWindow", "rowButtons", 0, "上へ移動", "選択した行を一つ上へ移動（Alt+上矢印）"},
    {"mainWindow", "rowButtons", 1, "下へ移動", "選択した行を一つ下へ移動（Alt+下矢印）"},
    {"mainWindow", "rowButtons", 2, "削除", "選択した行を削除（Delete）"},
    {"mainWindow", "addNumbersButton", -1, "連番", "名称の先頭に連番をつける"},
    {"mainWindow", "removeNumbersButton", -1, "連番消", "名称の先頭の連番を消す"},
    {"mainWindow", "mapChoice", -1, "地図", "地図表示に使う地図サービス"},
    {"mainWindow", "showMapButton", -1, "地図表示", "選んだ地点を選んだ地図で表示"},
    {"mainWindow", "mapcodeButton", -1, "マップコード出力", "ページの地点のマップコードを調べて書き出す"},
    {"mainWindow", "poiExportButton", -1, "ゴリラ／ストラーダ用出力",
     "ゴリラ／ストラーダ用の地点ファイルを書き出す"},
    {"mainWindow", "fileMenuButton", -1, "ファイルその他", "ファイルの読込と書き出しのメニューを開く"},
    {"mainWindow", "driveButton", -1, "SDカードドライブ指定", "SDカードのドライブを選ぶ"},
    {"mainWindow", "writeCardButton", -1, "ナビに出力（SDカード作成）",
     "今のページの地点をナビに書き込むSDカードを作る"},
    {"mainWindow", "readCardButton", -1, "ナビから読込（SDカード作成）",
     "ナビの地点を読み出すSDカードを作る"},
    {"mainWindow", "cardImportButtons", 0, "SDカードから新規読込", "SDカードの地点でページを置き換える"},
    {"mainWindow", "cardImportButtons", 1, "SDカードから追加読込", "SDカードの地点をページに追加"},
    {"mainWindow", "pasteBox", -1, "貼り付け欄",
     "緯度経度を含むURLや文字列を貼り付けて Enter か「追加」で地点を追加"},
    {"mainWindow", "addPointButton", -1, "追加", "貼り付け欄の地点を一覧に追加"},
    {"mainWindow", "driveLabel", -1, "", "指定されたSDカードのドライブ"},
    {"mainWindow", "StatusText", -1, "", "状況：最後の操作の結果"},
    {"mainWindow", "runnerLabel", -1, "", "SDカードに書き込むQuellrunnerの種類"},
    {"mainWindow", "ScrollLeftButton", -1, "前のタブ", "隠れたタブを左へ送る"},
    {"mainWindow", "ScrollRightButton", -1, "次のタブ", "隠れたタブを右へ送る"},
    {"mainWindow", "menubar", -1, "メニューバー", "F10 または Alt+下線の文字で開く"},
    {"mainWindow", "fileMenu", -1, "ファイル", "地点の読込と書き出し（Alt+F）"},
    {"mainWindow", "editMenu", -1, "編集", "元に戻す、やり直し、バックアップから戻す、並べ替え（Alt+E）"},
    {"mainWindow", "sortMenu", -1, "並べ替え",
     "今のページを選んだ列の順に並べ替える。同じ列をもう一度選ぶと逆の順（Alt+E、S）"},
    {"mainWindow", "viewMenu", -1, "表示",
     "地図の表示、地図の取得、キャッシュの消去、地図で移動しない、ページ全体を表示（Alt+V）"},
    {"mainWindow", "mapViewport", -1, "地図ビュー",
     "ページの地点の地図。ホイールか＋－で拡大縮小、ドラッグか矢印キーで移動、0でページ全体、"
     "地点のドラッグで地点の移動、右クリックで地点の追加と削除"},
    {"mainWindow", "mapConsentAllowButton", -1, "地図を表示する",
     "地図の画像をネットワークから取得する"},
    {"mainWindow", "mapConsentRefuseButton", -1, "表示しない",
     "地図の画像をネットワークから取得せず、保存済みの画像だけを表示する"},
    {"mainWindow", "mapLayerList", -1, "地図の種類", "地図に表示する地図の種類"},
    {"mainWindow", "numberingMenu", -1, "連番をつける", "名称の連番をつける、消す（Alt+N）"},
    {"mainWindow", "helpMenu", -1, "ヘルプ", "使い方のページ（F1）とバージョン情報（Alt+H）"},
    {"mainWindow", "tabMenu", -1, "ページのメニュー", "ページの消去と名前"},
    {"mainWindow", "gridMenu", -1, "行のメニュー", "行の切り取り、コピー、貼り付け、削除"},

    {"driveDialog", "", -1, "SDカードドライブの指定", "SDカードのドライブを選ぶダイアログ"},
    {"driveDialog", "driveFrame", -1, "ドライブ", "SDカードのドライブ"},
    {"driveDialog", "driveList", -1, "SDカードドライブ", "書き込みと読込に使うドライブ"},
    {"driveDialog", "okButton", -1, "OK", "選んだドライブに決める"},
    {"driveDialog", "cancelButton", -1, "キャンセル", "ドライブを変えずに閉じる"},

    {"fileMenuDialog", "", -1, "ファイルその他", "ファイルの読込と書き出しを選ぶ"},

    {"messageDialog", "", -1, "お知らせ", "メッセージ"},
    {"messageDialog", "messageText", -1, "", "お知らせの本文"},
    {"messageDialog", "messageButton", 0, "OK", "確認して閉じる"},
    {"messageDialog", "messageButton", 1, "キャンセル", "取り消して閉じる"},

    {"MapcodeProgress", "", -1, "マップコードの取得", "地点のマップコードを順に調べている"},
};
// clang-format on

// A label that shows a state, a count or a message keeps its text as its
// name; the table gives it only its description, what the text is about.
void Apply(QWidget* widget, const AccessibleText& text) {
    const QString description = QString::fromUtf8(text.description);
    if (auto* label = qobject_cast<QLabel*>(widget); label && *text.name == '\0') {
        MakeSpoken(label, description);
        return;
    }
    widget->setAccessibleName(QString::fromUtf8(text.name));
    widget->setAccessibleDescription(description);
}

// The menu bar makes the menu of its items that do not fit only while it
// lays them out; such a menu is named once it is made.
class OverflowMenuNamer : public QObject {
public:
    explicit OverflowMenuNamer(QMenuBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded)
            QTimer::singleShot(0, bar_, [bar = bar_] {
                for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
                    if (menu->accessibleName().isEmpty())
                        menu->setAccessibleName(QStringLiteral("その他のメニュー"));
            });
        return false;
    }

private:
    QMenuBar* bar_;
};

const AccessibleText* TextFor(const QString& window, const QWidget* control) {
    const QString name = control ? control->objectName() : QString();
    const QVariant index = control ? control->property("index") : QVariant();
    for (const AccessibleText& text : kTexts) {
        if (window != QLatin1String(text.window) || name != QLatin1String(text.control))
            continue;
        if (text.index >= 0 && (!index.isValid() || index.toInt() != text.index))
            continue;
        return &text;
    }
    return nullptr;
}

} // namespace

void ApplyAccessibleNames(QWidget* window) {
    const QString windowName = window->objectName();
    if (const AccessibleText* text = TextFor(windowName, nullptr))
        Apply(window, *text);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QMenuBar* bar = main->menuBar();
        if (bar->objectName().isEmpty())
            bar->setObjectName(QStringLiteral("menubar"));
        bar->installEventFilter(new OverflowMenuNamer(bar));
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) {
            // Parts Qt makes itself: the buttons of standard dialogs, the
            // menu of the menu bar's items that do not fit.
            if (!control->accessibleName().isEmpty())
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                control->setAccessibleName(WithoutMnemonic(button->text()));
            else if (auto* menu = qobject_cast<QMenu*>(control))
                control->setAccessibleName(menu->title().isEmpty()
                                               ? QStringLiteral("その他のメニュー")
                                               : WithoutMnemonic(menu->title()));
            continue;
        }
        if (const AccessibleText* text = TextFor(windowName, control))
            Apply(control, *text);
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            label->setAccessibleName(WithoutMnemonic(label->text())); // a caption
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            control->setAccessibleName(WithoutMnemonic(button->text()));
        else if (auto* menu = qobject_cast<QMenu*>(control))
            control->setAccessibleName(WithoutMnemonic(menu->title()));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (QLineEdit* edit = combo->lineEdit()) {
                edit->setAccessibleName(combo->accessibleName());
                edit->setAccessibleDescription(combo->accessibleDescription());
            }
            combo->view()->setAccessibleName(combo->accessibleName() + QStringLiteral("の選択肢"));
        }
    }
}

} // namespace pinwright
