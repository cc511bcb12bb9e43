#pragma once

#include <QString>

namespace pinwright {

// The editor's program folder, where its settings, page files and shipped
// data live: the folder named by the environment variable PINWRIGHT_HOME
// when it is set and not empty, otherwise the folder of the running
// executable. Absolute, without a trailing separator.
QString ProgramFolder();

} // namespace pinwright
