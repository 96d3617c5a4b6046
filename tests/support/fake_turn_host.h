#pragma once
// The window around a tile slot's turn, as a fake: each side's angle box and the anti-alias
// box as plain values, and what the rules asked of the window, in order.

#include <map>
#include <string>
#include <vector>

#include "transform/turn_slot.h"

namespace vellumar::testing {

struct FakeTurnHost : TurnHost {
    std::map<SlotSide, std::string> angles{{SlotSide::Left, "90"}, {SlotSide::Right, "90"}};
    bool aa = false;
    std::vector<std::string> calls;

    std::string angle_text(SlotSide side) override { return angles[side]; }
    void set_angle_text(SlotSide side, const std::string& text) override { angles[side] = text; }
    bool anti_alias() override { return aa; }
    void close_tileset_window() override { calls.push_back("close tileset"); }
    void stop_display_refresh() override { calls.push_back("stop refresh"); }
    void start_display_refresh() override { calls.push_back("start refresh"); }
    void show_custom_panel(SlotSide side) override {
        calls.push_back(side == SlotSide::Left ? "show L" : "show R");
    }
};

}  // namespace vellumar::testing
