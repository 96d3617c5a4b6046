#pragma once
// The settings panel: music and sound switches, the focus cursor, anti-aliased turns, the
// save/load folder and "O K !". It only holds the controls; the main window handles their clicks.

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vellumar {

class SettingsPanel : public QFrame {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent);

    QPushButton* music_button;    // "Backround Music": "ON" / "OFF"
    QPushButton* effects_button;  // "Sound Effects": "ON" / "OFF"
    QCheckBox* cursor_visible;    // Check1 "Visible"
    QComboBox* cursor_colour;     // Combo1
    QCheckBox* anti_alias;        // chkAntiAlias "Anti-Aliasing", unticked at start
    QLineEdit* save_load_folder;  // txtSaveLoad, read-only
    QPushButton* browse_button;   // cmdBrowse
    QPushButton* ok_button;       // "O K !"
};

}  // namespace vellumar
