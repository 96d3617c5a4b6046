/*
 * Loads the program's pictures from the icons folder, where a missing file gives an empty result
 * or the plain arrow instead of an error.
 */
#include "shell/ui/window_art.h"

#include <QDir>
#include <QPixmap>

namespace vellumar {
namespace {

// Where the arrow's tip lies in cursor.png.
constexpr QPoint kCursorHotSpot{1, 1};

QString icons_folder(const AppDir& app_dir) {
    return QString::fromStdString(app_dir.path("icons"));
}

}  // namespace

QIcon program_icon(const AppDir& app_dir) {
    QIcon icon;
    QDir folder(icons_folder(app_dir));
    for (const QString& name : folder.entryList({"vellumar-*.png"}, QDir::Files)) {
        icon.addFile(folder.filePath(name));
    }
    return icon;
}

QCursor program_cursor(const AppDir& app_dir) {
    QPixmap picture(icons_folder(app_dir) + "/cursor.png");
    // The pixmap is also null when the file is there but can't be decoded.
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(picture, kCursorHotSpot.x(), kCursorHotSpot.y());
}

QPixmap panel_picture(const AppDir& app_dir) {
    return QPixmap(icons_folder(app_dir) + "/panel.png");
}

}  // namespace vellumar
