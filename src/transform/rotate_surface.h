#pragma once
// Turning a picture by any angle about its centre, reading the nearest pixel or blending the
// four around the turned position.

#include "core/surface.h"

namespace vellumar {

// Clears `destination`, then draws `source` on it turned clockwise by `degrees` about its
// centre. A destination pixel whose position, turned back, lands outside the source's
// valid area is not written and shows the destination's background picture. Anti-aliased,
// a pixel blends the source pixel there with its right and lower neighbours, which read as
// white beyond the source's edge. The source is read as it was before the call; an angle
// whose cosine is not a number (an infinite one) draws nothing.
//
// `blends` picks the loops that draw the anti-aliased pixels: the fastest this processor runs
// (AVX2 where it has it), or the portable ones that a processor without it runs. Both draw the
// same pixels; the tests hold both to that.
enum class BlendLoops { fastest, portable };
void rotate_surface(const Surface& source, Surface& destination, double degrees, bool anti_alias,
                    BlendLoops blends = BlendLoops::fastest);

}  // namespace vellumar
