// SPDX-License-Identifier: MIT
// The picture reader on screenshots of a table of 12 cards: a full-HD and a 4K screen.
// Run: build/bench/vision_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "tests/vision/picturegen.h"
#include "vision/cardreading.h"

namespace {

void BM_ReadCards(benchmark::State& state) {
    const sethulp::picturegen::DrawnTable table = sethulp::picturegen::DrawScreenshot(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    const sethulp::vision::PixelView view{table.picture.constBits(), table.picture.width(),
                                          table.picture.height(), table.picture.bytesPerLine()};
    std::size_t cards = 0;
    for (auto _ : state) {
        cards = sethulp::vision::ReadCards(view).size();
        benchmark::DoNotOptimize(cards);
    }
    if (cards != table.cards.size()) {
        state.SkipWithError("the reader did not find the table's cards");
    }
}
BENCHMARK(BM_ReadCards)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The pictures are drawn with text, which needs the toolkit's fonts; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
