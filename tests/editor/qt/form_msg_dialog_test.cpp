#include "base/msg_result.h"
#include "editor/qt/form_msg_dialog.h"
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

class FormMsgDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    // Runs the modal dialog and lets `act` work on it once it is up.
    static int runModal(const QString& text, bool withCancel,
                        std::function<void(FormMsgDialog&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<FormMsgDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        return RunFormMsg(nullptr, text, withCancel, QPoint(40, 30));
    }

    static void pressEscape(QWidget& widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }
};

} // namespace

TEST_F(FormMsgDialogTest, ANoticeShowsOneCentredOkButton) {
    FormMsgDialog dialog("書き込みました", false);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "FormMsg");
    EXPECT_EQ(dialog.windowTitle(), " ");
    EXPECT_EQ(dialog.size(), QSize(TwipsToPixels(4680), TwipsToPixels(1260)));
    auto* label = dialog.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "書き込みました");
    EXPECT_EQ(label->geometry(), TwipsToPixels(240, 120, 4095, 615));
    EXPECT_EQ(dialog.command1(0)->text(), "OK");
    EXPECT_EQ(dialog.command1(0)->objectName(), "Command1");
    EXPECT_EQ(dialog.command1(0)->geometry(), TwipsToPixels(1440, 840, 1575, 375));
    EXPECT_FALSE(dialog.command1(1)->isVisible());
}

TEST_F(FormMsgDialogTest, AQuestionShowsBothButtonsSideBySide) {
    FormMsgDialog dialog("上書きしてもよろしいですか\r\n(元には戻せません)", true);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(),
              "上書きしてもよろしいですか\n(元には戻せません)");
    EXPECT_EQ(dialog.command1(0)->geometry(), TwipsToPixels(600, 840, 1575, 375));
    EXPECT_EQ(dialog.command1(1)->geometry(), TwipsToPixels(2280, 840, 1575, 375));
    EXPECT_EQ(dialog.command1(1)->text(), "キャンセル");
    EXPECT_TRUE(dialog.command1(1)->isVisible());
    EXPECT_EQ(dialog.command1(1)->property("index").toInt(), 1);
}

TEST_F(FormMsgDialogTest, ThePressedButtonIsTheAnswerAndStaysInMsgResult) {
    EXPECT_EQ(runModal("q", true, [](FormMsgDialog& d) { d.command1(1)->click(); }), 1);
    EXPECT_EQ(MsgResult, 1);
    EXPECT_EQ(MsgResult, 1) << "kept until the next button press";
    EXPECT_EQ(runModal("n", false, [](FormMsgDialog& d) { d.command1(0)->click(); }), 0);
    EXPECT_EQ(MsgResult, 0);
}

TEST_F(FormMsgDialogTest, ClosingWithoutAButtonDeclinesAQuestionAndAcknowledgesANotice) {
    struct Case {
        bool withCancel;
        int staleBefore;
        bool escape; // or the close box
        int answer;
    };
    const Case cases[] = {
        {true, 0, true, 1},
        {true, 0, false, 1},
        {false, 1, true, 0},
        {false, 1, false, 0},
    };
    for (const Case& c : cases) {
        MsgResult = static_cast<std::int16_t>(c.staleBefore);
        const int answer = runModal("x", c.withCancel, [&](FormMsgDialog& d) {
            if (c.escape)
                pressEscape(d);
            else
                d.close();
        });
        EXPECT_EQ(answer, c.answer) << c.withCancel << c.escape;
        EXPECT_EQ(MsgResult, c.answer) << "no stale answer reaches the caller";
    }
}

TEST_F(FormMsgDialogTest, TheDialogOpensWhereItIsPlaced) {
    const int answer = runModal("n", false, [](FormMsgDialog& d) {
        EXPECT_EQ(d.pos(), QPoint(40, 30));
        d.command1(0)->click();
    });
    EXPECT_EQ(answer, 0);
}
