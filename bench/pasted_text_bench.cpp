// SPDX-License-Identifier: GPL-3.0-or-later
// Reading points out of 100,000 pasted texts of the usual shapes: plain
// pairs, map addresses of several services, milliseconds of arc, marked
// degree–minute–second text, the "?MAP=" form and text without a point;
// the paste box's full reading also over today's map addresses.

#include "maplinks/classic_reading.h"
#include "maplinks/point_from_text.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Deals the seven shapes out in turn by i % 7, with no random part, so every run reads the same
// texts. The latitude repeats after 1000 entries and the longitude after 997; as these share no
// factor, a pair comes back only after 997,000 entries.
QStringList pastedTexts(int count) {
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double lat = 30.0 + (i % 1000) * 0.0123457;
        const double lon = 130.0 + (i % 997) * 0.0137931;
        const QString la = QString::number(lat, 'f', 6);
        const QString lo = QString::number(lon, 'f', 6);
        switch (i % 7) {
        case 0:
            texts << la + u',' + lo;
            break;
        case 1:
            texts << QStringLiteral("http://www.mapion.co.jp/m2/%1,%2,16").arg(la, lo);
            break;
        case 2:
            texts
                << QStringLiteral("http://www.mapfan.com/index.cgi?lat=%1&lon=%2&zm=9").arg(la, lo);
            break;
        case 3:
            // One degree is 3,600,000 milliseconds of arc. For i = 3 the latitude 30.0370371
            // becomes 108133334 after rounding.
            texts << QStringLiteral("lat=%1&lon=%2")
                         .arg(qRound64(lat * 3600000))
                         .arg(qRound64(lon * 3600000));
            break;
        case 4:
            // Tenths of a second run from 0.0 to 59.9, so the seconds never reach 60. For i = 4
            // the text is 34°4'0.4"N 134°46'1.6"E.
            texts << QStringLiteral("%1°%2'%3\"N %4°46'1.6\"E")
                         .arg(30 + i % 15)
                         .arg(i % 60)
                         .arg((i % 600) / 10.0, 0, 'f', 1)
                         .arg(130 + i % 15);
            break;
        case 5:
            texts << QStringLiteral("http://example.jp/map?MAP=E139.46.%1N35.40.52.4&ZM=9")
                         .arg((i % 600) / 10.0, 0, 'f', 1);
            break;
        default:
            // A text without any digit, so one entry in seven measures the cost of finding
            // nothing.
            texts << QStringLiteral(
                "ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください");
            break;
        }
    }
    return texts;
}

void BM_ReadClassicPoint(benchmark::State& state) {
    const QStringList texts = pastedTexts(100000);
    const QString goo = QStringLiteral("map.goo.ne.jp");
    for (auto _ : state) {
        int found = 0;
        for (const QString& text : texts)
            found += pinwright::ReadClassicPoint(text, goo).has_value() ? 1 : 0;
        // The sum depends on every reading, so handing it over keeps the compiler from dropping
        // the calls.
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ReadClassicPoint)->Unit(benchmark::kMillisecond);

// Starts from the older shapes and replaces every third entry, leaving two thirds as they were.
// Since 3 and 4 share no factor, the replaced entries still go through all four cases: i = 0, 3,
// 6, 9 take cases 0, 3, 2, 1.
QStringList todaysAddresses(int count) {
    QStringList texts = pastedTexts(count);
    for (int i = 0; i < count; i += 3) {
        // The same steps as in pastedTexts, but written with seven decimals instead of six.
        const QString la = QString::number(30.0 + (i % 1000) * 0.0123457, 'f', 7);
        const QString lo = QString::number(130.0 + (i % 997) * 0.0137931, 'f', 7);
        switch (i % 4) {
        case 0:
            // The pair is written twice, after the @ and again after !3d and !4d; arg fills every
            // place that has the same number.
            texts[i] = QStringLiteral("https://www.google.com/maps/place/x/@%1,%2,17z/data="
                                      "!3m1!4b1!4m6!3m5!8m2!3d%1!4d%2!16s")
                           .arg(la, lo);
            break;
        case 1:
            texts[i] = QStringLiteral("https://www.openstreetmap.org/#map=17/%1/%2").arg(la, lo);
            break;
        case 2:
            texts[i] =
                QStringLiteral("https://map.yahoo.co.jp/place?lat=%1&lon=%2&zoom=17").arg(la, lo);
            break;
        default:
            // Only the seconds of the latitude vary. This case is met at i = 3, 15, 27 and so on,
            // so they take just five values: 3, 15, 27, 39 and 51.
            texts[i] = QStringLiteral("北緯35度40分%1秒 東経139度46分1.6秒").arg(i % 60);
            break;
        }
    }
    return texts;
}

void BM_ReadPointFromText(benchmark::State& state) {
    const QStringList texts = todaysAddresses(100000);
    const QString goo = QStringLiteral("map.goo.ne.jp");
    for (auto _ : state) {
        int found = 0;
        for (const QString& text : texts)
            found += pinwright::ReadPointFromText(text, goo).found() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ReadPointFromText)->Unit(benchmark::kMillisecond);

} // namespace
