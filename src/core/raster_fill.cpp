#include "core/raster_fill.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vellumar {

namespace {

// A maximal horizontal run of the target colour.
struct Run {
    int x0;
    int x1;
    bool seen;
};

// The runs of the target colour, row by row, each row found the first time it is asked
// for. The search then walks runs, not pixels: a run joins the runs above and below that
// share a column with it, and each run is taken at most once (its seen mark), which keeps
// the search right when the paint leaves the target colour in place.
//
// read_row(y, fn) hands row y to fn(const ColorRef* run, int x, int count) as one or more
// runs of contiguous pixels, left to right.
template <typename RowReader>
class TargetRuns {
public:
    TargetRuns(RowReader read_row, int height, ColorRef target)
        : read_row_(std::move(read_row)),
          target_(target),
          rows_(std::size_t(height)),
          found_(std::size_t(height), false) {}

    std::vector<Run>& row(int y) {
        if (!found_[std::size_t(y)]) {
            found_[std::size_t(y)] = true;
            std::vector<Run>& runs = rows_[std::size_t(y)];
            read_row_(y, [&](const ColorRef* p, int x0, int count) { scan(p, x0, count, runs); });
        }
        return rows_[std::size_t(y)];
    }

private:
    // Adds the runs of one stretch of a row; a run that goes on from the previous stretch
    // extends the last one.
    void scan(const ColorRef* p, int x0, int count, std::vector<Run>& runs) const {
        int x = 0;
        while (x < count) {
            x = skip(p, x, count, false);
            if (x == count) break;
            const int start = x;
            x = skip(p, x, count, true);
            if (start == 0 && !runs.empty() && runs.back().x1 == x0 - 1) {
                runs.back().x1 = x0 + x - 1;
            } else {
                runs.push_back({x0 + start, x0 + x - 1, false});
            }
        }
    }

    // The first column from x on whose match with the target differs from `matching`.
    // Whole blocks are tested first, a loop the compiler turns into vector code, because
    // board rows are mostly long runs of one colour.
    int skip(const ColorRef* p, int x, int count, bool matching) const {
        return matching ? skip_matching(p, x, count) : skip_others(p, x, count);
    }

    int skip_matching(const ColorRef* p, int x, int count) const {
        constexpr int kBlock = 64;
        const ColorRef target = target_;
        while (x + kBlock <= count) {
            ColorRef differ = 0;
            for (int i = 0; i < kBlock; ++i) differ |= p[x + i] ^ target;
            if (differ & 0xFFFFFF) break;
            x += kBlock;
        }
        while (x < count && ((p[x] ^ target) & 0xFFFFFF) == 0) ++x;
        return x;
    }

    int skip_others(const ColorRef* p, int x, int count) const {
        constexpr int kBlock = 16;
        const ColorRef target = target_;
        while (x + kBlock <= count) {
            int matches = 0;
            for (int i = 0; i < kBlock; ++i) matches += ((p[x + i] ^ target) & 0xFFFFFF) == 0;
            if (matches) break;
            x += kBlock;
        }
        while (x < count && ((p[x] ^ target) & 0xFFFFFF) != 0) ++x;
        return x;
    }

    RowReader read_row_;
    ColorRef target_;
    std::vector<std::vector<Run>> rows_;
    std::vector<bool> found_;
};

template <typename RowReader>
SpanSet search(RowReader read_row, int width, int height, int x, int y, ColorRef color) {
    SpanSet region(Rect{0, 0, width, height});
    if (x < 0 || y < 0 || x >= width || y >= height) return region;
    TargetRuns<RowReader> runs(std::move(read_row), height, color & 0xFFFFFF);

    auto first_reaching = [](std::vector<Run>& row, int x0) {
        return std::lower_bound(row.begin(), row.end(), x0,
                                [](const Run& r, int col) { return r.x1 < col; });
    };
    std::vector<Run>& start_row = runs.row(y);
    auto start = first_reaching(start_row, x);
    if (start == start_row.end() || start->x0 > x) return region;  // another colour
    start->seen = true;

    std::vector<std::pair<int, int>> stack{{y, int(start - start_row.begin())}};
    while (!stack.empty()) {
        const auto [ry, index] = stack.back();
        stack.pop_back();
        const Run run = runs.row(ry)[std::size_t(index)];
        region.add(ry, run.x0, run.x1);
        for (int ny : {ry - 1, ry + 1}) {
            if (ny < 0 || ny >= height) continue;
            std::vector<Run>& next = runs.row(ny);
            for (auto it = first_reaching(next, run.x0); it != next.end() && it->x0 <= run.x1;
                 ++it) {
                if (it->seen) continue;
                it->seen = true;
                stack.emplace_back(ny, int(it - next.begin()));
            }
        }
    }
    return region;
}

}  // namespace

SpanSet flood_region(const ColorRef* pixels, int width, int height, int x, int y, ColorRef color) {
    auto read_row = [pixels, width](int row, auto&& fn) {
        fn(pixels + std::size_t(row) * width, 0, width);
    };
    return search(read_row, width, height, x, y, color);
}

SpanSet flood_region(const Surface& surface, int x, int y, ColorRef color) {
    auto read_row = [&surface](int row, auto&& fn) {
        surface.read_row(row, 0, surface.width(), fn);
    };
    return search(read_row, surface.width(), surface.height(), x, y, color);
}

}  // namespace vellumar
