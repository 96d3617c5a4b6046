#pragma once
// The pictures of the left panel's image buttons, drawn by the program: a rounded plate
// with a glyph and a caption; the pressed picture is sunk and darker.

#include <QPixmap>
#include <QString>

namespace vellumar {

enum class ButtonGlyph { NewMap, Open, Save, TileAssign, TileSet, Preview };

QPixmap button_picture(ButtonGlyph glyph, const QString& caption, QSize size, bool pressed);

}  // namespace vellumar
