// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/window_place.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace pinwright {

namespace {

const QString kX = QStringLiteral("window/x");
const QString kY = QStringLiteral("window/y");
const QString kWidth = QStringLiteral("window/width");
const QString kHeight = QStringLiteral("window/height");
const QString kMaximized = QStringLiteral("window/maximized");
const QString kColumns = QStringLiteral("grid/columns");

// The strip at the window's top that must lie on a screen: the title bar.
constexpr int kTitleStrip = 24;
// How much of that strip must show to be grasped by the mouse (pixels).
constexpr int kGraspWidth = 64;
constexpr int kGraspHeight = 8;

// Column widths in twips a restored grid takes.
constexpr int kNarrowestColumn = 150;
constexpr int kWidestColumn = 15000;

std::optional<int> IntOf(const QSettings& settings, const QString& key) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString WindowPlacePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("window.ini"));
}

std::optional<WindowPlace> ReadWindowPlace(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    const auto x = IntOf(settings, kX);
    const auto y = IntOf(settings, kY);
    const auto width = IntOf(settings, kWidth);
    const auto height = IntOf(settings, kHeight);
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    WindowPlace place;
    place.geometry = QRect(*x, *y, *width, *height);
    place.maximized = settings.value(kMaximized).toBool();
    for (const QString& text :
         settings.value(kColumns).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int width = text.trimmed().toInt(&ok);
        if (!ok) {
            place.columnWidths.clear();
            break;
        }
        place.columnWidths << width;
    }
    return place;
}

bool WriteWindowPlace(const QString& path, const WindowPlace& place) {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kX, place.geometry.x());
    settings.setValue(kY, place.geometry.y());
    settings.setValue(kWidth, place.geometry.width());
    settings.setValue(kHeight, place.geometry.height());
    settings.setValue(kMaximized, place.maximized);
    QStringList widths;
    for (int width : place.columnWidths)
        widths << QString::number(width);
    settings.setValue(kColumns, widths.join(u','));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

RestoredPlace PlaceToRestore(const QRect& saved, const QList<QRect>& screens,
                             const QSize& minimum) {
    const QRect titleStrip(saved.x(), saved.y(), saved.width(), kTitleStrip);
    const QRect* home = nullptr;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(titleStrip);
        if (shown.width() >= kGraspWidth && shown.height() >= kGraspHeight) {
            home = &screen;
            break;
        }
    }
    QSize largest;
    for (const QRect& screen : screens)
        largest = largest.expandedTo(screen.size());
    const QSize bound = home ? home->size() : largest;

    RestoredPlace restored;
    restored.size = saved.size();
    if (bound.isValid())
        restored.size = restored.size.boundedTo(bound);
    restored.size = restored.size.expandedTo(minimum);
    if (home)
        restored.position = saved.topLeft();
    return restored;
}

QSize FirstStartSize(const QSize& layout, int mapRoom, const QSize& screen, int margin) {
    QSize size = layout;
    size.rwidth() += std::max(0, mapRoom);
    if (screen.isValid()) {
        size.setWidth(std::min(size.width(), std::max(layout.width(), screen.width() - margin)));
        size.setHeight(
            std::min(size.height(), std::max(layout.height(), screen.height() - margin)));
    }
    return size;
}

QList<int> ColumnWidthsToRestore(const QList<int>& current, const QList<int>& saved) {
    if (saved.size() != current.size())
        return current;
    QList<int> widths = current;
    for (qsizetype col = 0; col < widths.size(); ++col)
        if (current[col] > 0 && saved[col] > 0)
            widths[col] = std::clamp(saved[col], kNarrowestColumn, kWidestColumn);
    return widths;
}

} // namespace pinwright
