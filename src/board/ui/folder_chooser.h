#pragma once
// "Save/Load Location for my maps": a small window with a drive list and a directory list.
// "OK" hands the chosen folder to the owner; "Cancel" closes and changes nothing.

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace vellumar {

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    // `drives` are the roots the drive list offers: the mounted volumes unless given.
    FolderChooser(const QString& start_folder, QWidget* parent,
                  const QStringList& drives = mounted_roots());
    static QStringList mounted_roots();

    // The directory list's current folder, without a trailing separator (but "/" itself).
    QString current_path() const;
    void set_current_path(const QString& folder);
    QComboBox* drive_list() const { return drives_; }

signals:
    void folderChosen(const QString& folder);

private:
    void drive_changed(int index);

    QComboBox* drives_;
    QTreeView* directories_;
    QFileSystemModel* model_;
    // The folder to keep in view while the directory model loads its way down to it; the
    // user's first move to another folder ends that.
    QString pending_;
};

}  // namespace vellumar
