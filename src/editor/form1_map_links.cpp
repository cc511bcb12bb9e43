#include "editor/form1.h"

namespace pinwright {

// Points from map addresses and the mapcode list: the map links controller
// acts.

void Form1::Command4_Click() {
    mapLinks_.addFromPasteBox();
}
void Form1::AddUrl(const QString& text, const QString& name) {
    mapLinks_.AddUrl(text, name);
}
void Form1::AddPastedLines(const QStringList& lines) {
    mapLinks_.AddPastedLines(lines);
}
void Form1::AddPoint(double lat, double lon, const QString& name) {
    mapLinks_.AddPoint(lat, lon, name);
}
void Form1::ik2(const QString& text, double& lat, double& lon) {
    mapLinks_.ik2(text, lat, lon);
}
void Form1::Command10_Click() {
    mapLinks_.writeMapcodeList();
}
void Form1::FetchMapcode(double lat, double lon, QString& code) {
    mapLinks_.FetchMapcode(lat, lon, code);
}

} // namespace pinwright
