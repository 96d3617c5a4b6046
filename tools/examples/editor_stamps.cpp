#include "examples/editor_stamps.h"

#include <cstring>
#include <optional>
#include <stdexcept>

#include "board/new_board.h"
#include "board/stamping.h"
#include "board/transparent_layer.h"
#include "core/bmp_file.h"
#include "tiles/pick_tile.h"
#include "tiles/tileset_window_model.h"

namespace vellumar::examples {
namespace {

// The generator makes no sound and has no window: its ports do nothing.
class Silence : public MediaPlayer {
public:
    void play_file(const std::string&) override {}
    void set_play_count(int) override {}
    void set_muted(bool) override {}
    void stop() override {}
    void play() override {}
};

class NoEvents : public EventLoopPort {
public:
    void process_events() override {}
    bool escape_down() override { return false; }
    void set_busy_pointer(bool) override {}
};

int preset_index(const std::string& caption) {
    for (int i = 0; i < kPresetCount; ++i) {
        if (caption == kPresets[i].caption) return i;
    }
    throw std::invalid_argument("no preset is called \"" + caption + "\"");
}

}  // namespace

struct EditorStamps::Editor {
    EditorState state;
    Board board;
    UndoRing ring;
    TileSlots slots;
    Silence cue, music;
    SoundCues sound{cue, music, "sounds"};
    NoEvents loop;
    TilesetWindowState window_state;
    Surface tileset{1, 1, true, true};
    std::optional<TilesetWindowModel> window;
    PressContext press{state, board, ring, slots, sound, loop};
};

EditorStamps::EditorStamps() : editor_(std::make_unique<Editor>()) {
    apply_board_colors(editor_->board, BoardType::BlackNoGrid);
    draw_new_board(editor_->state, editor_->board);
}

EditorStamps::~EditorStamps() = default;

void EditorStamps::open_tileset(const std::string& path, const std::string& preset, ColorRef key) {
    Editor& e = *editor_;
    const Picture bitmap = load_bmp(path);
    e.tileset.set_picture(bitmap);
    int key_x = -1, key_y = -1;
    for (int y = 0; y < bitmap.height() && key_x < 0; ++y) {
        for (int x = 0; x < bitmap.width() && key_x < 0; ++x) {
            if (bitmap.at(x, y) == key) key_x = x, key_y = y;
        }
    }
    if (key_x < 0) throw std::runtime_error(path + " shows no see-through colour");
    e.window.emplace(e.state, e.slots, e.window_state);
    e.window->apply_preset(preset_index(preset));
    e.window->start_colour_picking();
    e.window->hover(e.tileset, float(key_x), float(key_y));
    lock_hover_color(e.state, e.window_state, e.sound);
    e.window->finish_colour_picking();
    if (e.state.layer_mode != LayerMode::Transparent) {
        LayerSwitchContext layers{e.state, e.slots, e.window_state.hover_color,
                                  e.sound, e.loop,  [] {}};
        switch_to_transparent(layers);
    }
}

void EditorStamps::stamp(int x, int y, int board_x, int board_y) {
    Editor& e = *editor_;
    if (!e.window) throw std::logic_error("no tile set is open");
    PickContext pick{e.state, e.slots, e.window_state, *e.window, e.tileset, e.sound, e.loop};
    e.window->move_square(float(x), float(y));
    if (!pick_tile(MouseButton::Left, float(x), float(y), pick).picked) {
        throw std::runtime_error("the tile-set window took no tile");
    }
    press_on_board(MouseButton::Left, float(board_x), float(board_y), e.press);
    commit(e.board.map, e.board.mapstore);
}

Picture EditorStamps::board() const { return editor_->board.mapstore.snapshot(); }

}  // namespace vellumar::examples
