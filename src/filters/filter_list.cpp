#include "filters/filter_list.h"

#include "filters/color_filters.h"
#include "filters/neighbourhood_filters.h"
#include "filters/reflections.h"

namespace vellumar {
namespace {

// What a filter's procedure reads beside its store: its settings, and Colorize's tint.
struct FilterInputs {
    FilterSettings settings;
    ColorRef tint = colors::black;
};

struct Procedure {
    std::string_view entry;
    void (*run)(Surface& store, const FilterInputs& in);
};

constexpr Procedure kProcedures[] = {
    {"Neon", [](Surface& s, const FilterInputs& in) { apply_neon(s, in.settings.neon); }},
    {"Burn", [](Surface& s, const FilterInputs& in) { apply_burn(s, in.settings.burn); }},
    {"Grayscale",
     [](Surface& s, const FilterInputs& in) { apply_grayscale(s, in.settings.grayscale); }},
    {"Black & White",
     [](Surface& s, const FilterInputs& in) { apply_black_white(s, in.settings.black_white); }},
    {"Colorize", [](Surface& s, const FilterInputs& in) { apply_colorize(s, in.tint); }},
    {"Pixelize", [](Surface& s, const FilterInputs& in) { apply_pixelize(s, in.settings.pixel); }},
    {"Sponge", [](Surface& s, const FilterInputs& in) { apply_sponge(s, in.settings.sponge); }},
    {"Modern", [](Surface& s, const FilterInputs&) { apply_modern(s); }},
    {"Invert", [](Surface& s, const FilterInputs& in) { apply_invert(s, in.settings.channels); }},
    {"Blur", [](Surface& s, const FilterInputs& in) { apply_blur(s, in.settings.channels); }},
    {"Fog", [](Surface& s, const FilterInputs& in) { apply_fog(s, in.settings.channels); }},
    {"Reflect Left", [](Surface& s, const FilterInputs&) { apply_reflect_left(s); }},
    {"Reflect Right", [](Surface& s, const FilterInputs&) { apply_reflect_right(s); }},
    {"Reflect Top", [](Surface& s, const FilterInputs&) { apply_reflect_top(s); }},
    {"Reflect Bottom", [](Surface& s, const FilterInputs&) { apply_reflect_bottom(s); }},
};

struct FilterRun {
    const Procedure* procedure;
    FilterInputs inputs;
};

// The procedure listed as `entry` with what it reads now; Colorize's chooser opens on
// `chooser_color`, which takes the tint it accepts. No procedure for an unknown entry;
// no inputs when Colorize is cancelled, which leaves the tile.
std::optional<FilterRun> filter_run(std::string_view entry, const FilterSettings& settings,
                                    ColorRef& chooser_color, DialogPort& dialogs, bool& known) {
    known = false;
    for (const Procedure& p : kProcedures) {
        if (p.entry != entry) continue;
        known = true;
        FilterRun run{&p, {settings, colors::black}};
        if (p.entry == "Colorize") {
            const std::optional<ColorRef> tint = dialogs.choose_color(chooser_color);
            if (!tint) return std::nullopt;
            chooser_color = *tint & 0xFFFFFF;
            run.inputs.tint = chooser_color;
        }
        return run;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> settings_frame_of(std::string_view entry) {
    for (const FilterEntry& e : kFilterEntries) {
        if (e.text == entry) return e.frame;
    }
    return std::nullopt;
}

void default_label_click(std::string_view frame, FilterSettings& settings) {
    struct Default {
        std::string_view frame;
        std::string FilterSettings::*control;
        std::string_view value;
    };
    static constexpr Default kDefaults[] = {
        {"frmNeon", &FilterSettings::neon, "4"},
        {"frmBurn", &FilterSettings::burn, "1"},
        {"frmGrayscale", &FilterSettings::grayscale, "0"},
        {"frmBlacknWhite", &FilterSettings::black_white, "127"},
        {"frmPixelize", &FilterSettings::pixel, "2"},
        {"frmSponge", &FilterSettings::sponge, "25"},
    };
    for (const Default& d : kDefaults) {
        if (d.frame == frame) settings.*d.control = std::string(d.value);
    }
}

bool apply_filter(std::string_view entry, Surface& store, const FilterSettings& settings,
                  ColorRef& chooser_color, DialogPort& dialogs) {
    bool known = false;
    const std::optional<FilterRun> run = filter_run(entry, settings, chooser_color, dialogs, known);
    if (run) run->procedure->run(store, run->inputs);
    return known;
}

bool run_filter(std::string_view entry, TileSlots& slots, EditorState& editor,
                const FilterSettings& settings, DialogPort& dialogs) {
    bool known = false;
    const std::optional<FilterRun> run =
        filter_run(entry, settings, editor.chooser_color, dialogs, known);
    if (!run) return known;
    TileSlot& slot = slots.slot(editor.current_slot);
    run->procedure->run(slot.store, run->inputs);
    // Filters read nothing but the store and these inputs, so running them again on the same
    // store gives the same pixels.
    slot.recipe.filters.push_back(
        [run = *run](Surface& store) { run.procedure->run(store, run.inputs); });
    return true;
}

void effectlist_dblclick(std::string_view entry, TileSlots& slots, EditorState& editor,
                         const FilterSettings& settings, DialogPort& dialogs, SoundCues& sound) {
    run_filter(entry, slots, editor, settings, dialogs);
    sound.play_cue("new.wav");
}

}  // namespace vellumar
