#pragma once
// The New Map frame: the four board types with samples, the warning, Create and Cancel.

#include <QFrame>

#include "board/new_board.h"

class QRadioButton;

namespace vellumar {

class NewMapFrame : public QFrame {
    Q_OBJECT
public:
    explicit NewMapFrame(QWidget* parent);
    BoardType selected_type() const;

signals:
    void createClicked();
    void cancelClicked();

private:
    QRadioButton* options_[4];
};

}  // namespace vellumar
