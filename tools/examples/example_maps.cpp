#include "examples/example_maps.h"

#include <algorithm>

namespace vellumar::examples {
namespace {

const char* const kEarth = "Earth and Grass.bmp";
const char* const kRock = "Rock.bmp";

MapPlan island() {
    MapPlan m;
    m.file = "Example Island.bmp";
    m.materials = {{'e', {kEarth, "earth"}}, {'r', {kRock, "rock"}}};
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

MapPlan cave() {
    MapPlan m;
    m.file = "Example Cave.bmp";
    m.materials = {{'r', {kRock, "rock"}}, {'i', {kIce, "ice"}}};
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

MapPlan castle() {
    MapPlan m;
    m.file = "Example Castle.bmp";
    m.feature_fills = false;
    m.materials = {{'b', {kBricks, "brick"}}, {'g', {kGirders, "steel"}}};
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

std::vector<MapPlan> set_maps(const std::vector<art::TileSet>& sets) {
    const MapPlan outline = island();
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<MapPlan> maps;
    for (const art::TileSet& set : sets) {
        std::vector<Thing> standing, hanging;
        for (const art::Piece& p : set.pieces) {
            const bool tall =
                std::any_of(set.pieces.begin(), set.pieces.end(),
                            [&](const art::Piece& q) { return q.name == p.name + " top"; });
            if (p.role == art::Role::Decoration) {
                standing.push_back(
                    {set.file, tall ? std::vector<std::string>{p.name, p.name + " top"}
                                    : std::vector<std::string>{p.name}});
            }
            if (p.role == art::Role::Hanging) hanging.push_back({set.file, {p.name}});
        }
        for (const art::Piece& p : set.pieces) {
            const std::string suffix = " fill 1";
            if (p.name.size() <= suffix.size() ||
                p.name.compare(p.name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            MapPlan m;
            const std::string style = p.name.substr(0, p.name.size() - suffix.size());
            m.file = style + ".bmp";
            m.materials = {{'x', {set.file, style}}};
            m.shape = outline.shape;
            m.things.assign(outline.shape.size(), std::string(outline.shape[0].size(), '.'));
            std::size_t next_standing = 0, next_hanging = 0, letter = 0;
            auto land = [&](int c, int r) {
                return r >= 0 && r < int(m.shape.size()) &&
                       m.shape[std::size_t(r)][std::size_t(c)] == '#';
            };
            auto air = [&](int c, int r) {
                return r >= 0 && r < int(m.shape.size()) &&
                       m.shape[std::size_t(r)][std::size_t(c)] == '.';
            };
            for (int r = 0; r < int(m.shape.size()); ++r) {
                for (int c = 1; c + 1 < int(m.shape[0].size()); ++c) {
                    // On flat ground with ground on both sides, and under flat undersides.
                    const bool ground = air(c, r) && land(c, r + 1) && land(c - 1, r + 1) &&
                                        land(c + 1, r + 1) && !land(c - 1, r) && !land(c + 1, r);
                    const bool ceiling = air(c, r) && land(c, r - 1) && land(c - 1, r - 1) &&
                                         land(c + 1, r - 1) && air(c, r + 1);
                    const Thing* thing = nullptr;
                    if (ground && !standing.empty())
                        thing = &standing[next_standing++ % standing.size()];
                    if (ceiling && !hanging.empty())
                        thing = &hanging[next_hanging++ % hanging.size()];
                    if (!thing || letter >= letters.size()) continue;
                    if (thing->pieces.size() > 1 && (r < 1 || !air(c, r - 1))) continue;
                    m.legend[letters[letter]] = *thing;
                    m.things[std::size_t(r)][std::size_t(c)] = letters[letter++];
                }
            }
            maps.push_back(m);
        }
    }
    return maps;
}

}  // namespace vellumar::examples
