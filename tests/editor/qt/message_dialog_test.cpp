// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/message_dialog.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Checks the message dialog's texts and layout on dialogs that are merely shown, and its answers
// on dialogs run modally. For the modal ones, runModal() queues the test's action, starts the
// dialog, and returns the index of the button that counts as pressed. The action has to end the
// dialog, because runModal() blocks until it is closed.
class MessageDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    // Runs the modal dialog and lets `act` work on it once it is up.
    static int runModal(const QString& text, bool withCancel,
                        std::function<void(MessageDialog&)> act) {
        // Queued before the dialog starts, because RunMessageDialog() returns only once it is
        // closed. The zero timer fires in the dialog's own event loop, when it is the active modal
        // widget.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        return RunMessageDialog(nullptr, text, withCancel, QPoint(40, 30));
    }

    // sendEvent() delivers the key straight to the widget before returning, so the result does not
    // depend on which widget has the focus.
    static void pressEscape(QWidget& widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }
};

} // namespace

TEST_F(MessageDialogTest, ANoticeShowsOneCentredOkButton) {
    MessageDialog dialog("書き込みました", false);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "messageDialog");
    EXPECT_EQ(dialog.windowTitle(), " ");
    EXPECT_EQ(dialog.size(), QSize(TwipsToPixels(4680), TwipsToPixels(1260)));
    auto* label = dialog.findChild<QLabel*>("messageText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "書き込みました");
    EXPECT_EQ(label->geometry(), TwipsToPixels(240, 120, 4095, 615));
    EXPECT_EQ(dialog.button(0)->text(), "OK");
    EXPECT_EQ(dialog.button(0)->objectName(), "messageButton");
    EXPECT_EQ(dialog.button(0)->geometry(), TwipsToPixels(1440, 840, 1575, 375));
    EXPECT_FALSE(dialog.button(1)->isVisible());
}

TEST_F(MessageDialogTest, AQuestionShowsBothButtonsSideBySide) {
    MessageDialog dialog("上書きしてもよろしいですか\r\n(元には戻せません)", true);
    dialog.show();
    // The CR LF of the message reaches the label as a single line feed.
    EXPECT_EQ(dialog.findChild<QLabel*>("messageText")->text(),
              "上書きしてもよろしいですか\n(元には戻せません)");
    // With a second button the first moves left from 1440 to 600 twips. It ends at 600 + 1575 =
    // 2175, which leaves 105 twips before the second one at 2280.
    EXPECT_EQ(dialog.button(0)->geometry(), TwipsToPixels(600, 840, 1575, 375));
    EXPECT_EQ(dialog.button(1)->geometry(), TwipsToPixels(2280, 840, 1575, 375));
    EXPECT_EQ(dialog.button(1)->text(), "キャンセル");
    EXPECT_TRUE(dialog.button(1)->isVisible());
    EXPECT_EQ(dialog.button(1)->property("index").toInt(), 1);
}

TEST_F(MessageDialogTest, ThePressedButtonIsTheAnswer) {
    EXPECT_EQ(runModal("q", true, [](MessageDialog& d) { d.button(1)->click(); }), 1);
    EXPECT_EQ(runModal("n", false, [](MessageDialog& d) { d.button(0)->click(); }), 0);
}

TEST_F(MessageDialogTest, ClosingWithoutAButtonDeclinesAQuestionAndAcknowledgesANotice) {
    struct Case {
        bool withCancel;
        bool escape; // or the close box
        int answer;
    };
    // The answer is a button index: leaving a question counts as its cancel button, 1, and leaving
    // a notice as its only button, 0. Escape and the close box must agree.
    const Case cases[] = {
        {true, true, 1},
        {true, false, 1},
        {false, true, 0},
        {false, false, 0},
    };
    for (const Case& c : cases) {
        // Capturing by reference is fine here, since the action runs before runModal() returns.
        const int answer = runModal("x", c.withCancel, [&](MessageDialog& d) {
            if (c.escape)
                pressEscape(d);
            else
                d.close();
        });
        EXPECT_EQ(answer, c.answer) << c.withCancel << c.escape;
    }
}

TEST_F(MessageDialogTest, TheDialogOpensWhereItIsPlaced) {
    const int answer = runModal("n", false, [](MessageDialog& d) {
        // Checked while the dialog is up; the point is the one runModal() passes for every dialog.
        EXPECT_EQ(d.pos(), QPoint(40, 30));
        d.button(0)->click();
    });
    EXPECT_EQ(answer, 0);
}
