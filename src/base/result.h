// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace pinwright {

// The outcome of an operation that can fail: a value, or a Japanese error text
// for the user. Callers test it (`if (!result)`), then read `value()` or
// `errorText()`; an error never carries a value.
template <class T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(QString errorText) {
        Result result;
        result.errorText_ = std::move(errorText);
        return result;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    // The value, or the fallback for an error (whose text is then dropped).
    T valueOr(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
    T valueOr(T fallback) && { return ok() ? std::move(*value_) : std::move(fallback); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const QString& errorText() const { return errorText_; }

private:
    Result() = default;
    std::optional<T> value_;
    QString errorText_;
};

// The outcome of an operation that yields nothing but success or an error text.
class Status {
public:
    Status() = default;
    static Status failure(QString errorText) {
        Status status;
        status.failed_ = true;
        status.errorText_ = std::move(errorText);
        return status;
    }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& errorText() const { return errorText_; }

private:
    bool failed_ = false;
    QString errorText_;
};

} // namespace pinwright
