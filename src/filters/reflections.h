#pragma once
// The reflections: one half of the tile mirrored onto the other about a pixel position
// (position p goes to W - p), in one sequential pass, so at an odd size the middle
// column or row is read after it has been written.

#include "core/surface.h"

namespace vellumar {

void apply_reflect_left(Surface& store);    // the left half onto the right
void apply_reflect_right(Surface& store);   // the right half onto the left
void apply_reflect_top(Surface& store);     // the top half onto the bottom
void apply_reflect_bottom(Surface& store);  // the bottom half onto the top

}  // namespace vellumar
