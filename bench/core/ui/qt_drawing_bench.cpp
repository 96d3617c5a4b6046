// Drawing side by side with Qt's raster painter: the XOR pen's circles against the painter's
// own XOR circles, and width-1 lines against the painter's. The board put on screen is
// board_view_bench.cpp's.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>

#include "core/surface.h"
#include "state/board.h"
#include "support/baseline.h"
#include "support/pictures.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 4;

// The circles without and with their inside filled.
void fill_styles(benchmark::internal::Benchmark* b) {
    b->ArgName("fill_style")->Arg(int(FillStyle::Transparent))->Arg(int(FillStyle::Solid));
}

// A rubber-band circle drawn and erased with the XOR pen; arg = fill style.
void BM_xor_circle_r300_twice(benchmark::State& state) {
    Surface s = bench::boxed_board();
    s.set_draw_mode(DrawMode::XorPen);
    s.set_fill_style(FillStyle(state.range(0)));
    bench::Stopwatch watch;
    for (auto _ : state) {
        s.draw_circle(962, 350, 300, colors::white);
        s.draw_circle(962, 350, 300, colors::white);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_xor_circle_r300_twice)->Apply(fill_styles);

// The same circles by Qt's raster painter on a screen-format image, XOR composition, no
// anti-aliasing; arg 1 fills the inside as well.
void BM_qpainter_xor_circle_r300_twice(benchmark::State& state) {
    QImage image(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(state.range(0) == int(FillStyle::Solid) ? QBrush(Qt::white) : QBrush());
    bench::Stopwatch watch;
    for (auto _ : state) {
        painter.drawEllipse(QPointF(962, 350), 300, 300);
        painter.drawEllipse(QPointF(962, 350), 300, 300);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_qpainter_xor_circle_r300_twice)->Apply(fill_styles);

// Width-1 lines in the copy pen on the board, each against the same line drawn by Qt's raster
// painter on a screen-format image of the board's size in the same run (x_qpainter): a long
// shallow one across the board, a long steep one, and a short one as a free-hand drag draws
// at every event.
struct LineCase {
    int x1, y1, x2, y2;
};

void BM_line_w1(benchmark::State& state, LineCase c) {
    Surface s = bench::on_screen(bench::boxed_board());
    bench::Stopwatch watch;
    for (auto _ : state) {
        s.draw_line(c.x1, c.y1, c.x2, c.y2, colors::yellow);
        benchmark::DoNotOptimize(s.take_damage());
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
    QImage image(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(255, 255, 0), 1));
    // Many lines a run, as the loop above draws many, so the clock's cost does not count.
    constexpr int kLines = 64;
    const double qt = bench::best_seconds(
        [&] {
            for (int i = 0; i < kLines; ++i) painter.drawLine(c.x1, c.y1, c.x2, c.y2);
        },
        {2000, 20, 0.1});
    bench::report_against(state, watch, "x_qpainter", qt / kLines);
}
BENCHMARK_CAPTURE(BM_line_w1, long_shallow, {10, 20, 1910, 680})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_line_w1, long_steep, {900, 5, 1100, 695})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_line_w1, short_drag, {500, 300, 525, 315})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
