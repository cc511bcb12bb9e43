#include "base/error_reporter.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(ErrorReporterTest, InstalledReceiverGetsTheTextUntilReplaced) {
    QStringList first, second;
    const ErrorReporter original = SetErrorReporter([&](const QString& t) { first << t; });
    ReportError("Transform Error 0");
    SetErrorReporter([&](const QString& t) { second << t; });
    ReportError("two");
    EXPECT_EQ(first, QStringList{"Transform Error 0"});
    EXPECT_EQ(second, QStringList{"two"});

    // An empty receiver restores the default, which must not throw.
    SetErrorReporter(nullptr);
    testing::internal::CaptureStderr();
    ReportError(u"エラー"_qs);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\xE3\x82\xA8"), std::string::npos);
    SetErrorReporter(original);
}

} // namespace
} // namespace pinwright
