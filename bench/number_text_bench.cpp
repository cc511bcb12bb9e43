// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "base/shift_jis.h"
#include "base/shift_jis_units.h"
#include "coords/dms_text.h"

#include <benchmark/benchmark.h>

namespace {

// Coordinates as the formats write them: six decimals.
void BM_FormatFixedSixDecimals(benchmark::State& state) {
    double value = 35.6812365;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pinwright::FormatFixed(value, 6));
        value += 1e-7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFixedSixDecimals);

// The same appended to a line that is being built.
void BM_AppendFixedSixDecimals(benchmark::State& state) {
    double value = 35.6812365;
    QString line;
    line.reserve(64);
    for (auto _ : state) {
        line.clear();
        pinwright::AppendFixed(line, value, 6);
        benchmark::DoNotOptimize(line.data());
        value += 1e-7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendFixedSixDecimals);

// The degree-minute-second text of the .poi files.
void BM_DegToDmsText(benchmark::State& state) {
    const QString separator = QStringLiteral("/");
    double value = 35.6812365;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pinwright::DegToDmsText(value, separator));
        value += 1e-7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DegToDmsText);

// A piece of a point list as the writer encodes it: Japanese names and
// ASCII numbers, 32 Ki units.
void BM_EncodeShiftJisPiece(benchmark::State& state) {
    QString text;
    for (int i = 0; text.size() < 32 * 1024; ++i)
        text += QStringLiteral("地点%1,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(pinwright::EncodeShiftJis(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_EncodeShiftJisPiece);

// The same piece read back: the Shift-JIS bytes decoded by the table of
// characters, and by the converter alone for comparison.
QByteArray ShiftJisPiece() {
    QString text;
    for (int i = 0; text.size() < 32 * 1024; ++i)
        text += QStringLiteral("地点%1,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n").arg(i);
    return pinwright::EncodeShiftJis(text).bytes;
}

void BM_DecodeShiftJisPiece(benchmark::State& state) {
    const QByteArray bytes = ShiftJisPiece();
    for (auto _ : state)
        benchmark::DoNotOptimize(pinwright::DecodeShiftJis(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeShiftJisPiece);

void BM_DecodeShiftJisPieceByConverter(benchmark::State& state) {
    const QByteArray bytes = ShiftJisPiece();
    for (auto _ : state)
        benchmark::DoNotOptimize(pinwright::DecodeShiftJisByConverter(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeShiftJisPieceByConverter);

// Encoding by the converter alone, beside BM_EncodeShiftJisPiece.
void BM_EncodeShiftJisPieceByConverter(benchmark::State& state) {
    const QString text = pinwright::DecodeShiftJis(ShiftJisPiece());
    for (auto _ : state)
        benchmark::DoNotOptimize(pinwright::EncodeShiftJisByConverter(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_EncodeShiftJisPieceByConverter);

} // namespace
