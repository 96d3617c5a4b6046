#pragma once
// The port to the standard dialogs: message boxes, the file chooser, the input box and the
// colour chooser.
// The Qt implementation shows real dialogs; tests script the answers.

#include <optional>
#include <string>

#include "core/color_ref.h"

namespace vellumar {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// Cancel is also the answer of a box left without one, by Escape or its close box, whatever
// its buttons: a Yes/No box so left answers neither Yes nor No.
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    std::string title;
    std::string filter;             // "Bitmaps (*.bmp)|*.bmp": description|pattern pairs
    std::string default_extension;  // ".bmp", added when the chosen name has none
    std::string initial_folder;
    std::string proposed_name;  // the file name the dialog offers at first; "" for none
};

class DialogPort {
public:
    virtual ~DialogPort() = default;
    virtual MessageAnswer message(const std::string& text, const std::string& title,
                                  MessageIcon icon, MessageButtons buttons) = 0;
    // The chosen path, or nullopt when the user cancels.
    virtual std::optional<std::string> save_file(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> open_file(const FileDialogRequest& request) = 0;
    // The typed text, or "" when the user cancels.
    virtual std::string input_box(const std::string& prompt, const std::string& title,
                                  const std::string& proposed) = 0;
    // The colour chooser, opened on `initial`; nullopt when the user cancels.
    virtual std::optional<ColorRef> choose_color(ColorRef initial) = 0;
};

}  // namespace vellumar
