#include "support/fake_ports.h"

#include <utility>

namespace vellumar::testing {

MessageAnswer FakeDialogs::message(const std::string& text, const std::string& title,
                                   MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    if (message_answers.empty()) return MessageAnswer::Ok;
    MessageAnswer answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::save_file(const FileDialogRequest& request) {
    file_requests.push_back(request);
    if (file_answers.empty()) return std::nullopt;
    auto answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::open_file(const FileDialogRequest& request) {
    return save_file(request);
}

std::string FakeDialogs::input_box(const std::string&, const std::string& title,
                                   const std::string&) {
    input_titles.push_back(title);
    if (input_answers.empty()) return "";
    std::string answer = input_answers.front();
    input_answers.pop_front();
    return answer;
}

std::optional<ColorRef> FakeDialogs::choose_color(ColorRef initial) {
    color_requests.push_back(initial);
    if (color_answers.empty()) return std::nullopt;
    auto answer = color_answers.front();
    color_answers.pop_front();
    return answer;
}

void FakePlayer::play_file(const std::string& path) {
    played.push_back(path);
    calls.push_back("play_file " + path);
}
void FakePlayer::set_play_count(int count) {
    play_count = count;
    calls.push_back("count " + std::to_string(count));
}
void FakePlayer::set_muted(bool m) {
    muted = m;
    calls.push_back(std::string("mute ") + (m ? "1" : "0"));
}
void FakePlayer::stop() { calls.push_back("stop"); }
void FakePlayer::play() { calls.push_back("play"); }

std::vector<std::string> FakePlayer::cue_names() const {
    std::vector<std::string> names;
    for (const std::string& path : played) names.push_back(path.substr(path.rfind('/') + 1));
    return names;
}

void FakeEventLoop::process_events() {
    ++yields;
    if (auto event = std::exchange(waiting, nullptr)) event();
}

}  // namespace vellumar::testing
