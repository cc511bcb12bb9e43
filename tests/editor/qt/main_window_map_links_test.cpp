#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/form1_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::Form1Harness;

namespace {

// Answers every look-up with a mapcode page, noting what the window showed
// meanwhile.
class WatchingHttpClient : public HttpClient {
public:
    QLabel* status = nullptr;
    QPushButton* button = nullptr;
    QStringList statusTexts;
    std::vector<bool> buttonEnabled;

    HttpResponse get(const QString&) override {
        statusTexts << status->text();
        buttonEnabled.push_back(button->isEnabled());
        return {
            true, 200, QByteArray(80, ' ') + "<input name=\"find\" value=\"12 345 678*90\">", {}};
    }
};

class MainWindowMapLinksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->Forminit());
        window->show();
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    Form1Harness h;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowMapLinksTest, PastingAndPressingAddAddsTheRow) {
    auto* text2 = find<QLineEdit>("Text2");
    text2->selectAll();
    text2->insert(QStringLiteral("35.681236,139.767125 mapion")); // as a paste does
    find<QPushButton>("Command4")->click();

    ASSERT_EQ(h.form->MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(h.form->MSFlexGrid1.TextMatrix(1, ColLongitude), "139.767125");
    EXPECT_EQ(text2->text(), "35.681236,139.767125 mapion");
}

TEST_F(MainWindowMapLinksTest, TheStatusLineShowsProgressWhileTheButtonWaits) {
    Grid& grid = h.form->MSFlexGrid1;
    grid.setRows(3);
    for (int row = 1; row < 3; ++row) {
        grid.setTextMatrix(row, ColLatitude, "35.5");
        grid.setTextMatrix(row, ColLongitude, "139.5");
    }
    WatchingHttpClient http;
    http.status = find<QLabel>("Label1");
    http.button = find<QPushButton>("Command10");
    h.form->ports().http = &http;
    const QString status = http.status->text();

    http.button->click();

    EXPECT_EQ(http.statusTexts, (QStringList{"マップコードを問い合わせています (1/2)",
                                             "マップコードを問い合わせています (2/2)"}));
    EXPECT_EQ(http.buttonEnabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(http.status->text(), status);
    EXPECT_TRUE(http.button->isEnabled());
    EXPECT_EQ(h.shell.opened.size(), 1);
}

} // namespace
