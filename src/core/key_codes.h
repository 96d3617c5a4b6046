#pragma once
// The key codes the board's key handling speaks, whatever toolkit delivers the keys: the
// function keys run from F1 = 112 up.

namespace vellumar {

constexpr int kKeyF1 = 112;

// The code of function key Fn, n from 1 to 12.
constexpr int function_key(int n) { return kKeyF1 + n - 1; }

}  // namespace vellumar
