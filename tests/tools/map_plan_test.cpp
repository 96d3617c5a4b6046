// Maps drawn as text: which piece each cell takes from its neighbours, and the plans that
// cannot be drawn because two cells disagree about the land between them.

#include "examples/map_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace vellumar::examples {
namespace {

MapPlan plan(std::vector<std::string> shape) {
    MapPlan m;
    m.file = "test.bmp";
    m.materials = {{'e', {"Earth.bmp", "earth"}}, {'r', {"Rock.bmp", "rock"}}};
    m.shape = std::move(shape);
    m.feature_fills = false;
    return m;
}

// The piece at each cell, "" for none; variants lose their number.
std::map<std::pair<int, int>, std::string> pieces(const MapPlan& m) {
    std::map<std::pair<int, int>, std::string> at;
    for (const Placement& p : place_pieces(m)) {
        std::string name = p.piece;
        if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        if (!name.empty() && name.back() == ' ') name.pop_back();
        at[{p.col, p.row}] = name;
    }
    return at;
}

TEST(MapPlan, EachLandCellTakesThePieceItsNeighboursCallFor) {
    const auto at = pieces(plan({
        "..ab#cd...",
        ".#######..",
        ".######...",
        "..####....",
    }));
    const struct {
        int col, row;
        const char* piece;
    } expected[] = {
        {2, 0, "earth slope up low"},
        {3, 0, "earth slope up high"},
        {4, 0, "earth top"},
        {5, 0, "earth slope down high"},
        {6, 0, "earth slope down low"},
        {1, 1, "earth top left"},
        {2, 1, "earth foot up low"},
        {3, 1, "earth fill"},
        {6, 1, "earth foot down low"},
        {7, 1, "earth top right"},
        {1, 2, "earth bottom left"},
        {6, 2, "earth bottom right"},
        {2, 3, "earth bottom left"},
        {3, 3, "earth bottom"},
        {5, 3, "earth bottom right"},
    };
    for (const auto& e : expected) {
        const auto it = at.find({e.col, e.row});
        ASSERT_NE(it, at.end()) << e.col << "," << e.row;
        EXPECT_EQ(it->second, e.piece) << e.col << "," << e.row;
    }
    EXPECT_EQ(at.count({0, 0}), 0u);  // air takes nothing
}

TEST(MapPlan, AirInAnInnerCornerOfPlainLandTakesAFilletOfTheFloorOrCeiling) {
    MapPlan m = plan({
        "###",
        "#..",
        "#.#",
        "###",
    });
    m.material = {"", "", "", "rrr"};
    const auto at = pieces(m);
    EXPECT_EQ(at.at({1, 1}), "earth fillet ceiling left");
    EXPECT_EQ(at.at({1, 2}), "rock fillet floor left");  // of the rock floor under it
    EXPECT_EQ(at.count({2, 1}), 0u);                     // land only above: no corner
}

TEST(MapPlan, LandFirstThenFilletsThenThingsStackedUpwards) {
    MapPlan m = plan({
        "...",
        "#..",
        "###",
    });
    m.things = {"...", "..T", "..."};
    m.legend = {{'T', {"Earth.bmp", {"oak", "oak top"}}}};
    const std::vector<Placement> placed = place_pieces(m);
    ASSERT_GE(placed.size(), 3u);
    EXPECT_EQ(placed[placed.size() - 3].piece, "earth fillet floor left");
    EXPECT_EQ(placed[placed.size() - 2].piece, "oak");
    EXPECT_EQ(placed.back().piece, "oak top");
    EXPECT_EQ(placed.back().row, 0);
    for (std::size_t i = 0; i + 3 < placed.size(); ++i) {
        EXPECT_EQ(placed[i].piece.find("fillet"), std::string::npos);
    }
}

TEST(MapPlan, CellsThatDisagreeAboutTheLandBetweenThemAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"a#"},      // the low end of a 1:2 slope against full land
        {"//"},      // a slope's high side against the next slope's foot
        {"u", "#"},  // a ceiling's air over land
        {"#b"},      // land against the middle of a 1:2 slope's high end
        {"?"},       // no such land
    };
    for (const auto& shape : bad) {
        EXPECT_THROW(place_pieces(plan(shape)), std::invalid_argument) << shape[0];
    }
    EXPECT_NO_THROW(place_pieces(plan({"ab#", "###"})));
    MapPlan unknown_thing = plan({"#"});
    unknown_thing.things = {"x"};
    EXPECT_THROW(place_pieces(unknown_thing), std::invalid_argument);
}

}  // namespace
}  // namespace vellumar::examples
