#pragma once
// The standard dialogs, shown with Qt.

#include <QPointer>
#include <QWidget>

#include "core/dialog_port.h"

namespace vellumar {

class QtDialogPort final : public DialogPort {
public:
    // Only path.txt and the user's maps outlive the program: from here on Qt's own dialog
    // state (a file dialog's history and last folder) is neither read nor written.
    QtDialogPort();

    // Dialogs are centred on the parent once it is set.
    void set_parent(QWidget* parent) { parent_ = parent; }

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> save_file(const FileDialogRequest& request) override;
    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& proposed) override;
    std::optional<ColorRef> choose_color(ColorRef initial) override;

private:
    std::optional<std::string> file_dialog(const FileDialogRequest& request, bool save);
    QPointer<QWidget> parent_;
};

// "Bitmaps (*.bmp)|*.bmp" -> "Bitmaps (*.bmp)"; each description|pattern pair one filter.
QStringList qt_name_filters(const std::string& filter);

}  // namespace vellumar
