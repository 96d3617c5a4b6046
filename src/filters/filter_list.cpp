/*
 * Looks up a filter by its listed text in one constant table, gathers what it reads and runs it on
 * a surface. Both ways of running go through filter_run, which finds the entry, copies the
 * settings and, for Colorize, asks for the tint before any pixel changes. apply_filter stops after
 * the pixels, while run_filter also appends the same run to the slot's recipe so that it can be
 * repeated. The settings frames draw on the same table for what to show and which default to
 * restore.
 */
#include "filters/filter_list.h"

#include "filters/color_filters.h"
#include "filters/neighbourhood_filters.h"
#include "filters/reflections.h"

namespace vellumar {

// Constant, so that benchmarks and tests may read it while they register at start-up.
constinit const std::array<FilterEntry, 15> kFilterEntries{{
    {"Neon", "frmNeon", &FilterSettings::neon, "4",
     [](Surface& s, const FilterInputs& in) { apply_neon(s, in.settings.neon); }},
    {"Burn", "frmBurn", &FilterSettings::burn, "1",
     [](Surface& s, const FilterInputs& in) { apply_burn(s, in.settings.burn); }},
    {"Grayscale", "frmGrayscale", &FilterSettings::grayscale, "0",
     [](Surface& s, const FilterInputs& in) { apply_grayscale(s, in.settings.grayscale); }},
    {"Black & White", "frmBlacknWhite", &FilterSettings::black_white, "127",
     [](Surface& s, const FilterInputs& in) { apply_black_white(s, in.settings.black_white); }},
    {"Colorize", "", nullptr, "",
     [](Surface& s, const FilterInputs& in) { apply_colorize(s, in.tint); }},
    {"Pixelize", "frmPixelize", &FilterSettings::pixel, "2",
     [](Surface& s, const FilterInputs& in) { apply_pixelize(s, in.settings.pixel); }},
    {"Sponge", "frmSponge", &FilterSettings::sponge, "25",
     [](Surface& s, const FilterInputs& in) { apply_sponge(s, in.settings.sponge); }},
    {"Modern", "", nullptr, "", [](Surface& s, const FilterInputs&) { apply_modern(s); }},
    {"Invert", "frmBGR", nullptr, "",
     [](Surface& s, const FilterInputs& in) { apply_invert(s, in.settings.channels); }},
    {"Blur", "frmBGR", nullptr, "",
     [](Surface& s, const FilterInputs& in) { apply_blur(s, in.settings.channels); }},
    {"Fog", "frmBGR", nullptr, "",
     [](Surface& s, const FilterInputs& in) { apply_fog(s, in.settings.channels); }},
    {"Reflect Left", "", nullptr, "",
     [](Surface& s, const FilterInputs&) { apply_reflect_left(s); }},
    {"Reflect Right", "", nullptr, "",
     [](Surface& s, const FilterInputs&) { apply_reflect_right(s); }},
    {"Reflect Top", "", nullptr, "", [](Surface& s, const FilterInputs&) { apply_reflect_top(s); }},
    {"Reflect Bottom", "", nullptr, "",
     [](Surface& s, const FilterInputs&) { apply_reflect_bottom(s); }},
}};

namespace {

// A filter bound to its inputs, ready to run more than once. The entry pointer refers to the
// constant table, which lasts as long as the program, so copies kept in a recipe stay valid.
struct FilterRun {
    const FilterEntry* entry;
    // Held by value: a recipe step recorded with burn "2" still burns by 2 after the panel is
    // changed to "3".
    FilterInputs inputs;
};

// The procedure listed as `entry` with what it reads now; Colorize's chooser opens on
// `chooser_color`, which takes the tint it accepts. No procedure for an unknown entry;
// no inputs when Colorize is cancelled, which leaves the tile.
std::optional<FilterRun> filter_run(std::string_view entry, const FilterSettings& settings,
                                    ColorRef& chooser_color, DialogPort& dialogs, bool& known) {
    // Tells apart the two empty results: false with no run means no such entry, true with no run
    // means the colour chooser was cancelled.
    known = false;
    for (const FilterEntry& e : kFilterEntries) {
        if (e.text != entry) continue;
        known = true;
        FilterRun run{&e, {settings, colors::black}};
        if (e.text == "Colorize") {
            const std::optional<ColorRef> tint = dialogs.choose_color(chooser_color);
            if (!tint) return std::nullopt;
            // Only the low 24 bits are kept, so 0x01345678 becomes 0x345678. The reference writes
            // the accepted colour back to the caller, and a cancelled chooser never gets this far.
            chooser_color = *tint & 0xFFFFFF;
            run.inputs.tint = chooser_color;
        }
        return run;
    }
    return std::nullopt;
}

}  // namespace

// An entry without a frame gives an empty text, which differs from nullopt for an unknown entry.
std::optional<std::string_view> settings_frame_of(std::string_view entry) {
    for (const FilterEntry& e : kFilterEntries) {
        if (e.text == entry) return e.frame;
    }
    return std::nullopt;
}

void default_label_click(std::string_view frame, FilterSettings& settings) {
    // There is no early exit because several entries can share a frame. Entries with a null
    // setting are passed over, which also makes an empty frame name harmless.
    for (const FilterEntry& e : kFilterEntries) {
        if (e.frame == frame && e.setting) settings.*e.setting = std::string(e.default_value);
    }
}

bool apply_filter(std::string_view entry, Surface& store, const FilterSettings& settings,
                  ColorRef& chooser_color, DialogPort& dialogs) {
    bool known = false;
    const std::optional<FilterRun> run = filter_run(entry, settings, chooser_color, dialogs, known);
    // A cancelled Colorize skips the run yet still returns true, since the entry was found.
    if (run) run->entry->run(store, run->inputs);
    return known;
}

bool run_filter(std::string_view entry, TileSlots& slots, EditorState& editor,
                const FilterSettings& settings, DialogPort& dialogs) {
    bool known = false;
    const std::optional<FilterRun> run =
        filter_run(entry, settings, editor.chooser_color, dialogs, known);
    // Leaves both the store and the recipe untouched, whether the entry is unknown (false) or its
    // chooser was cancelled (true).
    if (!run) return known;
    TileSlot& slot = slots.slot(editor.current_slot);
    // Runs before the step is recorded, so a filter that throws adds nothing to the recipe.
    run->entry->run(slot.store, run->inputs);
    // Filters read nothing but the store and these inputs, so running them again on the same
    // store gives the same pixels.
    slot.recipe.filters.push_back(
        [run = *run](Surface& store) { run.entry->run(store, run.inputs); });
    return true;
}

void effectlist_dblclick(std::string_view entry, TileSlots& slots, EditorState& editor,
                         const FilterSettings& settings, DialogPort& dialogs, SoundCues& sound) {
    // The result is ignored on purpose: an unknown entry or a cancelled chooser still leads on to
    // the sound.
    run_filter(entry, slots, editor, settings, dialogs);
    sound.play_cue("new.wav");
}

}  // namespace vellumar
