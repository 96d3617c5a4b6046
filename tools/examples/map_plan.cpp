/*
 * Translates a plan's character grids into a flat list of named tile pieces with their cells, in
 * the order they must be drawn. place_pieces first checks that the land of every pair of
 * neighbouring cells meets at their common border, then chooses a piece for each land cell, a
 * rounding fillet for air cells in inner corners, and the pieces of each thing. '#' cells adapt to
 * their neighbours, while most other land characters name one fixed piece. Bad input throws
 * std::invalid_argument.
 */
#include "examples/map_plan.h"

#include <stdexcept>

#include "art_hash.h"

namespace vellumar::examples {
namespace {

bool is_land(char c) { return c != '.' && c != ' ' && c != '\0'; }

// Whether a cell's land covers the whole of its top, bottom, left or right border, so that
// a land cell beside it has no surface there.
bool has(const char* cells, char c) { return std::string(cells).find(c) != std::string::npos; }
bool full_top(char c) { return has("#uvABCD", c); }
bool full_bottom(char c) { return has("#/\\abcd", c); }
// 'n' and 'i' count as closed on the left, and 'm' and 'j' on the right, so a wall next to an
// arcade draws no edge against it. cover treats the same borders as open, and check_border lets
// them pass as lenient.
bool full_left(char c) { return has("#\\cuA>ni", c); }
bool full_right(char c) { return has("#/bvD<mj", c); }

class Grid {
public:
    // Keeps a reference, so the rows must outlive the grid.
    explicit Grid(const std::vector<std::string>& rows) : rows_(rows) {}
    // Everything outside the grid reads as '.', so rows may be short and a whole grid may be
    // empty.
    char at(int col, int row) const {
        if (row < 0 || row >= int(rows_.size()) || col < 0) return '.';
        const std::string& r = rows_[std::size_t(row)];
        return col < int(r.size()) ? r[std::size_t(col)] : '.';
    }
    int rows() const { return int(rows_.size()); }
    int cols() const {
        std::size_t w = 0;
        for (const std::string& r : rows_) w = std::max(w, r.size());
        return int(w);
    }

private:
    const std::vector<std::string>& rows_;
};

// How much of a cell's border its land covers, from the border's start (top or left) in
// halves of a tile: {0, 0} none, {0, 2} all.
struct Cover {
    int from = 0, to = 0;
    bool empty() const { return from == to; }
    bool operator==(const Cover&) const = default;
};
enum class Side { Top, Bottom, Left, Right };

// Gives the exact stretch of border, where the full_ functions only tell whole from not whole. The
// right of 'a' and the left of 'b' are both {1, 2}, the lower half, so "ab" joins into one slope.
Cover cover(char c, Side side) {
    if (!is_land(c)) return {};
    const Cover all{0, 2}, none{}, lower{1, 2}, upper{0, 1};
    switch (side) {
        case Side::Top:
            return has("#uvABCD", c) ? all : none;
        case Side::Bottom:
            return has("#/\\abcd", c) ? all : none;
        case Side::Left:
            if (has("#\\cuA>", c)) return all;
            if (c == 'b' || c == 'd') return lower;
            if (c == 'B' || c == 'D') return upper;
            return none;
        case Side::Right:
            if (has("#/bvD<", c)) return all;
            if (c == 'a' || c == 'c') return lower;
            if (c == 'A' || c == 'C') return upper;
            return none;
    }
    return none;
}

// Cells that choose their piece from their neighbours, and so draw a surface wherever the
// neighbour leaves the border open.
bool adapts(char c) { return c == '#' || c == '='; }
// Arches and their piers cover parts of their borders that no other cell matches; they meet
// what the map maker puts beside them.
bool lenient(char c) { return has("=nmij", c); }

// Passes when both sides cover the same stretch, or when one is open and the other can draw a
// surface there. '#' beside '.' passes; 'a' followed by '.' throws, since half a tile of land
// would end in the air. '#' followed by 'b' throws too: {0, 2} against {1, 2}, and neither is
// open.
void check_border(char a, Side sa, char b, Side sb, int col, int row) {
    const Cover ca = cover(a, sa), cb = cover(b, sb);
    if (ca == cb || (ca.empty() && adapts(b)) || (cb.empty() && adapts(a)) || lenient(a) ||
        lenient(b)) {
        return;
    }
    throw std::invalid_argument("the land of cell " + std::to_string(col) + "," +
                                std::to_string(row) + " ('" + a +
                                "') does not meet its neighbour ('" + b + "')");
}

// Picks a number from 1 to count by the cell's position alone, so the sheet must hold every one of
// them and the same map always gets the same pieces.
std::string variant(const char* form, int count, int col, int row) {
    return std::string(form) + " " +
           std::to_string(1 + art::hash(std::uint32_t(col), std::uint32_t(row), 0xF111) % count);
}

// The piece for the land cell at (col, row), from its own character and its neighbours.
std::string land_piece(const Grid& g, int col, int row, bool feature_fills) {
    const char c = g.at(col, row);
    const char up = g.at(col, row - 1), down = g.at(col, row + 1);
    const char left = g.at(col - 1, row), right = g.at(col + 1, row);
    switch (c) {
        case '/':
            return "slope up";
        case '\\':
            return "slope down";
        case 'a':
            return "slope up low";
        case 'b':
            return "slope up high";
        case 'c':
            return "slope down high";
        case 'd':
            return "slope down low";
        case 'u':
            return "ceiling up";
        case 'v':
            return "ceiling down";
        case 'A':
            return "ceiling up low";
        case 'B':
            return "ceiling up high";
        case 'C':
            return "ceiling down high";
        case 'D':
            return "ceiling down low";
        case '<':
            return "overhang left";
        case '>':
            return "overhang right";
        case 'n':
            return "arch left";
        case 'm':
            return "arch right";
        case 'i':
            return "pier left";
        case 'j':
            return "pier right";
        case '=':
            // The left end is tested first, so a ledge one cell wide becomes "ledge left".
            if (!is_land(left)) return "ledge left";
            if (!is_land(right)) return "ledge right";
            return "ledge";
        case '#':
            break;
        default:
            throw std::invalid_argument(std::string("no land is drawn as '") + c + "'");
    }
    // Under the foot of a slope the slope's cap comes down into this cell.
    if (up == '/') return "foot up";
    if (up == '\\') return "foot down";
    if (up == 'a') return "foot up low";
    if (up == 'd') return "foot down low";
    // A side counts as air when the neighbour leaves any part of that border open, not only when
    // the neighbour is empty.
    const bool air_up = !full_bottom(up), air_down = !full_top(down);
    const bool air_left = !full_right(left), air_right = !full_left(right);
    // Top goes before bottom, and both before the sides, so land one cell high shows only its top
    // surface. A column one cell wide has air on both sides and gets a plain top, not a corner.
    if (air_up) {
        if (air_left && !air_right) return "top left";
        if (air_right && !air_left) return "top right";
        return variant("top", 3, col, row);
    }
    if (air_down) {
        if (air_left && !air_right) return "bottom left";
        if (air_right && !air_left) return "bottom right";
        return variant("bottom", 2, col, row);
    }
    if (air_left) return variant("left", 2, col, row);
    if (air_right) return variant("right", 2, col, row);
    // Uses another third value than variant does, so the rare fills don't follow the pattern of
    // the plain ones. About one inner cell in 19 becomes "fill 5".
    const std::uint32_t h = art::hash(std::uint32_t(col), std::uint32_t(row), 0xF1);
    if (feature_fills && h % 19 == 0) return "fill 5";
    if (feature_fills && h % 23 == 1) return "fill 6";
    return variant("fill", 4, col, row);
}

// The fillet an air cell takes where it lies in an inner corner of plain land, or "".
std::string fillet(const Grid& g, int col, int row) {
    auto plain = [&](int c, int r) { return g.at(c, r) == '#'; };
    const bool left = plain(col - 1, row), right = plain(col + 1, row);
    const bool up = plain(col, row - 1), down = plain(col, row + 1);
    if (left && down && plain(col - 1, row + 1)) return "fillet floor left";
    if (right && down && plain(col + 1, row + 1)) return "fillet floor right";
    if (left && up && plain(col - 1, row - 1)) return "fillet ceiling left";
    if (right && up && plain(col + 1, row - 1)) return "fillet ceiling right";
    return "";
}

// A blank cell takes the first material, so the plan must list at least one. The result refers
// into the plan.
const Material& material_at(const MapPlan& plan, const Grid& materials, int col, int row) {
    char m = materials.at(col, row);
    if (m == '.' || m == ' ') m = plan.materials.front().first;
    for (const auto& [letter, material] : plan.materials) {
        if (letter == m) return material;
    }
    throw std::invalid_argument(std::string("no material is drawn as '") + m + "'");
}

}  // namespace

std::vector<Placement> place_pieces(const MapPlan& plan) {
    const Grid shape(plan.shape), materials(plan.material), things(plan.things);
    // Each cell checks only its right and lower border, so no border is checked twice. Starting at
    // -1 adds the borders between the outside and the first row and column. A '/' in the last
    // column throws, because its full right side would meet nothing.
    for (int row = -1; row < shape.rows(); ++row) {
        for (int col = -1; col < shape.cols(); ++col) {
            const char c = shape.at(col, row);
            check_border(c, Side::Right, shape.at(col + 1, row), Side::Left, col, row);
            check_border(c, Side::Bottom, shape.at(col, row + 1), Side::Top, col, row);
        }
    }
    // Kept apart so that they can be joined in drawing order at the end.
    std::vector<Placement> land, fillets, placed_things;
    for (int row = 0; row < shape.rows(); ++row) {
        for (int col = 0; col < shape.cols(); ++col) {
            if (is_land(shape.at(col, row))) {
                const Material& m = material_at(plan, materials, col, row);
                land.push_back({m.tileset,
                                m.style + " " + land_piece(shape, col, row, plan.feature_fills),
                                col, row});
                continue;
            }
            const std::string corner = fillet(shape, col, row);
            if (!corner.empty()) {
                // The fillet takes the material of the floor or ceiling it rounds off.
                const int from = corner.find("floor") != std::string::npos ? row + 1 : row - 1;
                const Material& m = material_at(plan, materials, col, from);
                fillets.push_back({m.tileset, m.style + " " + corner, col, row});
            }
        }
    }
    for (int row = 0; row < things.rows(); ++row) {
        for (int col = 0; col < things.cols(); ++col) {
            const char t = things.at(col, row);
            if (t == '.' || t == ' ') continue;
            const auto it = plan.legend.find(t);
            if (it == plan.legend.end()) {
                throw std::invalid_argument(std::string("no thing is drawn as '") + t + "'");
            }
            for (std::size_t i = 0; i < it->second.pieces.size(); ++i) {
                // Piece 0 goes on the letter's cell and piece 1 a row higher: an oak at row 4 has
                // its top at row 3.
                placed_things.push_back(
                    {it->second.tileset, it->second.pieces[i], col, row - int(i)});
            }
        }
    }
    // Fillets follow the land and things come last, so that things cover both where they overlap.
    land.insert(land.end(), fillets.begin(), fillets.end());
    land.insert(land.end(), placed_things.begin(), placed_things.end());
    return land;
}

}  // namespace vellumar::examples
