#pragma once
// The filters that give each pixel a colour computed from that pixel alone. Each works in
// place on the store it is given, taking its parameter as the panel holds it (a text or the
// channel boxes); a text is read once per run, which fails the same steps as reading it at
// every use would.

#include <string_view>

#include "core/color_ref.h"
#include "core/surface.h"
#include "filters/filter_frame.h"

namespace vellumar {

// "Burnin Value": channels above 127 become 255 - k / v, the others k / v.
void apply_burn(Surface& store, std::string_view value);
// Channel to read from: "0" the grey level, "1" red, "2" green, "3" blue.
void apply_grayscale(Surface& store, std::string_view channel);
// White where the grey level reaches the threshold, black below it.
void apply_black_white(Surface& store, std::string_view threshold);
// The grey level added to each component of the tint.
void apply_colorize(Surface& store, ColorRef tint);
void apply_modern(Surface& store);
void apply_invert(Surface& store, ChannelSelection channels);
// Each ticked channel moves 30 toward 127.
void apply_fog(Surface& store, ChannelSelection channels);

}  // namespace vellumar
