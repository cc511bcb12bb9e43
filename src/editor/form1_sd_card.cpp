#include "editor/form1.h"

namespace pinwright {

// The SD card buttons: the SD card controller acts.

void Form1::wireSdCardEvents() {
    Command8.onClick = [this] { Command8_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    if (MenuItem* item = menufile.item(QStringLiteral("menu_readprogram_sd")))
        item->onClick = [this] { menu_readprogram_sd_Click(); };
}

void Form1::Command8_Click() {
    sdCard_.designateDrive();
}
void Form1::Command7_Click() {
    sdCard_.writeCard();
}
void Form1::Command5_Click() {
    menu_readprogram_sd_Click();
}
void Form1::menu_readprogram_sd_Click() {
    sdCard_.readCard();
}

} // namespace pinwright
