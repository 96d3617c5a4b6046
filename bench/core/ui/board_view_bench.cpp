// The board on screen, as its view repaints it: the whole view, 1755 x 1040 pixels as on a
// 1920 x 1080 screen (or the zoomed board where it is smaller), at each zoom, on the standard
// board and on an 8192 x 4096 map drawn all over. Each repaint is paired with the repaint of a
// widget of the same size that draws one picture of the screen's format with one drawImage,
// in the same run and by turns, so that both meet the same machine: x_drawimage is the view's
// time over that one's, the least that showing those pixels can cost in a window.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/surface.h"
#include "core/ui/surface_view.h"
#include "core/zoom.h"
#include "state/board.h"
#include "support/pictures.h"
#include "support/widgets.h"

namespace vellumar {
namespace {

constexpr QSize kRoom(1755, 1040);

template <typename Fn>
double seconds(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// The yardstick: a window that shows one picture with one drawImage. The picture's rows
// begin half a page away from where the window image's rows begin, as the board's tiles lie
// apart from it: the copy of rows that begin at the same places within their pages slows to
// a tenth at some widths, which would say nothing of drawing.
class PictureView : public QWidget {
public:
    explicit PictureView(QSize size)
        : memory_(std::size_t(size.width()) * size.height() + 2 * kPage, 0),
          picture_(reinterpret_cast<uchar*>(half_page_in(memory_.data())), size.width(),
                   size.height(), size.width() * 4, QImage::Format_RGB32) {
        picture_.fill(Qt::darkGreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    static constexpr std::size_t kPage = 4096 / sizeof(StoredPixel);
    static StoredPixel* half_page_in(StoredPixel* p) {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        return reinterpret_cast<StoredPixel*>(((at + 4095) & ~std::uintptr_t(4095)) + 2048);
    }
    std::vector<StoredPixel> memory_;
    QImage picture_;
};

// A map of `size` drawn all over, each tile its own, shown in the room at a zoom from the
// middle of the map on, as the main window places its view.
struct ShownMap {
    Surface map;
    std::unique_ptr<SurfaceView> view;
    QSize shown;

    ShownMap(QSize size, Zoom zoom) : map(size.width(), size.height(), true, true) {
        bench::widgets();
        map.set_picture(bench::landscape(size.width(), size.height()));
        view = std::make_unique<SurfaceView>(map);
        const QSize zoomed(zoom.zoomed(size.width()), zoom.zoomed(size.height()));
        const QPoint origin(std::max(0, (zoomed.width() - kRoom.width()) / 2),
                            std::max(0, (zoomed.height() - kRoom.height()) / 2));
        shown = kRoom.boundedTo(zoomed - QSize(origin.x(), origin.y()));
        view->show_part(QRect(QPoint(0, 0), shown), origin, zoom);
        view->show();
        QApplication::processEvents();
        view->repaint();  // the zoomed-out copies made for what is shown
    }
};

void zoom_steps(benchmark::internal::Benchmark* b) {
    b->ArgName("percent");
    for (int percent : {25, 50, 100, 200, 400, 800}) b->Arg(percent);
    b->Unit(benchmark::kMicrosecond)->UseManualTime();
}

// Times `repaint` at each iteration, and the yardstick's repaint beside it.
template <typename Fn>
void time_against_picture(benchmark::State& state, QSize shown, Fn&& repaint) {
    PictureView yardstick(shown);
    QApplication::processEvents();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double took = seconds(repaint);
        state.SetIterationTime(took);
        ours += took;
        theirs += seconds([&] { yardstick.repaint(); });
    }
    state.counters["x_drawimage"] = theirs > 0 ? ours / theirs : 0;
}

// The whole view repainted, as after a scroll, a zoom or the window shown again.
void BM_board_repaint(benchmark::State& state, QSize size) {
    ShownMap shown(size, Zoom::at_percent(int(state.range(0))));
    time_against_picture(state, shown.shown, [&] { shown.view->repaint(); });
}
BENCHMARK_CAPTURE(BM_board_repaint, standard, QSize(kBoardWidth, kBoardHeight))->Apply(zoom_steps);
BENCHMARK_CAPTURE(BM_board_repaint, map_8192x4096, QSize(8192, 4096))->Apply(zoom_steps);

// The same after the whole map changed (an open, an undo of everything): zoomed out, the view
// makes the reduced copies of what it shows again.
void BM_board_repaint_after_change(benchmark::State& state, QSize size) {
    ShownMap shown(size, Zoom::at_percent(int(state.range(0))));
    time_against_picture(state, shown.shown, [&] {
        shown.map.refresh();
        shown.view->repaint();
    });
}
BENCHMARK_CAPTURE(BM_board_repaint_after_change, map_8192x4096, QSize(8192, 4096))
    ->ArgName("percent")
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace
}  // namespace vellumar
