/*
 * Builds the board type chooser and reports the user's decision through two signals, leaving the
 * creation of the board to whoever is connected. Rows, options_ and BoardType share one order, so
 * an index converts straight to a type and back. The keyboard path ends in the same signals as the
 * mouse: Enter either clicks the focused button or emits createClicked directly.
 */
#include "board/ui/new_map_frame.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/overlay_panel.h"

namespace vellumar {
namespace {

QPixmap board_sample(QColor back, bool grid) {
    QPixmap sample(44, 22);
    sample.fill(back);
    // The block ends the first painter before the second begins, because a pixmap accepts only one
    // active painter at a time.
    if (grid) {
        QPainter p(&sample);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int x = 0; x < sample.width(); x += 8) p.drawLine(x, 0, x, sample.height());
        for (int y = 0; y < sample.height(); y += 8) p.drawLine(0, y, sample.width(), y);
    }
    QPainter frame(&sample);
    frame.setPen(QColor(90, 90, 90));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 43 x 21 puts
    // the border exactly on the edge of the 44 x 22 sample.
    frame.drawRect(0, 0, sample.width() - 1, sample.height() - 1);
    return sample;
}

}  // namespace

NewMapFrame::NewMapFrame(QWidget* parent) : QFrame(parent) {
    style_overlay_panel(*this, "frmNewMap");

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("New Map Board Type", this);
    title->setObjectName("lblNewMapTitle");
    title->setStyleSheet("font-weight: bold; font-size: 15px; color: #205070;");
    layout->addWidget(title);

    auto* warning =
        new QLabel("WARNING: You will lose all unsaved items on your current map!", this);
    warning->setObjectName("lblNewMapWarning");
    warning->setStyleSheet("color: #FF0000; font-weight: bold;");
    warning->setWordWrap(true);
    layout->addWidget(warning);

    static const char* kCaptions[4] = {"Black (No Grid)", "Black (With Grid)", "White (No Grid)",
                                       "White (Grid)"};
    // Index i must mean the same type here, in kGrid, in kCaptions and in BoardType; i = 3 is
    // white with a grid, WhiteGrid. Reordering one of them alone would create a board unlike its
    // sample.
    static const bool kWhite[4] = {false, false, true, true};
    static const bool kGrid[4] = {false, true, false, true};
    auto* grid = new QGridLayout();
    for (int i = 0; i < 4; ++i) {
        auto* sample = new QLabel(this);
        sample->setObjectName(QString("picSample%1").arg(i + 1));
        sample->setPixmap(board_sample(kWhite[i] ? Qt::white : Qt::black, kGrid[i]));
        // Radio buttons with the same parent exclude one another by default, so no button group is
        // needed.
        options_[i] = new QRadioButton(kCaptions[i], this);
        options_[i]->setObjectName(QString("Option%1").arg(i + 1));
        grid->addWidget(sample, i, 0);
        grid->addWidget(options_[i], i, 1);
    }
    auto* note = new QLabel("<<Default", this);
    note->setObjectName("lblDefault");
    grid->addWidget(note, 0, 2);
    options_[0]->setChecked(true);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    auto* create = new QPushButton("Create!", this);
    create->setObjectName("cmdCreate");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancelNewMap");
    buttons->addWidget(create);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Signal to signal: the frame neither hides itself nor touches a board on a click.
    connect(create, &QPushButton::clicked, this, &NewMapFrame::createClicked);
    connect(cancel, &QPushButton::clicked, this, &NewMapFrame::cancelClicked);
    adjustSize();
}

void NewMapFrame::focus_selected_type() {
    // Focus goes to the checked option, since arrow keys move the choice from the focused radio
    // button.
    options_[int(selected_type())]->setFocus(Qt::OtherFocusReason);
}

void NewMapFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QFrame::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Only a button inside this frame counts, so Enter on Cancel cancels. With a radio button
    // focused the cast gives null and Enter creates.
    if (button && isAncestorOf(button)) {
        button->click();
    } else {
        emit createClicked();
    }
}

BoardType NewMapFrame::selected_type() const {
    for (int i = 0; i < 4; ++i) {
        if (options_[i]->isChecked()) return BoardType(i);
    }
    // Reached only if no option is checked; it matches the one the constructor checks.
    return BoardType::BlackNoGrid;
}

}  // namespace vellumar
