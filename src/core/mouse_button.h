#pragma once

namespace vellumar {

// The buttons of a mouse event; a move reports the buttons held as a bit set.
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

}  // namespace vellumar
