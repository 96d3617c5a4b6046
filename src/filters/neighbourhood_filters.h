#pragma once
// The filters that compute a pixel from its neighbours or draw over several pixels: they
// work in place, so the order of the walk and the offsets between the pixels read and
// written decide the result. Each takes the store it rewrites and its parameter as the
// panel holds it; a text is read once per run, which fails the same steps as reading it
// at every use would.

#include <string_view>

#include "core/surface.h"
#include "filters/filter_frame.h"

namespace vellumar {

// "Brightness": each pixel := v times the per-channel difference of its two right-hand
// neighbours. The first failing pixel ends the run.
void apply_neon(Surface& store, std::string_view brightness);
// A running average along each row, with the right sample kept between pixels; an
// unticked channel is taken from the right sample instead.
void apply_blur(Surface& store, ChannelSelection channels);
// "Pixel Value": square blocks, each in the colour of the pixel one right and one down
// from its corner.
void apply_pixelize(Surface& store, std::string_view value);
// "Sponge Depth": every pixel pulls a streak of its colour upward, grey level / depth long
// (downward for a negative depth).
void apply_sponge(Surface& store, std::string_view depth);

}  // namespace vellumar
