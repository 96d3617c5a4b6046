#pragma once
// The settings panel: music and sound switches, the focus cursor, anti-aliased turns, the
// save/load folder, the taskbar switches, the depth of undo, the about lines, "Help Topics" and "O
// K !". It only holds the controls; the main window handles their clicks.

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vellumar {

class SettingsPanel : public QFrame {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent);

    QPushButton* music_button;     // "Backround Music": "ON" / "OFF"
    QPushButton* effects_button;   // "Sound Effects": "ON" / "OFF"
    QCheckBox* cursor_visible;     // Check1 "Visible"
    QComboBox* cursor_colour;      // Combo1
    QCheckBox* anti_alias;         // chkAntiAlias "Anti-Aliasing", unticked at start
    QLineEdit* save_load_folder;   // txtSaveLoad, read-only
    QPushButton* browse_button;    // cmdBrowse
    QCheckBox* undo_bar_visible;   // Check2 "Undo/Redo Buttons Visible"
    QCheckBox* layer_bar_visible;  // Check3 "Layers Buttons Visible"
    QSpinBox* undo_steps;          // txtUndoSteps "Undo steps", 3 to 100
    QPushButton* help_button;      // cmdHelp "Help Topics"
    QPushButton* ok_button;        // "O K !"
};

}  // namespace vellumar
