/*
 * Drives the editor's own model without a screen, so that a program can stamp tiles by the same
 * steps as a mouse. The ports handed to the editor do nothing or give empty answers, except that a
 * message box becomes an exception. The constructor starts the editor, open_tileset readies one
 * sheet and its key colour, and stamp then picks from that sheet and clicks the board.
 */
#include "examples/editor_stamps.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "core/bmp_file.h"
#include "shell/editor.h"

namespace vellumar::examples {
namespace {

// The generator makes no sound, shows no window and waits for nothing: its ports do nothing.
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
    bool yielding() const override { return false; }
    bool escape_down() override { return false; }
    void set_busy_pointer(bool) override {}
};

// Nothing asks a question in the steps the generator takes; a message would be a fault.
class NoDialogs : public DialogPort {
public:
    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon,
                          MessageButtons) override {
        throw std::runtime_error("the editor said \"" + title + "\": " + text);
    }
    std::optional<std::string> save_file(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> open_file(const FileDialogRequest&) override { return {}; }
    std::string input_box(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    std::optional<ColorRef> choose_color(ColorRef) override { return {}; }
};

// The board catches up with each stamp when the generator commits it, as at a refresh tick.
class StillTimers : public TimerPort {
    struct Still : Timer {
        void start(int) override {}
        void stop() override {}
        bool active() const override { return false; }
    };

public:
    // Drops the callback, so no timed work runs through this port; stamp commits the board itself
    // instead.
    std::unique_ptr<Timer> make_timer(const std::string&, bool, std::function<void()>) override {
        return std::make_unique<Still>();
    }
};

int preset_index(const std::string& caption) {
    for (int i = 0; i < kPresetCount; ++i) {
        if (caption == kPresets[i].caption) return i;
    }
    throw std::invalid_argument("no preset is called \"" + caption + "\"");
}

// The program folder that holds a Tiles folder.
std::string program_folder(const std::string& tiles_folder) {
    // "app/Tiles" gives "app". Normalizing first resolves dots, so "app/x/../Tiles" gives "app" as
    // well.
    return std::filesystem::path(tiles_folder).lexically_normal().parent_path().string();
}

}  // namespace

struct EditorStamps::Session {
    explicit Session(const std::string& tiles_folder)
        : editor(AppDir(program_folder(tiles_folder)), Ports{dialogs, cue, music, loop, timers},
                 window) {}

    // The order matters: members are built from top to bottom and destroyed in reverse. The
    // editor's constructor takes the ports and the view, so they must stand before it, and they
    // outlive it. The tile-set window comes last and lets go of its share first.
    NoDialogs dialogs;
    Silence cue, music;
    NoEvents loop;
    StillTimers timers;
    HeadlessView window;
    Editor editor;
    std::shared_ptr<TilesetWindowModel> tileset;
};

EditorStamps::EditorStamps(const std::string& tiles_folder)
    : session_(std::make_unique<Session>(tiles_folder)) {
    session_->editor.start_up();
}

EditorStamps::~EditorStamps() = default;

void EditorStamps::open_tileset(const std::string& file_name, const std::string& preset,
                                ColorRef key) {
    Editor& editor = session_->editor;
    editor.tileset_file_chosen(0, file_name, false);
    std::shared_ptr<TilesetWindowModel> window = editor.open_tileset_window(0);
    if (!window->loaded()) throw std::runtime_error("the tile set " + file_name + " did not open");
    window->restore_step();
    window->apply_preset(preset_index(preset));
    const Surface& bitmap = window->bitmap();
    // Searches row by row from the top left; key_x doubles as the "found" flag that ends both
    // loops.
    int key_x = -1, key_y = -1;
    for (int y = 0; y < bitmap.height() && key_x < 0; ++y) {
        for (int x = 0; x < bitmap.width() && key_x < 0; ++x) {
            if (bitmap.get_pixel(x, y) == key) key_x = x, key_y = y;
        }
    }
    if (key_x < 0) throw std::runtime_error(file_name + " shows no see-through colour");
    window->masking_clicked();
    // The lock takes no colour argument: the pointer must first rest on a pixel of the key colour.
    window->hover(float(key_x), float(key_y));
    window->lock_hover_color();
    window->done_clicked();
    // The mode belongs to the editor and not to the sheet, so it may already be set when a second
    // sheet is opened.
    if (editor.state().layer_mode != LayerMode::Transparent) editor.transparent_clicked();
    // Stored last, so a step that throws leaves the session with the window it had before.
    session_->tileset = window;
}

void EditorStamps::stamp(int x, int y, int board_x, int board_y) {
    Session& s = *session_;
    if (!s.tileset) throw std::logic_error("no tile set is open");
    // The selection square has to be moved onto the tile before the click that picks it.
    s.tileset->move_square(float(x), float(y));
    if (!s.tileset->pick(MouseButton::Left, float(x), float(y)).picked) {
        throw std::runtime_error("the tile-set window took no tile");
    }
    s.editor.board_mouse_down(MouseButton::Left, float(board_x), float(board_y));
    s.editor.board_mouse_up(MouseButton::Left, float(board_x), float(board_y));
    s.editor.commit_board();
}

Picture EditorStamps::board() const { return session_->editor.board().mapstore.snapshot(); }

}  // namespace vellumar::examples
