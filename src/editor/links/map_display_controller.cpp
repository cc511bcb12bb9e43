// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/links/map_display_controller.h"

#include "base/file_exists.h"
#include "base/numeric_value.h"
#include "base/shift_jis.h"
#include "editor/context/shipped_files.h"
#include "editor/context/status_texts.h"
#include "editor/model/point_record.h"

#include <QDir>
#include <utility>

namespace pinwright {

MapDisplayController::MapDisplayController(EditorContext& context, WindowControls& controls,
                                           const QString& commandLine,
                                           std::function<void()> endProgram)
    : context_(context), grid_(controls.grid), mapList_(controls.mapChoice),
      statusText_(controls.StatusText), commandLine_(commandLine),
      endProgram_(std::move(endProgram)) {
    controls.showMapButton.onClick = [this] { showMap(); };
}

void MapDisplayController::LoadMapList() {
    if (commandLine_ == QLatin1String("edit"))
        context_.showNotice(QStringLiteral("エディタ起動"));

    const QString path =
        QDir(context_.programFolder()).filePath(QString::fromLatin1(kMapTemplateFileName));
    if (!FileExists(path)) {
        context_.dialogs().messageBox(MissingShippedFilesText(
            QStringLiteral("mapdata03.txtがありません"), context_.programFolder()));
        endProgram_();
        return;
    }

    mapList_.Clear();
    entries_.clear();
    const Result<QStringList> read = ReadShiftJisLines(path, LineRule::CrLfOrLf);
    if (!read)
        context_.dialogs().messageBox(read.errorText());
    entries_ = ParseMapEntries(read.valueOr({}));
    for (const QString& name : MapListNames(entries_))
        mapList_.AddItem(name);
    mapList_.setListIndex(0);
}

void MapDisplayController::showMap() {
    const int row = grid_.Row();
    if (row == 0)
        return;
    const MapEntry* entry = MapEntryAt(entries_, mapList_.ListIndex());
    if (!entry)
        return;
    OpenMapUrl(NumericValue(grid_.TextMatrix(row, ColLatitude)),
               NumericValue(grid_.TextMatrix(row, ColLongitude)), *entry);
}

void MapDisplayController::OpenMapUrl(double lat, double lon, const MapEntry& entry) {
    QString datumError;
    const QString address = MapUrl(lat, lon, entry, &datumError);
    if (!datumError.isEmpty())
        context_.dialogs().messageBox(datumError);
    EditorPorts& ports = context_.ports();
    if (ports.shell.open(address))
        return;
    // No browser took the address: it goes to the clipboard, to be pasted
    // into one by hand.
    if (ports.clipboard) {
        ports.clipboard->setText(address);
        statusText_.setCaption(MapAddressCopiedText());
    }
    context_.showNotice(MapNotOpenedNotice(address, ports.clipboard != nullptr));
}

} // namespace pinwright
