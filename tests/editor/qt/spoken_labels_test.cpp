// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/file_menu_popup.h"
#include "editor/qt/drive_dialog.h"
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/elided_label.h"
#include "editor/qt/file_menu_dialog.h"
#include "editor/qt/main_window.h"
#include "editor/qt/message_dialog.h"
#include "editor/qt/mnemonics.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_dialogs.h"
#include "editor/qt/qt_progress_dialog.h"
#include "editor/qt/qt_safety_dialogs.h"
#include "editor/qt/spoken_label.h"
#include "editor/window/help_presenter.h"
#include "fakes/editor_harness.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// The name-change events a screen reader would be sent, by the object they
// are about.
std::vector<const QObject*>& NameChanges() {
    // Static because RecordUpdate is a free function with no object to write to. The pointers are
    // only compared, not followed, so an entry may outlive its widget.
    static std::vector<const QObject*> changes;
    return changes;
}

// Other event types are dropped here, so the length of the list is a count of name changes alone.
void RecordUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged)
        NameChanges().push_back(event->object());
}

// Records the events meant for the screen reader, for the lifetime of the
// object.
class RecordedAccessibility {
public:
    // Emptied before the sink goes in, so that a test starts from zero and an old entry can't
    // match a new widget at the same address.
    RecordedAccessibility() {
        NameChanges().clear();
        SetAccessibleEventSink(RecordUpdate);
    }
    // Takes the sink out but leaves the list as it is. Tests that declare the recorder after the
    // window stop recording before the window is torn down.
    ~RecordedAccessibility() { ResetAccessibleEventSink(); }
};

// Matches by object address. Tests that change a label more than once take the count before a step
// and expect it to grow by one.
int NameChangesOf(const QObject* object) {
    return static_cast<int>(std::count(NameChanges().begin(), NameChanges().end(), object));
}

// Every label of the window whose accessible name is not what it shows: a
// fixed name over a text that changes. A label that captions a control (its
// buddy) may carry the caption without its access key ("(&X)" or "&").
std::string LabelsWithFixedNames(QWidget* window) {
    // Collects a line per offending label, so an empty result means that none was found and a
    // failure prints all of them at once.
    QStringList fixed;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString name = label->accessibleName();
        if (name.isEmpty())
            continue; // Qt reads the label's text
        // A label may show several lines while its name is one line, so the name is held against
        // the spoken form and not the raw text.
        const QString shown = SpokenForm(label->text());
        // Covers plain "&" marks: "&Open" gives "Open". For "地図(&M)" this would leave "地図(M)",
        // which is why WithoutMnemonic is tried as well and gives "地図".
        const QString caption = QString(shown).remove(u'&');
        // The forms without a key count only for a label with a buddy. Without one, the name has
        // to equal the spoken text exactly.
        if (name == shown ||
            (label->buddy() && (name == caption || name == WithoutMnemonic(label->text()))))
            continue;
        // The three values go in through one arg() call, so a "%1" inside a label's text is not
        // taken for a place to fill.
        fixed << QStringLiteral("%1: name \"%2\" over text \"%3\"")
                     .arg(label->objectName(), name, label->text());
    }
    return fixed.join(u'\n').toStdString();
}

// The fixed names over changing texts of the modal dialog that `open`
// shows, found while it is open; it is then closed as by Esc.
std::string LabelsOfModalDialog(const std::function<void()>& open) {
    // Not empty on purpose: if no dialog comes up, the caller's comparison with "" fails instead
    // of passing unnoticed.
    std::string found = "<no dialog opened>";
    // Queued before open() because that call blocks. The timer then fires inside the dialog's own
    // event loop. It writes to a local by reference, so `open` has to run an event loop before it
    // returns.
    QTimer::singleShot(0, [&found] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = LabelsWithFixedNames(dialog);
        // Ends the dialog's loop; without it open() would not come back.
        dialog->reject();
    });
    open();
    return found;
}

QString NameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// NoRole stands for a widget without an interface, so it can't pass for a real role.
QAccessible::Role RoleOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

} // namespace

TEST(SpokenLabelsTest, NoLabelOfTheWindowOrTheDialogsHasAFixedNameOverItsText) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    // Looked at twice, since a name set once at construction can still equal the first text; the
    // mismatch shows only after the captions below have changed.
    EXPECT_EQ(LabelsWithFixedNames(&window), "");
    // And after the texts changed.
    h.form->StatusText.setCaption(QStringLiteral("3 地点を追加しました"));
    // The captions are set on the form's models, not on the labels, so the check also goes through
    // the window's own updating.
    h.form->driveLabel.setCaption(QStringLiteral("E:"));
    h.form->runnerLabel.setCaption(QStringLiteral("Quellrunner（Windows CE）"));
    EXPECT_EQ(LabelsWithFixedNames(&window), "");

    // These dialogs are built but not shown. Their labels exist after the constructor, so no event
    // loop or timer is needed to inspect them.
    DriveDialog driveDialog({QStringLiteral("E: CARD")}, 0);
    EXPECT_EQ(LabelsWithFixedNames(&driveDialog), "");
    FileMenuDialog fileMenu(FileMenuPopup::ButtonCaptions(), nullptr);
    EXPECT_EQ(LabelsWithFixedNames(&fileMenu), "");
    MessageDialog message(QStringLiteral("書き込みました"), true);
    EXPECT_EQ(LabelsWithFixedNames(&message), "");
    DuplicatesDialog duplicates(h.form->duplicates());
    EXPECT_EQ(LabelsWithFixedNames(&duplicates), "");
}

TEST(SpokenLabelsTest, NoLabelOfTheOtherDialogsHasAFixedNameOverItsText) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QtDialogs dialogs;
    dialogs.setParentWindow(&window);
    QtSafetyDialogs safety;
    safety.setParentWindow(&window);
    const TwipsPoint where{1000, 1000};

    struct Case {
        // `dialog` only names the case in a failure. `open` is expected to block until its dialog
        // is closed, as LabelsOfModalDialog requires.
        const char* dialog;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"question",
         [&] {
             dialogs.askChoice(QStringLiteral("上書きしますか。"), {"はい", "いいえ"}, where);
         }},
        {"message box", [&] { dialogs.messageBox(QStringLiteral("書き出しました")); }},
        {"input box",
         [&] {
             dialogs.inputBox(QStringLiteral("ページの名前"), QStringLiteral("名前を付ける"),
                              QStringLiteral("1"), where);
         }},
        {"risky question", [&] { safety.confirmRisky(QStringLiteral("消去しますか。"), where); }},
        {"backups",
         [&] {
             safety.chooseBackup(QStringLiteral("戻すバックアップを選んでください"),
                                 {QStringLiteral("2027/01/01 10:00:00    3 地点")}, where);
         }},
        {"about box", [&] { h.form->help().showAbout(QStringLiteral("Pinwright 1.0")); }},
    };
    // Each dialog is rejected, and the answers it returns are ignored; only its labels matter
    // here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        EXPECT_EQ(LabelsOfModalDialog(c.open), "");
    }

    // open() returns while this dialog stays up, so it is inspected directly through dialog() and
    // not by LabelsOfModalDialog.
    QtProgressDialog progress;
    progress.setParentWindow(&window);
    progress.open(QStringLiteral("マップコードの取得"), 3);
    progress.setProgress(1, QStringLiteral("東京駅"));
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_EQ(LabelsWithFixedNames(progress.dialog()), "");
    // A second step with another place name catches a label whose name was left at the first
    // step's text.
    progress.setProgress(2, QStringLiteral("大阪駅"));
    EXPECT_EQ(LabelsWithFixedNames(progress.dialog()), "");
    progress.close();
}

TEST(SpokenLabelsTest, StatusDriveAndRunnerLinesAreHeardByTheirTextAndTellEachChange) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    // Declared after the window has been shown, so the events of its construction are not in the
    // list.
    const RecordedAccessibility recorded;

    struct Case {
        // `model` points into the form and is what the test changes; `objectName` finds the label
        // that has to follow it. `role` is the fixed description, which says what the line is for
        // while the name carries its text.
        Label* model;
        const char* objectName;
        const char* text;
        const char* role;
    };
    // StatusText comes twice. The second time its text has a line break, and "2 行目\r\nを削除" has to
    // be heard as "2 行目 を削除".
    const Case cases[] = {
        {&h.form->StatusText, "StatusText", "ページ「1」を消去しました", "状況：最後の操作の結果"},
        {&h.form->driveLabel, "driveLabel", "F:", "指定されたSDカードのドライブ"},
        {&h.form->runnerLabel, "runnerLabel", "Quellrunner（Windows CE）",
         "SDカードに書き込むQuellrunnerの種類"},
        {&h.form->StatusText, "StatusText", "2 行目\r\nを削除", "状況：最後の操作の結果"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(c.objectName));
        ASSERT_NE(label, nullptr);
        // Taken for each case because the second round on StatusText starts with the change from
        // the first already counted.
        const int before = NameChangesOf(label);
        c.model->setCaption(QString::fromUtf8(c.text));
        // The pair "\r\n" becomes one space, not two.
        const QString spoken = QString::fromUtf8(c.text).replace(QStringLiteral("\r\n"), " ");
        EXPECT_EQ(label->accessibleName(), spoken);
        EXPECT_EQ(NameOf(label), spoken);
        EXPECT_EQ(label->accessibleDescription(), QString::fromUtf8(c.role));
        EXPECT_EQ(NameChangesOf(label), before + 1) << "one name change per new text";
        // Setting an equal text must send no event, or a reader would repeat a line that has not
        // changed.
        c.model->setCaption(QString::fromUtf8(c.text));
        EXPECT_EQ(NameChangesOf(label), before + 1) << "the same text again is not news";
    }
    // The status line has a role of its own, while the drive line remains ordinary static text.
    EXPECT_EQ(RoleOf(window.findChild<QLabel*>("StatusText")), QAccessible::StatusBar);
    EXPECT_EQ(RoleOf(window.findChild<QLabel*>("driveLabel")), QAccessible::StaticText);
}

TEST(SpokenLabelsTest, TheSearchCountIsHeardAsItChanges) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    const RecordedAccessibility recorded;

    auto* count = window.findChild<QLabel*>("SearchCount");
    auto* text = window.findChild<QLineEdit*>("SearchText");
    auto* find = window.findChild<QPushButton*>("SearchButton");
    // All three are followed as pointers below, so the test has to stop here if a name no longer
    // matches.
    ASSERT_TRUE(count && text && find);
    EXPECT_EQ(count->accessibleDescription(), "検索結果の件数");
    // The form has no point of this name, so the search ends with the message that nothing was
    // found.
    text->setText(QStringLiteral("どこにもない名称"));
    find->click();
    EXPECT_EQ(count->text(), "見つかりません");
    EXPECT_EQ(NameOf(count), "見つかりません");
    // One event for typing and searching together: the count is announced once, by the click.
    EXPECT_EQ(NameChangesOf(count), 1);
    text->clear();
    find->click();
    // An empty search clears the count. Going back to an empty name is a change as well, hence the
    // second event.
    EXPECT_EQ(NameOf(count), "");
    EXPECT_EQ(NameChangesOf(count), 2);
}

TEST(SpokenLabelsTest, TheMessageDialogIsAnAlertNamedAndItsLabelIsTheMessage) {
    pinwright::testing::EnsureQApplication();
    const RecordedAccessibility recorded;
    MessageDialog message(QStringLiteral("SDカードを作成しました。\r\nナビに差し込んでください"),
                          false);
    EXPECT_EQ(RoleOf(&message), QAccessible::AlertMessage);
    EXPECT_EQ(NameOf(&message), "お知らせ");
    // The title bar is blank apart from white space, so the dialog's name can't come from its
    // title and has to be set separately.
    EXPECT_EQ(message.windowTitle().trimmed(), "");
    auto* text = message.findChild<QLabel*>("messageText");
    ASSERT_NE(text, nullptr);
    // The message is broken by "\r\n" on screen and is read as one line with a single space there.
    EXPECT_EQ(NameOf(text), "SDカードを作成しました。 ナビに差し込んでください");
    EXPECT_EQ(text->accessibleDescription(), "お知らせの本文");
}

TEST(SpokenLabelsTest, TheStatusLineEndsALongTextInAnEllipsisAndKeepsItWholeForReaders) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    auto* status = window.findChild<ElidedLabel*>("StatusText");
    ASSERT_NE(status, nullptr);

    const QString shortText = QStringLiteral("3 地点を追加しました");
    QString longText;
    // Ten sentences in a row make a text wider than the status line; the short text above is one
    // that fits.
    for (int page = 1; page <= 10; ++page)
        longText += QStringLiteral("ページ「%1」の地点を書き出しました。").arg(page);
    const std::pair<QString, bool> cases[] = {{shortText, true}, {longText, false}};
    for (const auto& [text, fits] : cases) {
        SCOPED_TRACE(text.toStdString());
        h.form->StatusText.setCaption(text);
        QApplication::processEvents();
        // Checks the premise of the case first. Whether a text fits depends on the font and the
        // width of the window, so a changed layout stops the test here with the width in the
        // message, not at a puzzling ellipsis check.
        ASSERT_EQ(status->fontMetrics().horizontalAdvance(text) <= status->contentsRect().width(),
                  fits)
            << "the line is " << status->contentsRect().width() << " px wide";
        if (fits) {
            EXPECT_EQ(status->shownText(), text);
        } else {
            // The ellipsis is the single character U+2026, so chopped(1) takes off exactly that.
            // What is left must be a prefix of the text, which means it was cut at the end and not
            // in the middle.
            EXPECT_TRUE(status->shownText().endsWith(QChar(0x2026))) << "cut visibly";
            EXPECT_TRUE(text.startsWith(status->shownText().chopped(1)));
        }
        EXPECT_EQ(status->toolTip(), text) << "whole in the tooltip";
        EXPECT_EQ(NameOf(status), text) << "whole for screen readers";
    }
}

TEST(SpokenLabelsTest, TheOutcomeOfEachOperationIsHeardWholeOnTheStatusLine) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    const RecordedAccessibility recorded;
    auto* status = window.findChild<ElidedLabel*>("StatusText");
    ASSERT_NE(status, nullptr);
    // Written after start(), so readPage(0) is needed to bring this point into the form.
    h.writeFile(QStringLiteral("ptmp/tmp0.tmp"),
                "P1,1.000000,1.000000,6259,2008/05/01 13:45:00,3,0\n");
    h.form->pages().readPage(0);
    // Fourteen characters four times over plus ".txt" make a name of 60 characters, to give the
    // status line a long text.
    const QString longName = QStringLiteral("とても長い名前の地点ファイル").repeated(4) + ".txt";
    h.writeFile(longName, "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n");

    // The steps build on each other and can't be reordered: the file adds one point to the one on
    // the page, clearing then reports 2, undo takes back that clearing, and redo repeats it.
    const std::pair<std::function<void()>, QString> operations[] = {
        {[&] {
             // The answer for the file dialog is put in place before the click, because the dialog
             // is asked for while the click is being handled.
             h.dialogs.openAnswers = {h.path(longName)};
             h.form->fileMenu.item(QStringLiteral("appendFromFileItem"))->click();
         },
         QStringLiteral("「%1」から 1 地点を追加しました").arg(longName)},
        {[&] {
             h.dialogs.messageAnswers = {0};
             h.form->tabMenu.item(QStringLiteral("clearPageItem"))->click();
         },
         QStringLiteral("ページ「P1」の 2 地点を消去しました")},
        {[&] { h.form->editMenu.item(QStringLiteral("undoItem"))->click(); },
         QStringLiteral("元に戻しました: ページ消去")},
        {[&] { h.form->editMenu.item(QStringLiteral("redoItem"))->click(); },
         QStringLiteral("やり直しました: ページ消去")},
    };
    for (const auto& [operate, text] : operations) {
        SCOPED_TRACE(text.toStdString());
        const int before = NameChangesOf(status);
        operate();
        QApplication::processEvents();
        // text() holds the full message even when the line shows a shortened one; the shortened
        // form is read through shownText().
        EXPECT_EQ(status->text(), text);
        EXPECT_EQ(NameOf(status), text) << "whole for screen readers";
        EXPECT_EQ(status->toolTip(), text) << "whole in the tooltip";
        EXPECT_EQ(NameChangesOf(status), before + 1) << "the new text is told";
    }
}
