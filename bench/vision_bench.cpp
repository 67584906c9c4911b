// SPDX-License-Identifier: MIT
// The picture reader on screenshots of a table of 12 cards: a full-HD, a 4K and a phone's screen;
// and on two fixtures that take its slower paths: a table whose cards are found by their figures
// (mixed-seed4042, whose heading in the cards' red the figure groups must leave out), and a
// puzzle page of 15 cards in JPEG.
// Run: build/bench/vision_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "tests/vision/picturegen.h"
#include "tests/vision/pixelview.h"
#include "vision/cardreading.h"

namespace {

void BM_ReadCards(benchmark::State& state) {
    const sethulp::picturegen::DrawnTable table = sethulp::picturegen::DrawScreenshot(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    const sethulp::vision::PixelView view = sethulp::picturegen::PixelViewOf(table.picture);
    std::size_t cards = 0;
    for (auto _ : state) {
        cards = sethulp::vision::ReadCards(view).size();
        benchmark::DoNotOptimize(cards);
    }
    if (cards != table.cards.size()) {
        state.SkipWithError("the reader did not find the table's cards");
    }
}
// A phone held upright: 1080 x 2400.
BENCHMARK(BM_ReadCards)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({1080, 2400})
    ->Unit(benchmark::kMillisecond);

void BM_ReadFixture(benchmark::State& state, const char* name, std::size_t places) {
    const QImage picture = QImage(QStringLiteral(SETHULP_FIXTURES "/") + QLatin1String(name))
                               .convertToFormat(QImage::Format_RGB32);
    const sethulp::vision::PixelView view = sethulp::picturegen::PixelViewOf(picture);
    std::size_t cards = 0;
    for (auto _ : state) {
        cards = sethulp::vision::ReadCards(view).size();
        benchmark::DoNotOptimize(cards);
    }
    if (cards != places) {
        state.SkipWithError("the reader did not find the table's places");
    }
}
BENCHMARK_CAPTURE(BM_ReadFixture, figure_groups, "mixed-seed4042.jpg", 12)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFixture, fifteen_cards, "puzzle-page-fifteen-jpeg-seed3003.jpg", 15)
    ->Unit(benchmark::kMillisecond);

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
