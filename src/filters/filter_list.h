#pragma once
// The filter list of the Effects panel (Effectlist): one table of its fifteen entries, each
// with the settings frame a click on it shows, the control it reads with that control's
// default, and its procedure; and the double click that runs one on the current slot's store.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialog_port.h"
#include "core/sound_cues.h"
#include "filters/filter_frame.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"

namespace vellumar {

// What the settings frames' controls hold, read by the filters when they run.
struct FilterSettings {
    std::string neon = "4";           // txtNeon, "Brightness"
    std::string burn = "1";           // txtburn, "Burnin Value"
    std::string grayscale = "0";      // cmbGrayscale: "0", "1", "2" or "3"
    std::string black_white = "127";  // txtBlackNWhite
    std::string pixel = "3";          // txtPixel, "Pixel Value"
    std::string sponge = "25";        // txtSponge, "Sponge Depth"
    ChannelSelection channels;        // Cred, Cgreen, Cblue
};

// What a filter's procedure reads beside its store: its settings, and Colorize's tint.
struct FilterInputs {
    FilterSettings settings;
    ColorRef tint = colors::black;
};

// One entry of the list, with all that the list, its settings frames and a run know of it.
struct FilterEntry {
    std::string_view text;   // as listed
    std::string_view frame;  // the settings frame a click on it shows; "" for none
    // The frame's control that its "Default" label resets, and the value it puts there;
    // null for the entries whose frame has no such label (frmBGR) or that have no frame.
    std::string FilterSettings::*setting;
    std::string_view default_value;
    void (*run)(Surface& store, const FilterInputs& in);
};

// The fifteen entries, in list order.
extern const std::array<FilterEntry, 15> kFilterEntries;

// The click on the list: the frame to show alone ("" hides all seven), or nullopt when the
// text names no entry (nothing selected), which changes nothing.
std::optional<std::string_view> settings_frame_of(std::string_view entry);

// The click on a settings frame's "Default" label: puts the frame's default into its
// control. Pixelize's default is "2", not its start value "3"; Sponge's is its start value
// "25". frmBGR has no such label and nothing changes.
void default_label_click(std::string_view frame, FilterSettings& settings);

// Runs the filter listed as `entry` on `store`, reading its parameter from `settings`;
// false when no entry has that text. Colorize's chooser opens on `chooser_color` (the colour
// last accepted in any colour chooser), which takes the tint it accepts.
bool apply_filter(std::string_view entry, Surface& store, const FilterSettings& settings,
                  ColorRef& chooser_color, DialogPort& dialogs);

// Runs the filter listed as `entry` on the store of the slot named by current_slot, and adds
// it, with what it read, to the slot's recipe. No other pixels change: not the main copies,
// masks or the other slot, nor the editor state (only the chooser's colour, after Colorize).
// False when no entry has that text.
bool run_filter(std::string_view entry, TileSlots& slots, EditorState& editor,
                const FilterSettings& settings, DialogPort& dialogs);

// The double click on the list: runs the selected entry's filter, then plays new.wav in
// every case, a filter or not.
void effectlist_dblclick(std::string_view entry, TileSlots& slots, EditorState& editor,
                         const FilterSettings& settings, DialogPort& dialogs, SoundCues& sound);

}  // namespace vellumar
