#include "base/file_exists.h"
#include "base/number_format.h"
#include "editor/form1.h"
#include "maplinks/geo_uri.h"

#include <QFileInfo>
#include <QUrl>

namespace pinwright {

namespace {

// The word that starts the editor for editing; start-up reads it.
const QString kEditWord = QStringLiteral("edit");

} // namespace

void Form1::OpenCommandLine(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        if (argument == kEditWord)
            continue;
        if (IsGeoUri(argument))
            AddGeoUri(argument);
        else if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            files << QUrl(argument).toLocalFile(); // as a desktop's file manager hands it over
        else
            files << argument;
    }
    if (!files.isEmpty())
        OpenFilesFromCommandLine(files);
}

void Form1::AddGeoUri(const QString& uri) {
    const Result<GeoPoint> point = ReadGeoUri(uri);
    if (!point) {
        showNotice(point.errorText());
        return;
    }
    // Named as "追加" names a pasted point: by its row number.
    AddPoint(point->lat, point->lon, FormatZeroPadded(MSFlexGrid1.Rows(), 3));
}

void Form1::OpenFilesFromCommandLine(const QStringList& paths) {
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!FileExists(absolute)) {
            showNotice(QStringLiteral("ファイル %1 が見つかりません。").arg(path));
            continue;
        }
        const QString name = QFileInfo(absolute).fileName();
        int chosen = -1;
        ports_.dialogs.showFileMenu(
            {QStringLiteral("新規読込 %1").arg(name), QStringLiteral("追加読込 %1").arg(name)},
            besideWindow(500, 500), [&chosen](int index) { chosen = index; });
        if (chosen == 0)
            ImportFileAt(absolute, QStringLiteral("new"));
        else if (chosen == 1)
            ImportFileAt(absolute, QStringLiteral("add"));
    }
}

} // namespace pinwright
