/*
 * Holds three hand-drawn map plans and generates one test plan for each land style of the given
 * tile sets. A plan is a stack of character grids of equal size: shape says where land lies and
 * how it slopes, material which style it is drawn in, and things what is put on top, through the
 * legend. The generated plans borrow the island's shape and fill the things grid by rule, so a
 * change to that shape alters them too.
 */
#include "examples/example_maps.h"

#include <algorithm>

namespace vellumar::examples {
namespace {

const char* const kEarth = "Earth and Grass.bmp";
const char* const kRock = "Rock.bmp";

// An earth island on the left that meets a rock cliff on the right, with a ledge in the air and a
// bridge over a gap.
MapPlan island() {
    MapPlan m;
    m.file = "Example Island.bmp";
    // The first entry is also the default: a '.' in the material grid means this one, here earth.
    m.materials = {{'e', {kEarth, "earth"}}, {'r', {kRock, "rock"}}};
    // Fifteen rows of 40 cells. A backslash is escaped, so rows that hold one look a character too
    // long in the source. Neighbouring slope characters must fit together or place_pieces throws:
    // "ab" climbs one row over two cells and "cd" comes down again, while '/' and '\' do it in one
    // cell.
    m.shape = {
        "........................................",  "........................................",
        "........................................",  ".......................=====............",
        "........................................",  ".........ab###cd........................",
        ".......ab#######\\............../######>.", "....../##########\\............/#######..",
        "...../#AB....CD###cd........ab########..",  "...ab##..........#####.....###########..",
        "../####....##....######...############..",  "./#####################...############..",
        ".######################...############..",  ".######################...############..",
        ".######################...############..",
    };
    // Rock begins at column 25 from row 6 down; everything else is left to the default.
    m.material = {
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", "........................................",
        ".........................rrrrrrrrrrrrrrr", ".........................rrrrrrrrrrrrrrr",
        ".........................rrrrrrrrrrrrrrr", ".........................rrrrrrrrrrrrrrr",
        ".........................rrrrrrrrrrrrrrr", ".........................rrrrrrrrrrrrrrr",
        ".........................rrrrrrrrrrrrrrr", ".........................rrrrrrrrrrrrrrr",
        ".........................rrrrrrrrrrrrrrr",
    };
    // Each letter stands in the air cell that the thing occupies, not in the land under it. The
    // 'T' at column 11 of row 4 stands on the flat "###" of row 5, and its second piece goes to
    // row 3. The bridge in row 9 fills columns 22 to 26, exactly the gap between the land at 21
    // and 27. As a thing it has no borders to match.
    m.things = {
        "........................................", "........................................",
        "........................m.g.............", "........................................",
        "...........Tyf..........................", "................................bT.Oct..",
        "........................................", "........................................",
        "..........RV........yS.....A............", "............m.........[===].............",
        "........c.....s.O.......................", "........................................",
        "........................................", "........................................",
        "........................................",
    };
    // A thing's first piece goes on the letter's own cell and each further piece one row higher,
    // so a base must be listed before its top. Characters here are separate from those of the
    // shape grid: '=' is a bridge in things but a ledge in shape.
    m.legend = {
        {'T', {kEarth, {"oak", "oak top"}}},
        {'A', {kEarth, {"apple tree", "apple tree top"}}},
        {'f', {kEarth, {"daisies"}}},
        {'t', {kEarth, {"tulips"}}},
        {'b', {kEarth, {"bluebells"}}},
        {'g', {kEarth, {"tall grass"}}},
        {'m', {kEarth, {"mushrooms"}}},
        {'y', {kEarth, {"berry bush"}}},
        {'l', {kEarth, {"log"}}},
        {'S', {kEarth, {"signpost"}}},
        {'R', {kEarth, {"roots"}}},
        {'[', {kEarth, {"bridge left"}}},
        {'=', {kEarth, {"bridge"}}},
        {']', {kEarth, {"bridge right"}}},
        {'c', {kRock, {"crystals"}}},
        {'O', {kRock, {"boulder"}}},
        {'s', {kRock, {"stones"}}},
        {'V', {kEarth, {"vines"}}},
    };
    return m;
}

const char* const kIce = "Ice and Snow.bmp";
const char* const kBricks = "Bricks.bmp";
const char* const kGirders = "Girders.bmp";

// Two linked rock chambers and an ice cave, with a shaft between the two materials.
MapPlan cave() {
    MapPlan m;
    m.file = "Example Cave.bmp";
    m.materials = {{'r', {kRock, "rock"}}, {'i', {kIce, "ice"}}};
    // Columns 27 and 28 stay open from top to bottom and form the shaft. Row 7 is open from column
    // 4 to 25, which joins the two rock chambers, and from 27 to 37, which joins the shaft to the
    // ice cave.
    m.shape = {
        "........................................",  ".....ab#####cd....ab######..............",
        ".ab########################..#####cd....",  "#################u.......v#..###########",
        "#################.........#..###########",  "####AB......CD###.........#..###########",
        "####..........###.........#..#AB...CD###",  "####......................#...........##",
        "####..........#############...........##",  "####..........#############...........##",
        "####\\......../#############...........##", "###########################..###########",
        "###########################..###########",  "###########################..###########",
        "###########################..###########",
    };
    // Ice begins at column 29, the right wall of the shaft, so rock and ice land do not touch each
    // other.
    m.material = {
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii", ".............................iiiiiiiiiii",
        ".............................iiiiiiiiiii",
    };
    // Hanging things go in the air cell right under a ceiling: 'k', 'M' and 'n' in row 3 hang from
    // the land of row 2. Standing things go in the cell right above a floor, such as the signpost
    // in row 7 over row 8.
    m.things = {
        "........b.m..........o.x................", "...T..........................P.wyp.....",
        "......................................z.", "....................k.M.n...............",
        "........................................", ".......k.L.n............................",
        "................................JI......", "..................mS.x.a................",
        "........................................", "........................................",
        "......s.c.G.O..................q.h.w.z..", "........................................",
        "........................................", "........................................",
        "........................................",
    };
    // The letters belong to this plan alone. 's' is stalagmites here but stones on the island, and
    // 'O' is stones here but a boulder there, so rows can't be copied between maps without
    // checking the legend.
    m.legend = {
        {'T', {kRock, {"dead tree", "dead tree top"}}},
        {'b', {kRock, {"boulder"}}},
        {'m', {kRock, {"mossy stones"}}},
        {'o', {kRock, {"moss"}}},
        {'x', {kRock, {"crate"}}},
        {'S', {kRock, {"signpost"}}},
        {'a', {kRock, {"stalagmite"}}},
        {'s', {kRock, {"stalagmites"}}},
        {'c', {kRock, {"crystals"}}},
        {'G', {kRock, {"big crystal"}}},
        {'O', {kRock, {"stones"}}},
        {'k', {kRock, {"stalactites"}}},
        {'L', {kRock, {"long stalactite"}}},
        {'M', {kRock, {"hanging moss"}}},
        {'n', {kRock, {"lantern"}}},
        {'P', {kIce, {"snowy pine", "snowy pine top"}}},
        {'w', {kIce, {"snowman"}}},
        {'y', {kIce, {"snowy bush"}}},
        {'p', {kIce, {"small pine"}}},
        {'I', {kIce, {"icicles"}}},
        {'J', {kIce, {"long icicle"}}},
        {'q', {kIce, {"ice crystals"}}},
        {'h', {kIce, {"ice spike"}}},
        {'z', {kIce, {"snowy stones"}}},
    };
    return m;
}

// A brick castle with an arcade on the left and a steel girder structure on the right.
MapPlan castle() {
    MapPlan m;
    m.file = "Example Castle.bmp";
    // Stops land_piece from scattering "fill 5" and "fill 6" by hash. The castle puts "brick fill
    // 5" at chosen cells instead, through the letter 'W'.
    m.feature_fills = false;
    m.materials = {{'b', {kBricks, "brick"}}, {'g', {kGirders, "steel"}}};
    // The pairs "nm" in row 6 are three arches, and the "ij" pairs below are their piers, down to
    // the ground of row 11. The gap at columns 20 and 21 parts the brick ground from the steel.
    m.shape = {
        "........................................", "........................................",
        "........................................", "...#####................................",
        "...#####......###.......................", "...#####......###.......................",
        "...#####nmnmnm###.......................", "...#####ijijij###.......................",
        "...#####ijijij###.......................", "...#####ijijij###......../#######cd.....",
        "...#####ijijij###......./###############", "####################..##################",
        "####################..##################", "####################..##################",
        "####################..##################",
    };
    m.material = {
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg", "......................gggggggggggggggggg",
        "......................gggggggggggggggggg",
    };
    // Things may lie over land: each 'W' falls on a '#' cell and covers the plain fill there. The
    // girder slope steps one column left with each row down, with an 'f' directly under each '/'.
    // The crossings at columns 30 and 35 of row 5 carry the uprights; the left one ends in row 8
    // and the right one in row 9, because the land under it lies a row lower.
    m.things = {
        "........................................", "........................................",
        "...wwFww................................", "..............wFw.......................",
        "............................xk..de..a...", ".....W...u.L.c............./--+----+->..",
        "...............W........../fY.|.H..|....", "........................./f...|.H..|....",
        "....W.W................./f..oq_sH..|....", "......................./f.........._.xhv",
        ".br..D............L.../f................", "....................<>..................",
        "........................................", "........................................",
        "........................................",
    };
    m.legend = {
        {'w', {kBricks, {"brick battlements"}}},
        {'F', {kBricks, {"flag"}}},
        {'W', {kBricks, {"brick fill 5"}}},
        {'D', {kBricks, {"brick door"}}},
        {'u', {kBricks, {"urn with flowers"}}},
        {'L', {kBricks, {"lamp post", "lamp post top"}}},
        {'c', {kBricks, {"cannon"}}},
        {'b', {kBricks, {"bench"}}},
        {'r', {kBricks, {"rubble"}}},
        {'/', {kGirders, {"girder up"}}},
        {'f', {kGirders, {"girder up foot"}}},
        {'-', {kGirders, {"girder"}}},
        {'<', {kGirders, {"girder left"}}},
        {'>', {kGirders, {"girder right"}}},
        {'+', {kGirders, {"girder cross"}}},
        {'|', {kGirders, {"upright"}}},
        {'_', {kGirders, {"upright foot"}}},
        {'H', {kGirders, {"ladder"}}},
        {'Y', {kGirders, {"lamp"}}},
        {'x', {kGirders, {"crate"}}},
        {'k', {kGirders, {"crates"}}},
        {'d', {kGirders, {"red drum"}}},
        {'e', {kGirders, {"blue drum"}}},
        {'a', {kGirders, {"hazard drum"}}},
        {'q', {kGirders, {"first aid crate"}}},
        {'s', {kGirders, {"steel crate"}}},
        {'o', {kGirders, {"traffic cone"}}},
        {'h', {kGirders, {"rusty drum"}}},
        {'v', {kGirders, {"warning sign"}}},
    };
    return m;
}

}  // namespace

std::vector<MapPlan> example_maps() { return {island(), cave(), castle()}; }

namespace {

// The things of a set that stand on the ground (tall ones with their top) and that hang.
struct SetThings {
    std::vector<Thing> standing, hanging;
};

// Sorts a set's pieces by role and keeps the sheet's order. A decoration is tall when the set also
// has a piece of the same name plus " top"; the base is put first because place_pieces stacks
// upwards.
SetThings things_of(const art::TileSet& set) {
    SetThings things;
    auto has = [&](const std::string& name) {
        return std::any_of(set.pieces.begin(), set.pieces.end(),
                           [&](const art::Piece& q) { return q.name == name; });
    };
    for (const art::Piece& p : set.pieces) {
        if (p.role == art::Role::Decoration) {
            Thing t{set.file, {p.name}};
            if (has(p.name + " top")) t.pieces.push_back(p.name + " top");
            things.standing.push_back(t);
        }
        if (p.role == art::Role::Hanging) things.hanging.push_back({set.file, {p.name}});
    }
    return things;
}

// The names a set's land pieces start with: one for each land style.
std::vector<std::string> styles_of(const art::TileSet& set) {
    std::vector<std::string> styles;
    const std::string suffix = " fill 1";
    for (const art::Piece& p : set.pieces) {
        if (p.name.size() > suffix.size() && p.name.ends_with(suffix)) {
            styles.push_back(p.name.substr(0, p.name.size() - suffix.size()));
        }
    }
    return styles;
}

// Puts the things in turn on every flat piece of ground with ground on both sides, and
// under every flat underside.
void spread_things(MapPlan& m, const SetThings& things) {
    // Every placed thing takes a fresh letter, even when the same thing comes round again, so a
    // map holds at most 62. After that the remaining cells stay bare.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The width of the first row is used for every row, so the shape must have at least one row
    // and all rows must be equally long.
    const int rows = int(m.shape.size()), cols = int(m.shape[0].size());
    m.things.assign(std::size_t(rows), std::string(std::size_t(cols), '.'));
    // Only the row is checked, as the loop keeps c - 1 and c + 1 inside the map. A row off the map
    // matches no character, not even '.', so nothing hangs in the bottom row and no tall thing
    // stands in the top one.
    auto is = [&](int c, int r, char ch) {
        return r >= 0 && r < rows && m.shape[std::size_t(r)][std::size_t(c)] == ch;
    };
    std::size_t standing = 0, hanging = 0, letter = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c + 1 < cols && letter < letters.size(); ++c) {
            if (!is(c, r, '.')) continue;
            // Three '#' in a row are needed below, and no '#' at either side. Over the island's
            // "ab###cd" in row 5, only the middle cell qualifies: column 12 of row 4, which is
            // also the first place found.
            const bool ground = is(c, r + 1, '#') && is(c - 1, r + 1, '#') &&
                                is(c + 1, r + 1, '#') && !is(c - 1, r, '#') && !is(c + 1, r, '#');
            // The cell below must be open as well, so a hanging thing isn't squeezed into a
            // passage one cell high.
            const bool ceiling = is(c, r - 1, '#') && is(c - 1, r - 1, '#') &&
                                 is(c + 1, r - 1, '#') && is(c, r + 1, '.');
            const Thing* thing = nullptr;
            if (ground && !things.standing.empty()) {
                // The counter moves on even if the thing is then refused for want of room above. A
                // tall thing that doesn't fit loses its turn, and the next place gets the next
                // thing instead of trying the same one again.
                thing = &things.standing[standing++ % things.standing.size()];
            } else if (ceiling && !things.hanging.empty()) {
                thing = &things.hanging[hanging++ % things.hanging.size()];
            }
            if (!thing || (thing->pieces.size() > 1 && !is(c, r - 1, '.'))) continue;
            m.legend[letters[letter]] = *thing;
            m.things[std::size_t(r)][std::size_t(c)] = letters[letter++];
        }
    }
}

}  // namespace

// The style's name becomes the file name, so styles need different names across all sets if each
// is to keep its own picture.
std::vector<MapPlan> set_maps(const std::vector<art::TileSet>& sets) {
    std::vector<MapPlan> maps;
    for (const art::TileSet& set : sets) {
        const SetThings things = things_of(set);
        for (const std::string& style : styles_of(set)) {
            MapPlan m;
            m.file = style + ".bmp";
            // The letter 'x' is never drawn. The material grid stays empty, every cell reads as
            // '.', and that falls back to this first entry.
            m.materials = {{'x', {set.file, style}}};
            m.shape = island().shape;
            spread_things(m, things);
            maps.push_back(m);
        }
    }
    return maps;
}

}  // namespace vellumar::examples
