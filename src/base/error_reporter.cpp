/*
 * Passes error texts to one replaceable reporter shared by the whole program, which writes to
 * standard error until another is set.
 */
#include "base/error_reporter.h"

#include <cstdio>
#include <utility>

namespace pinwright {
namespace {

void WriteToStandardError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

ErrorReporter& Installed() {
    static ErrorReporter reporter = WriteToStandardError;
    return reporter;
}

} // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    // An empty reporter brings back the default, so ReportError has something to call.
    if (!reporter)
        reporter = WriteToStandardError;
    return std::exchange(Installed(), std::move(reporter));
}

void ReportError(const QString& text) {
    Installed()(text);
}

} // namespace pinwright
