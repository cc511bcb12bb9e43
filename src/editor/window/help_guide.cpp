// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/help_guide.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace pinwright {

namespace {

// Which part of the guide explains which control. The ids are the explicit
// heading ids of docs/guide/index.md.
const std::pair<const char*, const char*> kAnchors[] = {
    {"grid", "pages-grid"},
    {"cellEditor", "pages-grid"},
    {"tabs", "pages"},
    {"pasteBox", "adding-paste"},
    {"addPointButton", "adding-paste"},
    {"blankRowButton", "adding-paste"},
    {"symbolChoice", "adding-paste"},
    {"mapView", "map"},
    {"mapViewport", "map"},
    {"mapChoice", "map"},
    {"showMapButton", "map"},
    {"fileMenuButton", "files"},
    {"poiExportButton", "files"},
    {"mapcodeButton", "files"},
    {"driveButton", "cards"},
    {"driveLabel", "cards"},
    {"runnerLabel", "cards"},
    {"cardImportButtons", "cards-read"},
    {"readCardButton", "cards-read"},
    {"writeCardButton", "cards-write"},
    {"StatusText", "messages"},
};

// Doubles as the "no entry" result that GuideAnchorForFocus() tests for. A table entry with this
// same anchor would be passed over there as if the control were unknown.
const QString kStartAnchor = QStringLiteral("start");

} // namespace

// The order is the order of preference. cleanPath() resolves ".." in the text without touching the
// disk: from /opt/app/bin the first candidate lies in /opt/app/share/doc/pinwright/guide.
QStringList GuideIndexCandidates(const QString& executableFolder) {
    const QDir folder(executableFolder);
    return {
        QDir::cleanPath(
            folder.filePath(QStringLiteral("../share/doc/pinwright/guide/") + kGuideIndexFileName)),
        QDir::cleanPath(folder.filePath(QStringLiteral("../guide/") + kGuideIndexFileName)),
        QDir::cleanPath(folder.filePath(QStringLiteral("guide/") + kGuideIndexFileName)),
    };
}

QString FindGuideIndex(const QString& executableFolder) {
    // The first candidate that exists as a file wins; a folder of that name does not count. When
    // none does, the result is an empty string.
    for (const QString& candidate : GuideIndexCandidates(executableFolder))
        if (QFileInfo(candidate).isFile())
            return QFileInfo(candidate).absoluteFilePath();
    return QString();
}

QString GuideAnchorFor(const QString& objectName) {
    // Names must match exactly, including case.
    for (const auto& [name, anchor] : kAnchors)
        if (objectName == QLatin1String(name))
            return QString::fromLatin1(anchor);
    return kStartAnchor;
}

QString GuideAnchorForFocus(const QStringList& focusChain) {
    // The first name with an entry decides, so the order of the chain matters: an unlisted name
    // followed by "cellEditor" and "tabs" gives "pages-grid", not "pages".
    for (const QString& name : focusChain) {
        const QString anchor = GuideAnchorFor(name);
        if (anchor != kStartAnchor)
            return anchor;
    }
    return kStartAnchor;
}

QStringList GuideAnchors() {
    QStringList anchors{kStartAnchor};
    for (const auto& entry : kAnchors) {
        const QString anchor = QString::fromLatin1(entry.second);
        // Several controls share an anchor, so repeats are dropped; the start anchor comes first
        // and the rest follow in table order.
        if (!anchors.contains(anchor))
            anchors << anchor;
    }
    return anchors;
}

QString GuideAddress(const QString& indexPath, const QString& anchor) {
    // Building the URL from the path and setting the fragment separately keeps a "#" in a folder
    // name from being taken for the start of the anchor.
    QUrl address = QUrl::fromLocalFile(indexPath);
    if (!anchor.isEmpty())
        address.setFragment(anchor);
    // Percent-encodes blanks and non-ASCII characters, so a folder "My Guide" appears as
    // "My%20Guide".
    return address.toString(QUrl::FullyEncoded);
}

// Lists the candidates in the order given, one per line, with the platform's own separators.
QString GuideMissingText(const QStringList& candidates) {
    QStringList shown;
    for (const QString& candidate : candidates)
        shown << QDir::toNativeSeparators(candidate);
    return QStringLiteral("使い方のページが見つかりません。次の場所を探しました:\n%1\n"
                          "プログラムをインストールし直してください。")
        .arg(shown.join(u'\n'));
}

QString GuideNotOpenedText(const QString& indexPath) {
    return QStringLiteral("ブラウザを開けませんでした。使い方のページはここにあります:\n%1")
        .arg(QDir::toNativeSeparators(indexPath));
}

} // namespace pinwright
