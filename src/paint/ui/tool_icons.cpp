/*
 * Paints small pictures from strings of one-letter commands and numbers. tool_icon looks up the
 * string for a tool and hands it to icon_from_marks, which splits it into words and runs the
 * commands in order. The ink and pen width set by one command stay in force for those after it.
 */
#include "paint/ui/tool_icons.h"

#include <QPainter>
#include <QPolygonF>
#include <QStringList>

namespace vellumar {
namespace {

// Entries are found by their index value and not by position, so the numbering may have gaps, as
// at 13 and 14.
struct ToolIcon {
    int index;  // cmdTool_<index>
    const char* marks;
};

// Each picture shows what the tool leaves on the board.
constexpr ToolIcon kToolIcons[] = {
    {0, "c k O 10 10 3.5 3.5"},
    {1, "c k w 2 l 3 17 17 3"},
    {2, "c k w 2 l 2 13 5 7 8 12 11 6 14 11 18 5"},
    {3, "c k w 2 o 10 10 7 7"},
    {4, "c y O 10 10 7 7 c k w 2 o 10 10 7 7"},
    {5, "c k w 2 o 10 10 8.5 5"},
    {6, "c y O 10 10 8.5 5 c k w 2 o 10 10 8.5 5"},
    {7, "c k w 2 b 3 5 14 10"},
    {8, "c y B 3 5 14 10 c k w 2 b 3 5 14 10"},
    {9, "c k w 1.5 l 3 17 17 2 l 3 17 18 8 l 3 17 18 14 l 3 17 9 2"},
    {10, "c s p 4 13 12 5 15 8 7 16 c k w 1.5 q 4 13 12 5 15 8 7 16 l 4 13 2 18 c r O 15 5 3 3"},
    {11, "c k w 2 l 7 2 2 7 l 12 2 2 12 l 17 2 2 17 l 18 6 6 18"},
    {12, "c s p 3 9 10 2 16 8 9 15 c k w 1.5 q 3 9 10 2 16 8 9 15 c b O 17 15 2 3"},
    {15, "c m p 2 13 9 6 13 10 6 17 c w p 9 6 14 1 18 5 13 10 c k w 1.5 q 2 13 14 1 18 5 6 17"},
};

constexpr double kGrid = 20;

// The default serves 'k' and also any letter not listed.
QColor ink(QChar letter) {
    switch (letter.toLatin1()) {
        case 'r':
            return QColor(220, 40, 40);
        case 'y':
            return QColor(255, 215, 60);
        case 'b':
            return QColor(40, 110, 220);
        case 'g':
            return QColor(40, 160, 70);
        case 's':
            return QColor(175, 185, 195);
        case 'm':
            return QColor(240, 150, 175);
        case 'w':
            return QColor(255, 255, 255);
        default:
            return QColor(40, 50, 70);
    }
}

// The numbers that follow position `i`, which is left at the next word.
QList<double> numbers(const QStringList& words, qsizetype& i) {
    QList<double> values;
    for (bool ok = true; i < words.size(); ++i) {
        double v = words[i].toDouble(&ok);
        if (!ok) break;
        values.append(v);
    }
    return values;
}

QPolygonF points(const QList<double>& v) {
    QPolygonF polygon;
    // An odd number at the end is dropped: five numbers give two points.
    for (qsizetype k = 0; k + 1 < v.size(); k += 2) polygon << QPointF(v[k], v[k + 1]);
    return polygon;
}

}  // namespace

QPixmap icon_from_marks(const char* marks, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the coordinates: at side 18 the factor is 0.9, so a width of 2
    // is drawn 1.8 pixels wide.
    p.scale(side / kGrid, side / kGrid);
    QColor colour = ink('k');
    double width = 1;
    const QStringList words = QString::fromLatin1(marks).split(' ', Qt::SkipEmptyParts);
    // The loop header has no step: each pass takes at least the command word, and numbers() moves
    // on past the arguments.
    for (qsizetype i = 0; i < words.size();) {
        const QString word = words[i++];
        if (word.size() != 1) continue;
        const QChar command = word[0];
        // Handled before numbers(), which would stop at the ink letter and leave it to be read as
        // a command.
        if (command == 'c' && i < words.size()) {
            colour = ink(words[i++][0]);
            continue;
        }
        const QList<double> v = numbers(words, i);
        // Built before the switch, so a "w" command acts from the next command on.
        const QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Capital letters and 'p' fill without an outline; the others outline without a fill. A
        // filled disc with a rim thus takes two commands, "O" and then "o" in another ink.
        p.setPen(command.isUpper() || command == 'p' ? QPen(Qt::NoPen) : pen);
        p.setBrush(command.isUpper() || command == 'p' ? QBrush(colour) : QBrush(Qt::NoBrush));
        switch (command.toLatin1()) {
            case 'w':
                if (!v.isEmpty()) width = v[0];
                break;
            case 'l':
                p.drawPolyline(points(v));
                break;
            case 'p':
            case 'q':
                p.drawPolygon(points(v));
                break;
            case 'o':
            case 'O':
                // With fewer than four numbers the shape is left out, which keeps the indexing in
                // range.
                if (v.size() >= 4) p.drawEllipse(QPointF(v[0], v[1]), v[2], v[3]);
                break;
            case 'b':
            case 'B':
                if (v.size() >= 4) p.drawRect(QRectF(v[0], v[1], v[2], v[3]));
                break;
            default:
                break;
        }
    }
    return pixmap;
}

QPixmap tool_icon(int index, int side) {
    for (const ToolIcon& icon : kToolIcons) {
        if (icon.index == index) return icon_from_marks(icon.marks, side);
    }
    return QPixmap();
}

}  // namespace vellumar
