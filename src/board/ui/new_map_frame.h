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
    // The keyboard starts on the selected board type: the arrows choose another, Enter
    // creates it.
    void focus_selected_type();

signals:
    void createClicked();
    void cancelClicked();

protected:
    // Enter is Create!, or the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* options_[4];
};

}  // namespace vellumar
