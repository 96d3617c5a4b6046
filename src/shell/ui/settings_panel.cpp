/*
 * Builds the whole panel in its constructor, as one column of titled boxes with the help and OK
 * buttons below. The controls other code needs are kept in public fields, while boxes, notes and
 * about lines are reachable only as child widgets. Start values are set here before anyone outside
 * can connect, so they set off no outside handler.
 */
#include "shell/ui/settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "board/undo_history.h"
#include "core/ui/overlay_panel.h"

namespace vellumar {
namespace {

// The new layout installs itself on the box, which is why callers add their controls through
// box->layout(), from left to right. The parent owns the box.
QGroupBox* group(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    new QHBoxLayout(box);
    return box;
}

}  // namespace

// Boxes appear from top to bottom in the order they are added to layout. Each widget has a Qt
// parent, so the fields are plain pointers that live as long as the panel and need no delete.
SettingsPanel::SettingsPanel(QWidget* parent) : QFrame(parent) {
    style_overlay_panel(*this, "frmSettings", "QGroupBox { font-weight: bold; }");
    auto* layout = new QVBoxLayout(this);
    add_title_bar(*this, *layout, "Settings", "lblSettingsTitle");

    auto* sound_row = new QHBoxLayout();
    auto* music = group("Backround Music", this);
    // "ON" is only the starting text: nothing in this class changes it on a click.
    music_button = new QPushButton("ON", music);
    music_button->setObjectName("cmdMusic");
    music->layout()->addWidget(music_button);
    auto* effects = group("Sound Effects", this);
    effects_button = new QPushButton("ON", effects);
    effects_button->setObjectName("cmdEffects");
    effects->layout()->addWidget(effects_button);
    sound_row->addWidget(music);
    sound_row->addWidget(effects);
    layout->addLayout(sound_row);

    auto* cursor = group("Focus Cursor", this);
    cursor_visible = new QCheckBox("Visible", cursor);
    cursor_visible->setObjectName("Check1");
    cursor_visible->setChecked(true);
    cursor_colour = new QComboBox(cursor);
    cursor_colour->setObjectName("Combo1");
    // The order fixes the indexes, Red 0 to Purple 5. The first item added to an empty combo box
    // becomes the current one, so the panel starts on Red.
    cursor_colour->addItems({"Red", "Blue", "Green", "Yellow", "Aqua", "Purple"});
    cursor->layout()->addWidget(cursor_visible);
    cursor->layout()->addWidget(cursor_colour);
    layout->addWidget(cursor);

    auto* rotation = group("Tile Rotation", this);
    // Left unticked, so MainWindow::anti_alias gives the same answer before this panel exists and
    // after it is made, until the user ticks the box.
    anti_alias = new QCheckBox("Anti-Aliasing", rotation);
    anti_alias->setObjectName("chkAntiAlias");
    anti_alias->setToolTip("Anti-Alias");
    auto* rotation_note = new QLabel("(May distort certian angles of rotation)", rotation);
    rotation_note->setObjectName("lblAntiAliasNote");
    rotation->layout()->addWidget(anti_alias);
    rotation->layout()->addWidget(rotation_note);
    layout->addWidget(rotation);

    auto* folder = group("Save/Load Location", this);
    save_load_folder = new QLineEdit(folder);
    save_load_folder->setObjectName("txtSaveLoad");
    // Blocks typing only: code can still set the text, and the user can still select and copy it.
    save_load_folder->setReadOnly(true);
    save_load_folder->setMinimumWidth(260);
    browse_button = new QPushButton("Browse", folder);
    browse_button->setObjectName("cmdBrowse");
    folder->layout()->addWidget(save_load_folder);
    folder->layout()->addWidget(browse_button);
    layout->addWidget(folder);

    // Made without group(), whose layout is a row: these boxes stand one above the other.
    auto* taskbar = new QGroupBox("Map Taskbar", this);
    auto* taskbar_layout = new QVBoxLayout(taskbar);
    undo_bar_visible = new QCheckBox("Undo/Redo Buttons Visible", taskbar);
    undo_bar_visible->setObjectName("Check2");
    layer_bar_visible = new QCheckBox("Layers Buttons Visible", taskbar);
    layer_bar_visible->setObjectName("Check3");
    for (QCheckBox* box : {undo_bar_visible, layer_bar_visible}) {
        box->setChecked(true);
        taskbar_layout->addWidget(box);
    }
    layout->addWidget(taskbar);

    auto* undo = group("Undo steps", this);
    undo_steps = new QSpinBox(undo);
    undo_steps->setObjectName("txtUndoSteps");
    // The range comes before the value because setValue clamps to the range in force. The lowest
    // depth allowed is also the one the panel starts with.
    undo_steps->setRange(kUndoSteps, kMaxUndoSteps);
    undo_steps->setValue(kUndoSteps);
    // Only a finished number counts: typing 40 over 3 must not pass through a ring of 4,
    // which would drop the older steps.
    undo_steps->setKeyboardTracking(false);
    // The limits are written out in this tip and in the note below it, so a change to kUndoSteps
    // or kMaxUndoSteps has to be made in both texts too.
    undo_steps->setToolTip("How many stamps and strokes undo can take back (3 to 100)");
    auto* undo_note = new QLabel("(3 to 100; each step keeps only what it changed)", undo);
    undo_note->setObjectName("lblUndoStepsNote");
    undo->layout()->addWidget(undo_steps);
    undo->layout()->addWidget(undo_note);
    layout->addWidget(undo);

    auto* about = new QGroupBox("About", this);
    auto* about_layout = new QVBoxLayout(about);
    auto* credit = new QLabel("The Vellumar 2.5.0, made by The Vellumar's developers.", about);
    credit->setObjectName("lblCredit");
    auto* contact =
        new QLabel("Questions, ideas and bug reports: the project's issue tracker.", about);
    contact->setObjectName("lblContact");
    about_layout->addWidget(credit);
    about_layout->addWidget(contact);
    layout->addWidget(about);

    help_button = new QPushButton("Help Topics", this);
    help_button->setObjectName("cmdHelp");
    layout->addWidget(help_button);

    ok_button = new QPushButton("O K !", this);
    ok_button->setObjectName("cmdSettingsOK");
    ok_button->setStyleSheet("font-weight: bold; padding: 4px;");
    layout->addWidget(ok_button);
    // Comes last, because it takes the panel's size from what the layout holds by now; a control
    // added after it would not be counted.
    adjustSize();
}

}  // namespace vellumar
