#pragma once
// The "Tile Assign" panel: a file list of the Tiles folder for each of the four tile sets,
// with an optional preview of the chosen bitmap.

#include <QFrame>

#include "core/picture.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vellumar {

class TileAssignPanel : public QFrame {
    Q_OBJECT
public:
    explicit TileAssignPanel(QWidget* parent);

    // Points the four lists at a folder of tile sets (its "*.bmp" files); a missing folder
    // gives empty lists. Each list keeps its selection when the file is still there.
    void set_folder(const QString& folder);
    const QString& folder() const { return folder_; }
    // Lists the folder again, for tile sets added while the program runs.
    void refresh_lists();

    bool preview_on() const;
    // Shows a bitmap stretched to the preview area, or a note that it cannot be read.
    void show_preview(const Picture& picture);
    void show_unreadable_preview(const QString& reason);
    QListWidget* file_list(int index) const { return lists_[index]; }

signals:
    // A file chosen in list `index` (0..3): the list's selection moved to it (by mouse,
    // keys or type-ahead), or the selected file was clicked again.
    void fileChosen(int index, const QString& file_name);
    void okClicked();

private:
    void preview_clicked();

    QString folder_;
    QListWidget* lists_[4];
    QCheckBox* preview_box_;
    QLabel* preview_image_;
};

}  // namespace vellumar
