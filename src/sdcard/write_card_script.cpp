// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/write_card_script.h"

#include "sdcard/card_names.h"

namespace pinwright {

QString PageNameFromCaption(const QString& tabCaption) {
    QString name = tabCaption;
    return name.remove(u'*');
}

QStringList WriteCardScriptLines(const QString& tabCaption) {
    const QString page = PageNameFromCaption(tabCaption);
    // "｡" is the half-width full stop U+FF61, one byte A1 in code page 932.
    return {
        QStringLiteral(":NOTICE"),
        QString(),
        page + QStringLiteral("をSDカードからナビにコピーします｡中止するときはこのまま電源を切る｡"),
        QStringLiteral(":COPY"),
        kDeviceCardDataPath,
        kDeviceRegisteredInfoPath,
        QStringLiteral(":NOTICE"),
        QString(),
        page + QStringLiteral("をSDカードからナビにコピーしました｡"),
    };
}

} // namespace pinwright
