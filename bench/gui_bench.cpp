// SPDX-License-Identifier: MIT
// The click handlers and the building of the windows, on the real widgets of Qt's offscreen
// platform. Run: build/bench/gui_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <array>
#include <chrono>
#include <memory>

#include "forms/appearance.h"
#include "forms/programwindows.h"
#include "forms/screencapture.h"
#include "forms/tablepicture.h"
#include "forms/textgrid.h"
#include "tests/vision/picturegen.h"

namespace sethulp {
namespace {

// The windows for the handler benchmarks, built once and shown as at start-up; main() ends
// them while the application object still exists.
std::unique_ptr<ProgramWindows> sharedWindows;

ProgramWindows& Windows() {
    if (!sharedWindows) {
        sharedWindows = std::make_unique<ProgramWindows>();
        sharedWindows->form1.show();
        QApplication::processEvents();
    }
    return *sharedWindows;
}

void DealWithClock(TForm1& form, std::uint32_t clock) {
    form.SetDealClock([clock] { return clock; });
    form.Button145Click();
}

void BM_ControleOnDealtTable(benchmark::State& state) {
    TForm1& form = Windows().form1;
    DealWithClock(form, 4321);
    for (auto _ : state) {
        form.Button0Click();
    }
}
BENCHMARK(BM_ControleOnDealtTable);

void BM_MetDezeKnop(benchmark::State& state) {
    TForm1& form = Windows().form1;
    std::uint32_t clock = 0;
    form.SetDealClock([&clock] { return ++clock; });
    for (auto _ : state) {
        form.Button145Click();
    }
}
BENCHMARK(BM_MetDezeKnop);

// A deal, then the check and the repaint of both tables that a user waits for.
void BM_DealCheckAndRepaint(benchmark::State& state) {
    TForm1& form = Windows().form1;
    std::uint32_t clock = 0;
    form.SetDealClock([&clock] { return ++clock; });
    for (auto _ : state) {
        form.Button145Click();
        form.Button0Click();
        form.repaint();
    }
}
BENCHMARK(BM_DealCheckAndRepaint);

// Two values of one group in turn, so that every click changes a cell and two marks.
void BM_ValueButtonClick(benchmark::State& state) {
    TForm1& form = Windows().form1;
    int number = 52;
    for (auto _ : state) {
        form.ValueButtonClick(number);
        number = number == 52 ? 54 : 52;
    }
}
BENCHMARK(BM_ValueButtonClick);

// RESET of a dealt and checked table with a mark in every group.
void BM_Reset(benchmark::State& state) {
    TForm1& form = Windows().form1;
    for (auto _ : state) {
        state.PauseTiming();
        DealWithClock(form, 99);
        form.Button0Click();
        for (int first = 1; first <= 144; first += 3) {
            form.ValueButtonClick(first);
        }
        state.ResumeTiming();
        form.Button146Click();
    }
}
BENCHMARK(BM_Reset);

// Ctrl+V with a lossless 1920 x 1080 screenshot of 12 cards on the clipboard, read by the
// program's own reader module, to the filled and repainted window, the pasted table numbered
// in the picture box. Two screenshots take turns,
// so that every paste changes the table. The paste handler is called as the key's shortcut
// calls it.
void BM_PasteScreenshot(benchmark::State& state) {
    TForm1& form = Windows().form1;
    form.SetCardReader(ModuleCardReader({SETHULP_READER_FOLDER}));
    const std::array<QByteArray, 2> screenshots = {
        picturegen::DrawScreenshot(1920, 1080, 1).encoded,
        picturegen::DrawScreenshot(1920, 1080, 2).encoded};
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), screenshots[turn++ % screenshots.size()]);
        QApplication::clipboard()->setMimeData(data);
        state.ResumeTiming();
        form.PastePicture();
        form.repaint();
    }
    // Measured only as it should run: twelve cards found and entered.
    const QString message = form.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    if (message != QStringLiteral("Alle 12 kaarten gelezen") &&
        !message.contains(QStringLiteral(" van de 12 kaarten helemaal gelezen"))) {
        state.SkipWithError(qPrintable(QStringLiteral("the screenshot was read as: ") + message));
    }
}
BENCHMARK(BM_PasteScreenshot)->Unit(benchmark::kMillisecond);

// The picture box's share of a paste: the table's region of a 1920 x 1080 screenshot scaled
// into the box and drawn with its twelve badges.
void BM_DrawPastedTable(benchmark::State& state) {
    const picturegen::DrawnTable table = picturegen::DrawScreenshot(1920, 1080, 1);
    std::vector<TablePlace> places;
    for (const picturegen::DrawnCard& card : table.cards) {
        places.push_back({card.where});
    }
    for (auto _ : state) {
        const TablePicture picture(table.picture, places, QSize(475, 290), 1.0, Qt::lightGray);
        benchmark::DoNotOptimize(picture.Draw({}));
    }
}
BENCHMARK(BM_DrawPastedTable)->Unit(benchmark::kMillisecond);

// After a paste of a 1920 x 1080 screenshot and "Controle": a set chosen in the result table,
// to the picture box repainted with its three cards outlined. Two sets take turns.
void BM_ChooseSetToOutline(benchmark::State& state) {
    TForm1& form = Windows().form1;
    form.SetCardReader(ModuleCardReader({SETHULP_READER_FOLDER}));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), picturegen::DrawScreenshot(1920, 1080, 1).encoded);
    QApplication::clipboard()->setMimeData(data);
    form.PastePicture();
    form.Button0Click();
    auto& results = *form.findChild<TextGrid*>(QStringLiteral("StringGrid3"));
    auto& picture = *form.findChild<QLabel*>(QStringLiteral("Image1"));
    int column = 0;
    for (auto _ : state) {
        results.setCurrentCell(1, column);
        form.StringGrid3Click();
        picture.repaint();
        column = 1 - column;
    }
    // Measured only as it should run: a set outlined on the pasted table.
    if (!picture.accessibleName().endsWith(QStringLiteral(" omlijnd"))) {
        state.SkipWithError(
            qPrintable(QStringLiteral("no set outlined: ") + picture.accessibleName()));
    }
}
BENCHMARK(BM_ChooseSetToOutline)->Unit(benchmark::kMillisecond);

// "Kaarten van het scherm lezen" with screens of `state.range(0)` x `state.range(1)`, as many as
// `state.range(2)`, each with a drawn table of 12 cards: from the command, through the program's
// windows hidden and shown again, to the filled and repainted window, with the screens handed
// over as the toolkit's capture hands them (its own cost: BM_ToolkitScreenGrab). The reader's
// share is counted apart, as reading_ms.
void BM_ReadScreens(benchmark::State& state) {
    TForm1& form = Windows().form1;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::vector<std::vector<QImage>> turns(2);
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        for (int screen = 0; screen < state.range(2); ++screen) {
            turns[seed - 1].push_back(
                picturegen::DrawScreenshot(width, height, seed * 10 + screen).picture);
        }
    }
    std::size_t turn = 0;
    form.SetScreenCapturer([&turns, &turn](const CaptureDone& done) {
        done({turns[turn++ % turns.size()], {}});
    });
    const CardReader module = ModuleCardReader({SETHULP_READER_FOLDER});
    double reading = 0;
    form.SetCardReader([&module, &reading](const vision::PixelView& view) {
        const auto start = std::chrono::steady_clock::now();
        CardReading read = module(view);
        reading +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        return read;
    });
    auto* message = form.findChild<QLabel*>(QStringLiteral("Label4"));
    for (auto _ : state) {
        state.PauseTiming();
        message->clear();
        state.ResumeTiming();
        form.ReadScreens();
        while (message->text().isEmpty()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        form.repaint();
    }
    state.counters["reading_ms"] = benchmark::Counter(reading, benchmark::Counter::kAvgIterations);
    // Measured only as it should run: the largest table found and entered.
    const QString said = message->text();
    if (!said.contains(QStringLiteral("alle 12 kaarten gelezen"), Qt::CaseInsensitive) &&
        !said.contains(QStringLiteral(" van de 12 kaarten helemaal gelezen"))) {
        state.SkipWithError(qPrintable(QStringLiteral("the screens were read as: ") + said));
    }
}
BENCHMARK(BM_ReadScreens)
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The toolkit's capture of every screen there is, to pictures in memory; on X11 run it on a
// virtual display of the size to measure (QT_QPA_PLATFORM=xcb).
void BM_ToolkitScreenGrab(benchmark::State& state) {
    const ScreenCapturer capture = ToolkitScreenCapturer();
    qint64 pixels = 0;
    for (auto _ : state) {
        capture([&pixels](CapturedScreens captured) {
            pixels = 0;
            for (const QImage& screen : captured.screens) {
                pixels += qint64{screen.width()} * screen.height();
            }
            benchmark::DoNotOptimize(captured.screens.data());
        });
    }
    state.counters["megapixels"] = static_cast<double>(pixels) / 1e6;
}
BENCHMARK(BM_ToolkitScreenGrab)->Unit(benchmark::kMillisecond);

void BM_BuildThreeWindows(benchmark::State& state) {
    for (auto _ : state) {
        auto windows = std::make_unique<ProgramWindows>();
        benchmark::DoNotOptimize(windows.get());
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildThreeWindows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sethulp

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    sethulp::ApplyAppearance(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sethulp::sharedWindows.reset();
    return 0;
}
