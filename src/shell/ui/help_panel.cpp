#include "shell/ui/help_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/overlay_panel.h"
#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

constexpr ColorRef kTitleBarColour = 0x80C0FF;
constexpr ColorRef kListColour = 0xFFC0FF;
constexpr QSize kTextSize{360, 280};  // lbldescription; the title above is as wide

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The height of the tallest topic title in `title` at its width, with its font.
int tallest_title_height(QLabel& title) {
    title.ensurePolished();
    int tallest = title.heightForWidth(title.width());
    for (const HelpTopic& topic : help_topics()) {
        title.setText(text_of(topic.title));
        tallest = std::max(tallest, title.heightForWidth(title.width()));
    }
    return tallest;
}

}  // namespace

HelpPanel::HelpPanel(SoundCues& sound, QWidget* parent) : QFrame(parent), sound_(sound) {
    style_overlay_panel(*this, "frmHelp");
    auto* layout = new QVBoxLayout(this);

    auto* title_bar = new QLabel("Help Topics", this);
    title_bar->setObjectName("lblHelpTitleBar");
    title_bar->setStyleSheet("background: " + css_color(kTitleBarColour) +
                             "; font-weight: bold; padding: 3px;");
    layout->addWidget(title_bar);

    auto* body = new QHBoxLayout();
    topic_list = new QListWidget(this);
    topic_list->setObjectName("List1");
    topic_list->setStyleSheet("#List1 { background: " + css_color(kListColour) +
                              "; font-weight: bold; }");
    for (const HelpTopic& topic : help_topics()) {
        topic_list->addItem(text_of(topic.title));
    }
    topic_list->setSortingEnabled(true);
    // Wide enough for the longest title, so none is cut off.
    topic_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topic_list->setFixedWidth(topic_list->sizeHintForColumn(0) + 2 * topic_list->frameWidth() + 8);
    body->addWidget(topic_list);

    auto* page = new QVBoxLayout();
    topic_title = new QLabel(this);
    topic_title->setObjectName("lbldestitle");
    topic_title->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    topic_title->setWordWrap(true);
    topic_title->setTextFormat(Qt::PlainText);
    topic_title->setStyleSheet("color: " + css_color(colors::orange) +
                               "; font-weight: bold; font-size: 15px; background: transparent;");
    // The title keeps the room of the tallest one, wrapped, so that a title of two lines
    // pushes the text beneath it neither down nor under "Close": the text starts at one
    // place for every topic, right under the title's last line.
    topic_title->setFixedWidth(kTextSize.width());
    topic_title->setFixedHeight(tallest_title_height(*topic_title));
    page->addWidget(topic_title);
    topic_text = new QLabel(this);
    topic_text->setObjectName("lbldescription");
    topic_text->setWordWrap(true);
    topic_text->setTextFormat(Qt::PlainText);
    topic_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    topic_text->setFixedSize(kTextSize);
    topic_text->setStyleSheet("#lbldescription { background: " + css_color(colors::pink) +
                              "; border: 1px solid black; padding: 6px; }");
    page->addWidget(topic_text);
    page->addStretch();
    body->addLayout(page);
    layout->addLayout(body);

    close_button = new QPushButton("Close", this);
    close_button->setObjectName("Command2");
    layout->addWidget(close_button);

    // A click on the chosen topic chooses it again. The arrow keys choose as they move the
    // selection; a press only moves it, and its release counts as the click.
    connect(topic_list, &QListWidget::itemClicked, this, &HelpPanel::topic_clicked);
    connect(topic_list, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem* item = topic_list->currentItem();
        if (item && item->isSelected() && QApplication::mouseButtons() == Qt::NoButton) {
            topic_clicked(item);
        }
    });
    show_state();
    adjustSize();
}

void HelpPanel::topic_clicked(QListWidgetItem* item) {
    choose_help_topic(state_, item->text().toStdString(), sound_);
    show_state();
}

void HelpPanel::show_state() {
    topic_title->setText(QString::fromStdString(state_.title));
    topic_text->setText(QString::fromStdString(state_.description));
}

}  // namespace vellumar
