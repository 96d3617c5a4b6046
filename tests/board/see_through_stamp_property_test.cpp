// Random sessions of slot operations, each stamped in Transparent mode over a known board and
// held against a model of the tile's own pixels that the test keeps by itself: which pixels
// of the tile as picked are neither the transparency colour nor white, mirrored by the flips,
// turned by the nearest pixel or by coverage, and dropped back to the tile as picked by
// "Remove" and by the switch to Transparent on the current slot.
//
// After every stamp: no board pixel takes the transparency colour; a changed pixel shows the
// store's pixel; every pixel the model calls the tile's own, where the store shows a colour
// (not the transparency colour, not white), lands; and no other pixel changes. Sessions on
// tiles of one colour C leave the filters out, and every pixel they change becomes C.
//
// A failure prints the seed and the steps, so that the session can be replayed.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/number_rules.h"
#include "filters/filter_list.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

constexpr int kSnap = 50;
constexpr int kMargin = 4;
constexpr int kTilesAcross = 4;
constexpr int kTilesDown = 2;

// splitmix64: the same numbers on every machine and library.
struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    ColorRef colour() { return ColorRef(next()) & 0xFFFFFF; }
};

// A board of noise without any of the transparency colours the sessions use.
const Picture& known_board() {
    static const Picture board = [] {
        const Picture noise = testing::noise(kBoardWidth, kBoardHeight, 5);
        std::vector<ColorRef> pixels;
        for (int y = 0; y < kBoardHeight; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                const ColorRef p = noise.at(x, y);
                const bool trans = p == colors::magenta || p == colors::black || p == colors::green;
                pixels.push_back(trans ? ColorRef(0x123456) : p);
            }
        }
        return Picture(kBoardWidth, kBoardHeight, pixels);
    }();
    return board;
}

struct SessionKind {
    int width, height;
    ColorRef trans;
    std::optional<ColorRef> one_colour;  // the tiles' only colour of their own
};

// The tile set: kTilesAcross x kTilesDown tiles on the grid. Each is the transparency colour
// with boxes and specks of colour, white and the transparency colour over it; the last column
// is cut by the bitmap's right edge, unless the tiles are of one colour.
Picture tileset_for(const SessionKind& kind, Random& random) {
    const int cut = kind.one_colour ? 0 : kind.width / 2;
    const int width = kMargin + kSnap * (kTilesAcross - 1) + kind.width - cut;
    const int height = kMargin + kSnap * (kTilesDown - 1) + kind.height;
    std::vector<ColorRef> pixels(std::size_t(width) * height, kind.trans);
    auto put = [&](int x, int y, ColorRef c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[std::size_t(y) * width + x] = c;
    };
    auto own_colour = [&] {
        if (kind.one_colour) return *kind.one_colour;
        const ColorRef choices[] = {colors::black, 0xFE00FF, colors::red, 0x7F7F7F};
        return random.chance(30) ? choices[random.below(4)] : random.colour();
    };
    for (int row = 0; row < kTilesDown; ++row) {
        for (int col = 0; col < kTilesAcross; ++col) {
            const int x0 = kMargin + kSnap * col, y0 = kMargin + kSnap * row;
            for (int box = 0, boxes = 1 + random.below(3); box < boxes; ++box) {
                const int bw = 1 + random.below(kind.width), bh = 1 + random.below(kind.height);
                const int bx = random.below(kind.width), by = random.below(kind.height);
                const ColorRef c = own_colour();
                for (int y = by; y < std::min(by + bh, kind.height); ++y) {
                    for (int x = bx; x < std::min(bx + bw, kind.width); ++x) put(x0 + x, y0 + y, c);
                }
            }
            for (int speck = 0; speck < kind.width * kind.height / 16; ++speck) {
                const ColorRef c = random.chance(50) ? kind.trans : colors::white;
                put(x0 + random.below(kind.width), y0 + random.below(kind.height), c);
            }
        }
    }
    return Picture(width, height, pixels);
}

// The test's own account of a slot: which pixels of its main copy are the tile's, and the
// turn its store shows.
struct SlotModel {
    std::vector<bool> own;
    struct Turn {
        double degrees;
        bool anti_alias;
    };
    std::optional<Turn> turn;
};

// Which pixels a slot shows as its own: the main copy's, turned back to the source position
// of each pixel by the turn's geometry. Nearest pixel: the source pixel there; anti-aliased:
// whether the tile's pixels carry at least half of the four bilinear weights.
std::vector<bool> shown_own(const SlotModel& slot, int w, int h) {
    if (!slot.turn) return slot.own;
    auto own = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && slot.own[std::size_t(y) * w + x];
    };
    const double a = slot.turn->degrees * 0.017453292519943 * -1;
    const double c = std::cos(a), s = std::sin(a);
    const int right = w % 2 == 0 ? w : w - 1, bottom = h % 2 == 0 ? h : h - 1;
    std::vector<bool> shown(std::size_t(w) * h, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x - w * 0.5, dy = y - h * 0.5;
            const double sx = dx * c - dy * s + w * 0.500001;
            const double sy = dx * s + dy * c + h * 0.500001;
            if (!(sx >= 0 && sx < right && sy >= 0 && sy < bottom)) continue;
            const int ix = int(sx), iy = int(sy);
            bool is_own = own(ix, iy);
            if (slot.turn->anti_alias) {
                const double fx = sx - ix, fy = sy - iy;
                double weight = 0;
                if (own(ix, iy)) weight += (1 - fx) * (1 - fy);
                if (own(ix + 1, iy)) weight += fx * (1 - fy);
                if (own(ix, iy + 1)) weight += (1 - fx) * fy;
                if (own(ix + 1, iy + 1)) weight += fx * fy;
                is_own = weight >= 0.5;
            }
            shown[std::size_t(y) * w + x] = is_own;
        }
    }
    return shown;
}

class Session {
public:
    Session(const SessionKind& kind, std::uint64_t seed)
        : kind_(kind), random_{seed}, tileset_picture_(tileset_for(kind, random_)) {
        log_ << "seed " << seed << ", " << kind.width << " x " << kind.height << " tiles, trans "
             << std::hex << kind.trans << std::dec << (kind.one_colour ? ", one colour" : "")
             << "\n";
        rig_.new_board(BoardType::WhiteNoGrid);
        window_->set_height(kind.height);
        window_->set_width(kind.width);
        editor().trans_color = kind.trans;
        editor().snap_on = false;
        tileset_.set_picture(tileset_picture_);
        rig_.board.map.set_picture(known_board());
        rig_.board.mapstore.set_picture(known_board());
        // Never picked, a slot is black: its own wherever black is not see-through.
        for (SlotModel& m : model_) {
            m.own.assign(std::size_t(kind.width) * kind.height, kind.trans != colors::black);
        }
    }

    // Runs `steps` random operations, stamping both slots after each one made in Transparent
    // mode, and once more at the end (switching to Transparent first). False at a failure.
    bool run(int steps) {
        if (kind_.one_colour) {  // a slot never picked is black
            pick(SlotSide::Left);
            pick(SlotSide::Right);
        }
        for (int i = 0; i < steps; ++i) {
            step();
            if (editor().layer_mode == LayerMode::Transparent && !stamp_both()) return false;
        }
        if (editor().layer_mode == LayerMode::Opaque) do_layer_switch();
        return stamp_both();
    }
    std::string log() const { return log_.str(); }

private:
    EditorState& editor() { return rig_.state; }
    SlotModel& model(SlotSide side) { return model_[side == SlotSide::Left ? 0 : 1]; }
    SlotSide random_side() { return random_.chance(50) ? SlotSide::Left : SlotSide::Right; }
    static const char* name(SlotSide side) { return side == SlotSide::Left ? "left" : "right"; }

    void step() {
        const SlotSide side = random_side();
        switch (random_.below(kind_.one_colour ? 9 : 11)) {
            case 0:
            case 1:
                return pick(side);
            case 2:
                return quarter_turn(side);
            case 3:
                return custom_turn(side);
            case 4: {
                const bool across = random_.chance(50);
                log_ << (across ? "Flip Right" : "Flip Up") << " on " << name(current()) << "\n";
                if (across) {
                    rig_.editor.flip_right_clicked();
                } else {
                    rig_.editor.flip_up_clicked();
                }
                SlotModel& m = model(current());
                m.own = mirrored(m.own, across);
                m.turn.reset();
                return;
            }
            case 5:
                log_ << "Remove on " << name(current()) << "\n";
                rig_.editor.remove_clicked();
                model(current()).turn.reset();
                return;
            case 6:
                return do_layer_switch();
            case 7:
                log_ << "open the " << name(side) << " panel\n";
                rig_.editor.slot_display_released(side, MouseButton::Right);
                return;
            case 8:
                log_ << "close the " << name(side) << " panel\n";
                rig_.editor.custom_close_clicked(side);
                return;
            default:
                return filter();
        }
    }

    SlotSide current() { return editor().current_slot; }

    void pick(SlotSide side) {
        const int col = random_.below(kTilesAcross), row = random_.below(kTilesDown);
        log_ << "pick tile (" << col << ", " << row << ") into " << name(side) << "\n";
        const MouseButton button = side == SlotSide::Left ? MouseButton::Left : MouseButton::Right;
        window_->pick(button, float(col * kSnap + 1), float(row * kSnap + 1));
        SlotModel& m = model(side);
        const int x0 = kMargin + kSnap * col, y0 = kMargin + kSnap * row;
        for (int y = 0; y < kind_.height; ++y) {
            for (int x = 0; x < kind_.width; ++x) {
                const ColorRef p = tileset_.get_pixel(x0 + x, y0 + y);
                const ColorRef picked = p == kNoPixel ? colors::black : p;  // beyond the bitmap
                m.own[std::size_t(y) * kind_.width + x] =
                    picked != kind_.trans && picked != colors::white;
            }
        }
        m.turn.reset();
    }

    bool square() const { return kind_.width == kind_.height; }

    void quarter_turn(SlotSide side) {
        rig_.view.aa = random_.chance(50);
        const int step = rig_.tile_slots.slot(side).quarter_turn;
        log_ << "quarter turn of " << name(side) << (rig_.view.aa ? ", anti-aliased" : "") << "\n";
        rig_.editor.slot_display_released(side, MouseButton::Left);
        if (!square() || step < 1) return;
        model(side).turn = SlotModel::Turn{double(90 * (step % 4)), rig_.view.aa};
    }

    void custom_turn(SlotSide side) {
        rig_.view.aa = random_.chance(50);
        const char* special[] = {"0", "90", "45", "180", "-90", "22.5", "360", "1e6"};
        std::string text = random_.chance(40) ? special[random_.below(8)]
                                              : std::to_string(random_.below(1441) - 720) + "." +
                                                    std::to_string(random_.below(100));
        rig_.view.angles[side] = text;
        log_ << "turn " << name(side) << " by \"" << text << "\""
             << (rig_.view.aa ? ", anti-aliased" : "") << "\n";
        rig_.editor.turn_clicked(side);
        if (!square()) return;
        model(side).turn = SlotModel::Turn{leading_number(text), rig_.view.aa};
    }

    void do_layer_switch() {
        if (editor().layer_mode == LayerMode::Opaque) {
            log_ << "F5 with " << name(current()) << " current\n";
            rig_.editor.transparent_clicked();
            model(current()).turn.reset();  // the switch's two flips
        } else {
            log_ << "F4\n";
            rig_.editor.opaque_clicked();
        }
    }

    void filter() {
        const FilterEntry& entry = kFilterEntries[std::size_t(random_.below(15))];
        FilterSettings settings;
        settings.channels = {random_.chance(70), random_.chance(70), random_.chance(70)};
        settings.pixel = std::to_string(1 + random_.below(5));
        settings.sponge = std::to_string(random_.below(61) - 30);
        if (entry.text == "Colorize") rig_.dialogs.color_answers.push_back(random_.colour());
        log_ << "filter " << entry.text << " on " << name(current()) << "\n";
        rig_.editor.effectlist_double_clicked(entry.text, settings);
    }

    bool stamp_both() {
        for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
            if (!stamp(side)) return false;
        }
        return true;
    }

    // A press in Transparent mode with the slot's button anywhere on the board, also where the
    // tile reaches past its edges.
    bool stamp(SlotSide side) {
        const int w = kind_.width, h = kind_.height;
        const int x = random_.below(kBoardWidth + w) - w / 2;
        const int y = random_.below(kBoardHeight + h) - h / 2;
        log_ << "stamp " << name(side) << " at (" << x << ", " << y << ")\n";
        const Picture before = rig_.board.mapstore.snapshot();
        const MouseButton button = side == SlotSide::Left ? MouseButton::Left : MouseButton::Right;
        rig_.editor.board_mouse_down(button, float(x), float(y));
        const std::vector<bool> own = shown_own(model(side), w, h);
        const Surface& store = rig_.tile_slots.slot(side).store;
        for (const Surface* board : {&rig_.board.map, &rig_.board.mapstore}) {
            for (int j = 0; j < h; ++j) {
                for (int i = 0; i < w; ++i) {
                    if (x + i < 0 || y + j < 0 || x + i >= kBoardWidth || y + j >= kBoardHeight) {
                        continue;
                    }
                    const ColorRef was = before.at(x + i, y + j);
                    const ColorRef now = board->get_pixel(x + i, y + j);
                    const ColorRef tile = store.get_pixel(i, j);
                    const bool shows_colour = tile != kind_.trans && tile != colors::white;
                    const bool is_own = own[std::size_t(j) * w + i];
                    std::string fault;
                    if (now == kind_.trans) {
                        fault = "the transparency colour landed";
                    } else if (now != was && now != tile) {
                        fault = "a changed pixel is not the store's";
                    } else if (now != was && !shows_colour) {
                        fault = "a see-through pixel of the store landed";
                    } else if (is_own && shows_colour && now != tile) {
                        fault = "a pixel of the tile's own did not land";
                    } else if (!is_own && now != was) {
                        fault = "a pixel that is not the tile's changed the board";
                    } else if (kind_.one_colour && now != was && now != *kind_.one_colour) {
                        fault = "a changed pixel is not the tile's one colour";
                    }
                    if (!fault.empty()) {
                        ADD_FAILURE() << fault << " at (" << i << ", " << j
                                      << ") of the tile: board " << std::hex << was << " -> " << now
                                      << ", store " << tile << std::dec << "\n"
                                      << log();
                        return false;
                    }
                }
            }
        }
        return true;
    }

    std::vector<bool> mirrored(const std::vector<bool>& own, bool across) const {
        const int w = kind_.width, h = kind_.height;
        std::vector<bool> out(own.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int from = across ? y * w + (w - 1 - x) : (h - 1 - y) * w + x;
                out[std::size_t(y) * w + x] = own[std::size_t(from)];
            }
        }
        return out;
    }

    SessionKind kind_;
    Random random_;
    Picture tileset_picture_;
    testing::EditorFixture rig_;
    // The tile-set window the picks are made in, showing the tile set.
    std::shared_ptr<TilesetWindowModel> window_ = rig_.editor.open_tileset_window(0);
    Surface& tileset_ = window_->bitmap();
    SlotModel model_[2];
    std::ostringstream log_;
};

constexpr int kSizes[][2] = {{48, 48}, {47, 47}, {33, 33}, {20, 30}, {31, 16}, {4, 4}, {1, 1}};
constexpr ColorRef kTransColours[] = {colors::magenta, colors::black, colors::green};

TEST(SeeThroughStamp, NeverWritesTheTransparencyColourAndLaysDownExactlyTheTilesOwnPixels) {
    std::uint64_t seed = 1;
    for (const auto& size : kSizes) {
        for (ColorRef trans : kTransColours) {
            for (int run = 0; run < 8; ++run, ++seed) {
                Session session({size[0], size[1], trans, std::nullopt}, seed);
                if (!session.run(24)) return;
            }
        }
    }
}

TEST(SeeThroughStamp, TilesOfOneColourStampThatColourAlone) {
    std::uint64_t seed = 1000;
    for (const auto& size : kSizes) {
        for (ColorRef trans : kTransColours) {
            for (int run = 0; run < 6; ++run, ++seed) {
                Random colour{seed};
                ColorRef c = colour.colour();
                if (c == trans || c == colors::white) c = 0x2080C0;
                Session session({size[0], size[1], trans, c}, seed);
                if (!session.run(24)) return;
            }
        }
    }
}

}  // namespace
}  // namespace vellumar
