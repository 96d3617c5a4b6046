#include "shell/ui/window_art.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace vellumar {
namespace {

// Where the arrow's tip lies in cursor.png.
constexpr QPoint kCursorHotSpot{1, 1};

QString icons_folder(const AppDir& app_dir) {
    return QString::fromStdString(app_dir.path("icons"));
}

// Read as PNG only: left to find out what a file holds, Qt first loads every image-format
// plugin it has (SVG among them) to ask each.
QPixmap read_png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon program_icon(const AppDir& app_dir) {
    QIcon icon;
    QDir folder(icons_folder(app_dir));
    for (const QString& name : folder.entryList({"vellumar-*.png"}, QDir::Files)) {
        QPixmap picture = read_png(folder.filePath(name));
        if (!picture.isNull()) icon.addPixmap(picture);
    }
    return icon;
}

QCursor program_cursor(const AppDir& app_dir) {
    QPixmap picture = read_png(icons_folder(app_dir) + "/cursor.png");
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(picture, kCursorHotSpot.x(), kCursorHotSpot.y());
}

QPixmap panel_picture(const AppDir& app_dir) {
    return read_png(icons_folder(app_dir) + "/panel.png");
}

}  // namespace vellumar
