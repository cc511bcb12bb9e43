// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/map/map_window_settings.h"

#include <QSettings>
#include <QStringList>

namespace pinwright {

namespace {

const QString kShown = QStringLiteral("map/shown");
const QString kSplitter = QStringLiteral("map/splitter");
const QString kConsent = QStringLiteral("map/network");
const QString kLayer = QStringLiteral("map/layer");

QString ConsentText(MapNetworkConsent consent) {
    switch (consent) {
    case MapNetworkConsent::Allowed:
        return QStringLiteral("allowed");
    case MapNetworkConsent::Refused:
        return QStringLiteral("refused");
    case MapNetworkConsent::Unanswered:
        break;
    }
    return QString();
}

MapNetworkConsent ConsentOf(const QString& text) {
    if (text == QLatin1String("allowed"))
        return MapNetworkConsent::Allowed;
    if (text == QLatin1String("refused"))
        return MapNetworkConsent::Refused;
    return MapNetworkConsent::Unanswered;
}

} // namespace

MapWindowSettings ReadMapWindowSettings(const QString& windowIniPath) {
    MapWindowSettings read;
    const QSettings settings(windowIniPath, QSettings::IniFormat);
    const QVariant shown = settings.value(kShown);
    if (shown.isValid())
        read.shown = shown.toBool();
    for (const QString& text :
         settings.value(kSplitter).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        if (!ok || size < 0) {
            read.splitterSizes.clear();
            break;
        }
        read.splitterSizes << size;
    }
    if (read.splitterSizes.size() != 2)
        read.splitterSizes.clear();
    read.consent = ConsentOf(settings.value(kConsent).toString());
    read.layerId = settings.value(kLayer).toString();
    return read;
}

bool WriteMapWindowSettings(const QString& windowIniPath, const MapWindowSettings& written) {
    QSettings settings(windowIniPath, QSettings::IniFormat);
    settings.setValue(kShown, written.shown);
    QStringList sizes;
    for (int size : written.splitterSizes)
        sizes << QString::number(size);
    settings.setValue(kSplitter, sizes.join(u','));
    if (written.consent == MapNetworkConsent::Unanswered)
        settings.remove(kConsent);
    else
        settings.setValue(kConsent, ConsentText(written.consent));
    if (written.layerId.isEmpty())
        settings.remove(kLayer);
    else
        settings.setValue(kLayer, written.layerId);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace pinwright
