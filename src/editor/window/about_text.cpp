// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/about_text.h"

#include "base/version.h"
#include "map/map_layers_file.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"

#include <QDir>
#include <QtGlobal>

namespace pinwright {

// Reads the runner and the map layers from the folder on each call, while AboutText() only formats
// the facts it is given.
AboutFacts CurrentAboutFacts(const QString& programFolder) {
    AboutFacts facts;
    facts.version = QLatin1String(kPinwrightVersion);
    facts.programFolder = programFolder;
    facts.runnerLine = RunnerBuildLine(CardRunnerOf(programFolder, kWriteProgramSetFolder));
    for (const MapLayer& layer : ReadMapLayers(programFolder).layers) {
        // Passing both values in one arg() call fills them in a single pass, so a "%2" inside a
        // layer's name stays literal text.
        QString line = QStringLiteral("%1: %2").arg(layer.name, layer.attribution);
        if (!layer.attributionUrl.isEmpty())
            line += QStringLiteral(" (%1)").arg(layer.attributionUrl);
        facts.mapCredits << line;
    }
    return facts;
}

// Depends on the passed facts alone, apart from the Qt version.
QString AboutText(const AboutFacts& facts) {
    QStringList lines;
    lines << QStringLiteral("Pinwright %1").arg(facts.version);
    lines << QStringLiteral("ライセンス: GPL-3.0-or-later (GNU 一般公衆利用許諾書 第3版以降)");
    lines << QString();
    lines << QStringLiteral("プログラムフォルダ: %1")
                 .arg(QDir::toNativeSeparators(facts.programFolder));
    lines << QStringLiteral("カードに入るもの: %1").arg(facts.runnerLine);
    lines << QString();
    lines << QStringLiteral("地図の出典:");
    // Keeps the map heading from standing over an empty list.
    if (facts.mapCredits.isEmpty())
        lines << QStringLiteral("  (地図のレイヤーがありません)");
    for (const QString& credit : facts.mapCredits)
        lines << QStringLiteral("  ") + credit;
    lines << QString();
    lines << QStringLiteral("使っているライブラリ:");
    // qVersion() reports the Qt library loaded at run time, which can differ from the one the
    // program was built with.
    lines << QStringLiteral("  Qt %1: LGPL-3.0").arg(QLatin1String(qVersion()));
    lines << QStringLiteral("  QuaZip: LGPL-2.1");
    lines << QStringLiteral("  zlib: zlib ライセンス");
    lines << QStringLiteral("  libcurl: curl ライセンス (MIT 形式)");
    // join() puts line ends only between lines, so the text has none at its end.
    return lines.join(u'\n');
}

} // namespace pinwright
