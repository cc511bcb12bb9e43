// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/dialog_folders.h"

#include "base/ports/standard_folders.h"
#include "editor/context/window_place.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pinwright {

namespace {

// Each kind has a key of its own, so a folder kept for exports does not move the point file
// dialog. The keys are stored in the settings file; renaming one loses the folder kept under it.
QString KeyOf(DialogFileKind kind) {
    switch (kind) {
    case DialogFileKind::PointFile:
        return QStringLiteral("folders/pointFiles");
    case DialogFileKind::Export:
        return QStringLiteral("folders/exports");
    case DialogFileKind::RegisteredInfo:
        return QStringLiteral("folders/registeredInfo");
    case DialogFileKind::FavList:
        return QStringLiteral("folders/favList");
    }
    return QString();
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// canonicalPath resolves links and dot segments, so two spellings of one folder compare equal. It
// is empty for a path that does not exist, hence the IsFolder check the caller makes first.
bool SameFolder(const QString& a, const QString& b) {
    return QDir(QDir::fromNativeSeparators(a)).canonicalPath() ==
           QDir(QDir::fromNativeSeparators(b)).canonicalPath();
}

} // namespace

QString DialogStartFolder(const QString& programFolder, const QString& settingsFolder,
                          DialogFileKind kind, const StandardFolders* standard) {
    if (IsFolder(settingsFolder) && !SameFolder(settingsFolder, programFolder))
        return settingsFolder;
    const QSettings settings(WindowPlacePath(programFolder), QSettings::IniFormat);
    const QString last = settings.value(KeyOf(kind)).toString();
    // A folder deleted since, or none stored yet, falls through to the Documents folder.
    if (IsFolder(last))
        return QDir::toNativeSeparators(last);
    if (standard)
        return standard->documents();
    return SystemStandardFolders().documents();
}

void RememberDialogFolder(const QString& programFolder, DialogFileKind kind,
                          const QString& chosenFile) {
    // An empty choice must not replace the folder already remembered.
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(QDir::fromNativeSeparators(chosenFile)).absolutePath();
    QSettings settings(WindowPlacePath(programFolder), QSettings::IniFormat);
    settings.setValue(KeyOf(kind), folder);
}

// Asterisks are dropped, while the other forbidden characters and control codes become
// underscores: "*A/B" with ".poi" turns into "A/B" and then "A_B.poi". A name of asterisks alone
// ends as "page".
QString PageFileName(const QString& pageName, const QString& extension) {
    QString name = pageName.trimmed();
    name.remove(u'*');
    for (QChar& c : name)
        if (QStringLiteral("\\/:?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'_';
    if (name.isEmpty())
        name = QStringLiteral("page");
    return name + extension;
}

} // namespace pinwright
