// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_drive_rule.h"

#include <QDir>

namespace pinwright {

namespace {

const QString kDriveFolderName = QStringLiteral("DRIVE");

// Qt's paths use "/" on every system; a native "\\" of a path typed on
// Windows counts as one too. Paths built here always take "/".
bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QDir::separator();
}

// The root with exactly one separator at its end ("/" stays "/").
QString rootWithSeparator(const QString& root) {
    QString result = root;
    while (result.size() > 1 && isSeparator(result.back()) &&
           isSeparator(result.at(result.size() - 2)))
        result.chop(1);
    if (result.isEmpty() || !isSeparator(result.back()))
        result += QLatin1Char('/');
    return result;
}

// The path as it lies on the volume, without the root: "DRIVE/x.poi".
QString pathBelowRoot(const QString& path, const QString& root) {
    const QString prefix = rootWithSeparator(root);
    if (path.startsWith(prefix))
        return path.mid(prefix.size());
    // A path given without the root's separator (the root itself).
    return {};
}

// The file name with its separator: "/x.poi".
QString lastComponentWithSeparator(const QString& path) {
    qsizetype last = -1;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i))) {
            last = i;
            break;
        }
    }
    return last < 0 ? QLatin1Char('/') + path : path.mid(last);
}

} // namespace

PoiDriveCheck CheckPoiDrive(const QString& path, const QString& driveRoot) {
    const QString root = rootWithSeparator(driveRoot);
    PoiDriveCheck check;
    check.inDriveFolder =
        pathBelowRoot(path, driveRoot).left(kDriveFolderName.size()).toUpper() == kDriveFolderName;
    check.driveFolder = root + kDriveFolderName;
    check.redirectedPath = check.driveFolder + lastComponentWithSeparator(path);
    return check;
}

} // namespace pinwright
