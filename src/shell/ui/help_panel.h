#pragma once
// frmHelp: the help topics over the settings panel. Choosing a topic is handled here; the
// main window handles "Close".

#include <QFrame>

#include "shell/help_topics.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vellumar {

class HelpPanel : public QFrame {
    Q_OBJECT
public:
    HelpPanel(SoundCues& sound, QWidget* parent);

    QListWidget* topic_list;    // List1, sorted
    QLabel* topic_title;        // lbldestitle
    QLabel* topic_text;         // lbldescription
    QPushButton* close_button;  // Command2 "Close"

private:
    void topic_clicked(QListWidgetItem* item);
    void show_state();

    SoundCues& sound_;
    HelpPanelState state_;
};

}  // namespace vellumar
