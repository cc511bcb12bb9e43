#pragma once

#include <QString>
#include <functional>

namespace pinwright {

using ErrorReporter = std::function<void(const QString& text)>;

// Installs the program-wide receiver of errors that logic code reports
// without a window of its own (the editor shows them in a message box with
// an OK button). An empty function restores the default, which writes the
// text to standard error. Returns the receiver that was installed before.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Hands the text to the installed receiver.
void ReportError(const QString& text);

} // namespace pinwright
