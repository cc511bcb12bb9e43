#include "editor/form1.h"

namespace pinwright {

// The program's command line: the device files controller opens its files
// and addresses.

void Form1::OpenCommandLine(const QStringList& arguments) {
    deviceFiles_.OpenCommandLine(arguments);
}
void Form1::AddGeoUri(const QString& uri) {
    deviceFiles_.AddGeoUri(uri);
}
void Form1::OpenFilesFromCommandLine(const QStringList& paths) {
    deviceFiles_.OpenFilesFromCommandLine(paths);
}

} // namespace pinwright
