#include "base/error_reporter.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(ErrorReporterTest, InstalledReceiverGetsTheTextUntilReplaced) {
    QStringList first, second;
    const ErrorReporter original = setErrorReporter([&](const QString& t) { first << t; });
    reportError("Transform Error 0");
    setErrorReporter([&](const QString& t) { second << t; });
    reportError("two");
    EXPECT_EQ(first, QStringList{"Transform Error 0"});
    EXPECT_EQ(second, QStringList{"two"});

    // An empty receiver restores the default, which must not throw.
    setErrorReporter(nullptr);
    testing::internal::CaptureStderr();
    reportError(u"エラー"_qs);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\xE3\x82\xA8"), std::string::npos);
    setErrorReporter(original);
}

} // namespace
} // namespace pinwright
