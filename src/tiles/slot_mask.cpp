/*
 * Makes the mask in two passes over the pixels: the first turns the transparency colour white in
 * the mask source, the second works on a copy of that and turns the rest black. With red as that
 * colour, a red pixel ends white and a blue one black.
 */
#include "tiles/slot_mask.h"

namespace vellumar {
namespace {

// Column by column, x outer and y inner, with events and the Escape test after each
// pixel. Returns false when Escape stopped it.
template <typename Fn>
bool each_pixel_yielding(int width, int height, EventLoopPort& loop, Fn fn) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            fn(x, y);
            loop.process_events();
            if (loop.escape_down()) return false;
        }
    }
    return true;
}

}  // namespace

bool build_slot_mask(TileSlot& slot, ColorRef trans_color, ColorRef& hover_color,
                     EventLoopPort& loop) {
    Surface& source = slot.mask_source;
    Surface& mask = slot.mask;
    hover_color = trans_color;
    loop.set_busy_pointer(true);
    mask.resize(source.width(), source.height());

    bool done = each_pixel_yielding(source.width(), source.height(), loop, [&](int x, int y) {
        if (source.get_pixel(x, y) == trans_color) source.set_pixel(x, y, colors::white);
    });
    if (done) {
        commit(source, source);
        mask.set_picture(source.picture());
        done = each_pixel_yielding(mask.width(), mask.height(), loop, [&](int x, int y) {
            if (mask.get_pixel(x, y) != colors::white) mask.set_pixel(x, y, colors::black);
        });
    }
    // mask_copy changes only after both passes ran to the end, so Escape leaves the earlier copy
    // in place.
    if (done) {
        commit(mask, mask);
        slot.mask_copy.clear();
        slot.mask_copy.set_picture(mask.picture());
    }
    // Reached after Escape too, so the busy pointer is switched off either way.
    loop.set_busy_pointer(false);
    return done;
}

}  // namespace vellumar
