// One change drawn on the two board surfaces: the same pixels as drawing each on its own,
// drawn once when they show the same tiles, and the view told of exactly what changed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/surface.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::noise;
using Draw = std::function<void(Surface&)>;

// Map (on screen) and Mapstore of a 200 x 150 board, committed as the refresh tick leaves
// them.
struct Pair {
    Surface map{200, 150, true, true};
    Surface store{200, 150, true, true};
    Pair() {
        map.set_exact_damage(true);
        store.set_picture(noise(200, 150, 7));
        map.set_picture(store.snapshot());
        map.take_damage();
        store.take_damage();
    }
};

Surface tile_of(ColorRef color) {
    Surface tile(48, 48);
    tile.set_back_color(color);
    return tile;
}

TEST(DrawOnBoth, GivesThePixelsOfTwoDrawingsAndSharesThemWhenItCan) {
    const Surface orange = tile_of(colors::orange);
    const Draw stamp = [&](Surface& s) {
        blit(s, 40, 50, 48, 48, orange, 0, 0, RasterOp::SrcCopy);
    };
    const Draw fill = [](Surface& s) {
        s.set_fill_style(FillStyle::Solid);
        s.set_fill_color(colors::red);
        s.draw_box(10, 10, 120, 90, colors::white);
        s.flood_fill(60, 60, s.get_pixel(60, 60));
    };
    struct Case {
        std::string name;
        std::function<void(Pair&)> before;  // what sets the two apart, if anything
        Draw draw;
        bool shared;
    } cases[] = {
        {"a stamp right after the commit", [](Pair&) {}, stamp, true},
        {"a fill right after the commit", [](Pair&) {}, fill, true},
        {"a second stamp before the commit", [&](Pair& p) { draw_on_both(p.map, p.store, stamp); },
         [&](Surface& s) { blit(s, 100, 20, 48, 48, orange, 0, 0, RasterOp::SrcInvert); }, true},
        {"Map holds a pixel Mapstore lacks",
         [](Pair& p) { p.map.set_pixel(45, 55, colors::white); }, stamp, false},
        {"the two draw in other colours", [](Pair& p) { p.store.set_fore_color(colors::blue); },
         stamp, false},
        {"the same pixels in tiles of their own",
         [](Pair& p) {
             p.map.set_pixel(0, 0, colors::white);
             p.store.set_pixel(0, 0, colors::white);
         },
         fill, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair both, apart;
        c.before(both);
        c.before(apart);
        both.map.take_damage();
        apart.map.take_damage();

        draw_on_both(both.map, both.store, c.draw);
        c.draw(apart.map);
        c.draw(apart.store);

        EXPECT_TRUE(both.map.snapshot().same_pixels(apart.map.snapshot()));
        EXPECT_TRUE(both.store.snapshot().same_pixels(apart.store.snapshot()));
        EXPECT_EQ(both.map.take_damage(), apart.map.take_damage());
        EXPECT_EQ(both.store.take_damage(), apart.store.take_damage());
        EXPECT_EQ(both.map.storage_at(60, 60) == both.store.storage_at(60, 60), c.shared);
    }
}

// The commit after a shared change finds nothing to show again: Map already shows it.
TEST(DrawOnBoth, TheCommitAfterASharedChangeDamagesNothing) {
    Pair p;
    const Surface orange = tile_of(colors::orange);
    draw_on_both(p.map, p.store,
                 [&](Surface& s) { blit(s, 150, 120, 48, 48, orange, 0, 0, RasterOp::SrcCopy); });
    EXPECT_EQ(p.map.take_damage(), (Rect{150, 120, 48, 30}));
    commit(p.map, p.store);
    EXPECT_TRUE(p.map.take_damage().empty());
    EXPECT_EQ(p.map.get_pixel(197, 149), colors::orange);
}

// Damage recorded before the change stays for the view to take, and the second surface is
// told only of the change.
TEST(DrawOnBoth, EarlierDamageIsKept) {
    Pair p;
    p.map.refresh();
    p.map.set_picture(p.store.snapshot());
    const Surface orange = tile_of(colors::orange);
    draw_on_both(p.map, p.store,
                 [&](Surface& s) { blit(s, 0, 0, 48, 48, orange, 0, 0, RasterOp::SrcCopy); });
    EXPECT_EQ(p.map.take_damage(), (Rect{0, 0, 200, 150}));
    EXPECT_EQ(p.store.take_damage(), (Rect{0, 0, 48, 48}));
}

}  // namespace
}  // namespace vellumar
