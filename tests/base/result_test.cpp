// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/result.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(ResultTest, HoldsAValueOrAnErrorTextNeverBoth) {
    const Result<QStringList> found(QStringList{"a", "b"});
    ASSERT_TRUE(found.ok());
    EXPECT_TRUE(bool(found));
    EXPECT_EQ(found.value(), (QStringList{"a", "b"}));
    EXPECT_EQ(found->size(), 2);
    EXPECT_TRUE(found.errorText().isEmpty());

    const auto failed = Result<QStringList>::failure(u"読めません"_qs);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(bool(failed));
    EXPECT_EQ(failed.errorText(), u"読めません"_qs);
}

TEST(ResultTest, ValueOrGivesTheFallbackOnlyForAnError) {
    const Result<QStringList> found(QStringList{"kept"});
    EXPECT_EQ(found.valueOr({"fallback"}), QStringList{"kept"});
    EXPECT_EQ(Result<QStringList>(QStringList{"moved"}).valueOr({}), QStringList{"moved"});

    const auto failed = Result<QStringList>::failure(u"エラー"_qs);
    EXPECT_EQ(failed.valueOr({"fallback"}), QStringList{"fallback"});
    EXPECT_TRUE(Result<QStringList>::failure(u"エラー"_qs).valueOr({}).isEmpty());
}

TEST(ResultTest, StatusIsSuccessUntilMadeAFailure) {
    const Status done;
    EXPECT_TRUE(done.ok());
    EXPECT_TRUE(done.errorText().isEmpty());
    const Status failed = Status::failure(u"書けません"_qs);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(bool(failed));
    EXPECT_EQ(failed.errorText(), u"書けません"_qs);
}

} // namespace
} // namespace pinwright
