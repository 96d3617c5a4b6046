#include "shell/ui/qt_dialog_port.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>

#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

// Qt's file dialog reads its history and last folder from the user's "QtProject" settings
// and writes them back whenever it closes, with no switch to stop it; a folder such as
// /proc in that history can then hang a later dialog. Settings under a path that can never
// be a folder are neither found nor created, whoever runs the program.
void keep_qt_settings_off_disk() {
    const QString nowhere = QStringLiteral("/dev/null/vellumar");
    // setPath() acts for the whole process, and only on QSettings objects made afterwards, so this
    // has to run before Qt's dialogs create theirs.
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
    }
}

// QMessageBox takes Escape and the close box of a Yes/No box for No, and No to "save your
// map before you quit?" throws the map away. This box leaves them without an answer.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

}  // namespace

QtDialogPort::QtDialogPort() { keep_qt_settings_off_disk(); }

// Takes the text two pieces at a time: "Tiles|*.bmp;*.gif" gives "Tiles (*.bmp *.gif)". A last
// piece without a partner is left out, and an empty text, which splits into one empty piece, gives
// an empty list.
QStringList qt_name_filters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates the patterns inside the parentheses with spaces.
        patterns.replace(';', ' ');
        QString description = parts[i];
        // A description with its own parenthesis is kept whole: Qt then reads the patterns from
        // it, and the second half of the pair goes unused.
        filters << (description.contains('(') ? description : description + " (" + patterns + ")");
    }
    return filters;
}

MessageAnswer QtDialogPort::message(const std::string& text, const std::string& title,
                                    MessageIcon icon, MessageButtons buttons) {
    MessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text).replace("\r\n", "\n"));
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    box.exec();
    // No button clicked: Escape or the close box.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            return MessageAnswer::Cancel;
    }
}

std::optional<std::string> QtDialogPort::file_dialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_, QString::fromStdString(request.title),
                       QString::fromStdString(request.initial_folder));
    // A platform's own dialog keeps its own history of folders.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(qt_name_filters(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = QString::fromStdString(request.default_extension);
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!request.proposed_name.empty()) {
        dialog.selectFile(QString::fromStdString(request.proposed_name));
    }
    // Save Map asks before replacing a file itself: Qt's question would come for the map's
    // own file too, which a save replaces silently.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtDialogPort::save_file(const FileDialogRequest& request) {
    return file_dialog(request, true);
}

std::optional<std::string> QtDialogPort::open_file(const FileDialogRequest& request) {
    return file_dialog(request, false);
}

// Cancel and an accepted empty field both give an empty string, so the caller can't tell them
// apart.
std::string QtDialogPort::input_box(const std::string& prompt, const std::string& title,
                                    const std::string& proposed) {
    bool ok = false;
    QString text = QInputDialog::getText(parent_, QString::fromStdString(title),
                                         QString::fromStdString(prompt).replace("\r\n", "\n"),
                                         QLineEdit::Normal, QString::fromStdString(proposed), &ok);
    return ok ? text.toStdString() : std::string();
}

std::optional<ColorRef> QtDialogPort::choose_color(ColorRef initial) {
    QColorDialog dialog(to_qcolor(initial), parent_);
    // selectedColor() is valid only after the dialog was accepted, so a cancel returns before it
    // is read.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return from_qcolor(dialog.selectedColor());
}

}  // namespace vellumar
