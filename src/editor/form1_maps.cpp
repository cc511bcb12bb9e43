#include "editor/form1.h"

namespace pinwright {

// "地図表示": the map display controller acts.

void Form1::LoadMapList() {
    mapDisplay_.LoadMapList();
}
void Form1::Command3_Click() {
    mapDisplay_.showMap();
}
void Form1::OpenMapUrl(double lat, double lon, const MapEntry& entry) {
    mapDisplay_.OpenMapUrl(lat, lon, entry);
}

} // namespace pinwright
