#pragma once
// The help panel's topics, and what choosing one in its list does.

#include <span>
#include <string>
#include <string_view>

#include "core/sound_cues.h"

namespace vellumar {

struct HelpTopic {
    std::string_view title;
    std::string_view text;
};

// The nineteen topics, in the order the sorted list shows them.
std::span<const HelpTopic> help_topics();

// The topic whose title is exactly `title` (case and spaces count), or null.
const HelpTopic* find_help_topic(std::string_view title);

// What the panel shows: lbldestitle and lbldescription. It outlives the panel's closing.
struct HelpPanelState {
    std::string title = "Help Topics";
    std::string description;
};

// List1 Click: plays right.wav and shows the chosen title; the text follows only a title
// that is a topic's, otherwise the old text stays.
void choose_help_topic(HelpPanelState& panel, const std::string& selected, SoundCues& sound);

}  // namespace vellumar
