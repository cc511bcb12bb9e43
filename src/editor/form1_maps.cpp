#include "base/file_exists.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "editor/form1.h"
#include "editor/model/point_record.h"
#include "editor/status_texts.h"

#include <QDir>

namespace pinwright {

void Form1::LoadMapList() {
    if (commandLine_ == QLatin1String("edit"))
        showNotice(QStringLiteral("エディタ起動"));

    const QString path = QDir(programFolder_).filePath(QString::fromLatin1(kMapTemplateFileName));
    if (!FileExists(path)) {
        ports_.dialogs.messageBox(QStringLiteral("mapdata03.txtがありません"));
        endProgram();
        return;
    }

    Combo2.Clear();
    MapEntries.clear();
    const TextReadResult read = ReadShiftJisLines(path, LineRule::CrLfOrLf);
    if (!read.ok)
        ports_.dialogs.messageBox(read.errorText);
    MapEntries = ParseMapEntries(read.lines);
    for (const QString& name : MapListNames(MapEntries))
        Combo2.AddItem(name);
    Combo2.setListIndex(0);
}

void Form1::Command3_Click() {
    const int row = MSFlexGrid1.Row();
    if (row == 0)
        return;
    const MapEntry* entry = MapEntryAt(MapEntries, Combo2.ListIndex());
    if (!entry)
        return;
    OpenMapUrl(NumericValue(MSFlexGrid1.TextMatrix(row, ColLatitude)),
               NumericValue(MSFlexGrid1.TextMatrix(row, ColLongitude)), *entry);
}

void Form1::OpenMapUrl(double lat, double lon, const MapEntry& entry) {
    const QString address = MapUrl(lat, lon, entry);
    if (ports_.shell.open(address))
        return;
    // No browser took the address: it goes to the clipboard, to be pasted
    // into one by hand.
    if (ports_.clipboard) {
        ports_.clipboard->setText(address);
        StatusText.setCaption(MapAddressCopiedText());
    }
    showNotice(MapNotOpenedNotice(address, ports_.clipboard != nullptr));
}

} // namespace pinwright
