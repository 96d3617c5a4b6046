// The paint tools on the full board, through the same handlers the board's mouse events
// call: from the event to the pixels of Map and Mapstore, each against one plain memcpy of
// the board's bytes (one surface). Repainting is not part of any figure.

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "paint/paint_mode.h"
#include "paint/paint_options.h"
#include "paint/paint_strokes.h"
#include "support/baseline.h"
#include "support/bench_editor.h"
#include "support/opencv_yardsticks.h"

namespace vellumar {
namespace {

constexpr std::size_t kBoardBytes = std::size_t(kBoardWidth) * kBoardHeight * 4;

// The editor on a fresh board in Paint mode, the board's events as the mouse sends them.
struct PaintBoard : bench::BenchEditor {
    explicit PaintBoard(BoardType type = BoardType::BlackGrid) {
        new_board(type);
        editor.paint_option_clicked();
        editor.fill_type_clicked(0);
    }
    void press(PointF at) { editor.board_mouse_down(MouseButton::Left, at.x, at.y); }
    void drag(PointF at) { editor.board_mouse_move(MouseButton::Left, at.x, at.y); }
    void release(PointF at) { editor.board_mouse_up(MouseButton::Left, at.x, at.y); }
    // The release of a stroke at `at`, then the refresh tick that the release starts.
    void release_and_tick(PointF at) {
        release(at);
        refresh_tick();
    }
};

struct DragCase {
    PaintTool tool;
    int brush_option;  // 0 "Small" (1) .. 4 "Huge" (40)
    PointF press;
    // The drag events alternate between these, so each one erases and draws a band of
    // the stated size.
    std::vector<PointF> path;
};

// Points at `radius` from `center`, at the given angles in degrees.
std::vector<PointF> around(PointF center, float radius, std::initializer_list<float> degrees) {
    std::vector<PointF> points;
    for (float d : degrees) {
        const float a = d * 3.14159265f / 180;
        points.push_back({std::round(center.x + radius * std::cos(a)),
                          std::round(center.y + radius * std::sin(a))});
    }
    return points;
}

// A zigzag of short steps across the board, as a quick free-hand stroke gives.
std::vector<PointF> zigzag() {
    std::vector<PointF> points;
    for (int i = 0; i < 64; ++i) points.push_back({float(100 + i * 25), float(300 + (i % 2) * 15)});
    return points;
}

constexpr PointF kCentre{962, 350};

// A board with the flood fill chosen. Each press fills the region under `at` with the other
// of two colours, so that every fill covers the same region.
struct FloodBoard : PaintBoard {
    PointF at;
    int presses = 0;
    FloodBoard(BoardType type, PointF where) : PaintBoard(type), at(where) {
        editor.tool_clicked(int(PaintTool::FloodFill));
    }
    void press() {
        const ColorRef colours[2] = {colors::yellow, colors::black};
        editor.state().paint_color_left = colours[presses++ % 2];
        PaintBoard::press(at);
    }
    // The same fill by OpenCV, on the same pixels.
    std::optional<double> opencv_seconds() const {
        return bench::opencv_flood_fill_seconds(board.mapstore.snapshot(), int(at.x), int(at.y),
                                                colors::yellow);
    }
};

void BM_drag(benchmark::State& state, DragCase c) {
    PaintBoard rig;
    rig.editor.brush_option_clicked(c.brush_option);
    rig.editor.tool_clicked(int(c.tool));
    rig.press(c.press);
    // The first drag detaches both surfaces from the committed pixels; the others are the
    // steady drag events measured here.
    rig.drag(c.path[0]);
    std::size_t i = 1;
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.drag(c.path[i++ % c.path.size()]);
        benchmark::DoNotOptimize(rig.board.map.get_pixel(0, 0));
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK_CAPTURE(BM_drag, circle_r300,
                  {PaintTool::Circle, 0, kCentre, around(kCentre, 300, {0, 90})})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, circle_r300_brush40,
                  {PaintTool::Circle, 4, kCentre, around(kCentre, 300, {0, 90})})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, filled_circle_r300,
                  {PaintTool::FilledCircle, 0, kCentre, around(kCentre, 300, {0, 90})})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, ellipse_r300,
                  {PaintTool::Ellipse, 0, kCentre, around(kCentre, 300, {30, 60})})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, ellipse_r300_brush40,
                  {PaintTool::Ellipse, 4, kCentre, around(kCentre, 300, {30, 60})})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, filled_rectangle_800x500,
                  {PaintTool::FilledRectangle, 0, {500, 100}, {{1300, 600}, {1299, 599}}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, rectangle_800x500_brush40,
                  {PaintTool::Rectangle, 4, {500, 100}, {{1300, 600}, {1299, 599}}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, straight_line_brush40,
                  {PaintTool::StraightLine, 4, {100, 100}, {{1800, 600}, {1700, 650}}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, free_line_brush40, {PaintTool::FreeLine, 4, {100, 300}, zigzag()})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, fan_brush40,
                  {PaintTool::Fan, 4, {200, 100}, {{1700, 600}, {1500, 650}, {1800, 400}}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, eraser_brush40, {PaintTool::Eraser, 4, {100, 300}, zigzag()})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_drag, slanted_stroke_brush40,
                  {PaintTool::SlantedStroke, 4, {100, 300}, zigzag()})
    ->Unit(benchmark::kMicrosecond);

// The release of a filled 800 x 500 rectangle: the final box and its fill on both
// surfaces, with the undo step. The press, the drag and the refresh tick are untimed.
void BM_release_filled_rectangle_800x500(benchmark::State& state) {
    PaintBoard rig;
    rig.editor.tool_clicked(int(PaintTool::FilledRectangle));
    bench::Stopwatch watch;
    for (auto _ : state) {
        {
            bench::UntimedScope untimed(state, watch);
            rig.press({500, 100});
            rig.drag({1300, 600});
        }
        rig.release({1300, 600});
        bench::UntimedScope untimed(state, watch);
        rig.refresh_tick();
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_release_filled_rectangle_800x500)->Unit(benchmark::kMicrosecond);

// A press that flood-fills a region, right after the refresh tick's commit as in the editor:
// Map is filled and Mapstore takes its tiles. The release and the tick are untimed.
// x_opencv: against one cv::floodFill of the same region of the same pixels, where OpenCV is
// built in.
void BM_flood_fill(benchmark::State& state, BoardType type, PointF at) {
    FloodBoard rig(type, at);
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.press();
        bench::UntimedScope untimed(state, watch);
        rig.release_and_tick(at);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
    bench::report_against(state, watch, "x_opencv", rig.opencv_seconds());
}
// All of a black board's 341 tiles.
BENCHMARK_CAPTURE(BM_flood_fill, whole_board, BoardType::BlackNoGrid, kCentre)
    ->Unit(benchmark::kMicrosecond);
// One cell of the grid that a new board shows.
BENCHMARK_CAPTURE(BM_flood_fill, grid_cell, BoardType::BlackGrid, {970, 340})
    ->Unit(benchmark::kMicrosecond);

// The same fill on surfaces that already left the committed pixels (a second fill before
// the tick), which shows the share of the copies above.
void BM_flood_fill_whole_board_detached(benchmark::State& state) {
    FloodBoard rig(BoardType::BlackNoGrid, kCentre);
    // The first fill copies every tile of both surfaces out of the commit; a pixel set on
    // each would copy only the one tile it falls in.
    rig.press();
    bench::Stopwatch watch;
    for (auto _ : state) rig.press();
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_flood_fill_whole_board_detached)->Unit(benchmark::kMicrosecond);

// The first event of a stroke after the refresh tick, here a dot: it pays for both
// surfaces leaving the committed pixels.
void BM_press_point_after_commit(benchmark::State& state) {
    PaintBoard rig;
    rig.editor.tool_clicked(int(PaintTool::Point));
    bench::Stopwatch watch;
    for (auto _ : state) {
        rig.press(kCentre);
        bench::UntimedScope untimed(state, watch);
        rig.release_and_tick(kCentre);
    }
    bench::report_against_memcpy(state, watch, kBoardBytes);
}
BENCHMARK(BM_press_point_after_commit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellumar
