#include "filters/filter_list.h"

#include "filters/color_filters.h"
#include "filters/neighbourhood_filters.h"
#include "filters/reflections.h"

namespace vellumar {
namespace {

struct Procedure {
    std::string_view entry;
    void (*run)(Surface& store, FilterSettings& settings, DialogPort& dialogs);
};

void colorize(Surface& store, FilterSettings& settings, DialogPort& dialogs) {
    const std::optional<ColorRef> tint = dialogs.choose_color(settings.colorize_tint);
    if (!tint) return;  // cancelled: the tile stays
    settings.colorize_tint = *tint;
    apply_colorize(store, *tint);
}

constexpr Procedure kProcedures[] = {
    {"Neon", [](Surface& s, FilterSettings& f, DialogPort&) { apply_neon(s, f.neon); }},
    {"Burn", [](Surface& s, FilterSettings& f, DialogPort&) { apply_burn(s, f.burn); }},
    {"Grayscale",
     [](Surface& s, FilterSettings& f, DialogPort&) { apply_grayscale(s, f.grayscale); }},
    {"Black & White",
     [](Surface& s, FilterSettings& f, DialogPort&) { apply_black_white(s, f.black_white); }},
    {"Colorize", colorize},
    {"Pixelize", [](Surface& s, FilterSettings& f, DialogPort&) { apply_pixelize(s, f.pixel); }},
    {"Sponge", [](Surface& s, FilterSettings& f, DialogPort&) { apply_sponge(s, f.sponge); }},
    {"Modern", [](Surface& s, FilterSettings&, DialogPort&) { apply_modern(s); }},
    {"Invert", [](Surface& s, FilterSettings& f, DialogPort&) { apply_invert(s, f.channels); }},
    {"Blur", [](Surface& s, FilterSettings& f, DialogPort&) { apply_blur(s, f.channels); }},
    {"Fog", [](Surface& s, FilterSettings& f, DialogPort&) { apply_fog(s, f.channels); }},
    {"Reflect Left", [](Surface& s, FilterSettings&, DialogPort&) { apply_reflect_left(s); }},
    {"Reflect Right", [](Surface& s, FilterSettings&, DialogPort&) { apply_reflect_right(s); }},
    {"Reflect Top", [](Surface& s, FilterSettings&, DialogPort&) { apply_reflect_top(s); }},
    {"Reflect Bottom", [](Surface& s, FilterSettings&, DialogPort&) { apply_reflect_bottom(s); }},
};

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

bool apply_filter(std::string_view entry, Surface& store, FilterSettings& settings,
                  DialogPort& dialogs) {
    for (const Procedure& p : kProcedures) {
        if (p.entry != entry) continue;
        p.run(store, settings, dialogs);
        return true;
    }
    return false;
}

bool run_filter(std::string_view entry, TileSlots& slots, const EditorState& editor,
                FilterSettings& settings, DialogPort& dialogs) {
    return apply_filter(entry, slots.slot(editor.current_slot).store, settings, dialogs);
}

void effectlist_dblclick(std::string_view entry, TileSlots& slots, const EditorState& editor,
                         FilterSettings& settings, DialogPort& dialogs, SoundCues& sound) {
    run_filter(entry, slots, editor, settings, dialogs);
    sound.play_cue("new.wav");
}

}  // namespace vellumar
