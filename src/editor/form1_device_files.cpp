#include "editor/form1.h"

namespace pinwright {

namespace {

const QString kFileSource = QStringLiteral("f");
const QString kNewMode = QStringLiteral("new");
const QString kAddMode = QStringLiteral("add");

} // namespace

void Form1::wireDeviceFileEvents() {
    const std::pair<const char*, void (Form1::*)()> menuHandlers[] = {
        {"menunewread", &Form1::menunewread_Click},
        {"menuaddread", &Form1::menuaddread_Click},
        {"menunewread_sd", &Form1::menunewread_sd_Click},
        {"menuaddread_sd", &Form1::menuaddread_sd_Click},
        {"menuwritedn056", &Form1::menuwritedn056_Click},
        {"menuwrite350", &Form1::menuwrite350_Click},
        {"menuexport", &Form1::menuexport_Click},
    };
    for (const auto& [name, handler] : menuHandlers)
        if (MenuItem* item = menufile.item(QString::fromLatin1(name)))
            item->onClick = [this, click = handler] { (this->*click)(); };
    for (int index = 0; index < static_cast<int>(Command6.size()); ++index)
        Command6[static_cast<std::size_t>(index)].onClick = [this, index] {
            Command6_Click(index);
        };
    Command11.onClick = [this] { Command11_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
}

// The file menu, the SD buttons and the file pop-up: the device files
// controller acts.

void Form1::menunewread_Click() {
    ImportFile(kFileSource, kNewMode);
}
void Form1::menuaddread_Click() {
    ImportFile(kFileSource, kAddMode);
}
void Form1::menunewread_sd_Click() {
    ImportFile(QString(), kNewMode);
}
void Form1::menuaddread_sd_Click() {
    ImportFile(QString(), kAddMode);
}
void Form1::menuwritedn056_Click() {
    WriteRegisteredInfo();
}
void Form1::Command6_Click(int index) {
    deviceFiles_.readCardPoints(index);
}
void Form1::Command14_Click() {
    deviceFiles_.showFileMenu();
}
void Form1::ImportFile(const QString& source, const QString& mode) {
    deviceFiles_.ImportFile(source, mode);
}
void Form1::ImportFileAt(const QString& path, const QString& mode) {
    deviceFiles_.ImportFileAt(path, mode);
}
bool Form1::confirmPageOverwrite() {
    return deviceFiles_.confirmPageOverwrite();
}
void Form1::ImportRegisteredInfo(const QString& path, const QString& mode) {
    deviceFiles_.ImportRegisteredInfo(path, mode);
}
bool Form1::ReadRegisteredInfo(const QString& path) {
    return deviceFiles_.ReadRegisteredInfo(path);
}
bool Form1::chooseExportFile(const FileDialogOptions& options, const QString& noNameNotice,
                             const QString& overwriteSuffix) {
    return deviceFiles_.chooseExportFile(options, noNameNotice, overwriteSuffix);
}
QByteArray Form1::BuildRegisteredInfo() const {
    return deviceFiles_.BuildRegisteredInfo();
}
void Form1::WriteRegisteredInfo() {
    deviceFiles_.WriteRegisteredInfo();
}
void Form1::menuwrite350_Click() {
    deviceFiles_.writeFavList();
}
void Form1::Command11_Click() {
    deviceFiles_.writePoiFile();
}

} // namespace pinwright
