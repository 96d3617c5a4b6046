#pragma once
// The look shared by the panels that open over the board: light cyan with a blue border,
// and a pink title bar.

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace vellumar {

// Names the frame and gives it the panels' background and border; `extra_style` adds rules.
inline void style_overlay_panel(QFrame& panel, const QString& name,
                                const QString& extra_style = {}) {
    panel.setObjectName(name);
    panel.setAutoFillBackground(true);
    panel.setStyleSheet("#" + name + " { background: #C0FFFF; border: 2px solid #3080A0; }" +
                        extra_style);
}

// A pink title bar at the top of the panel's layout.
inline QLabel* add_title_bar(QFrame& panel, QBoxLayout& layout, const QString& text,
                             const QString& name) {
    auto* title = new QLabel(text, &panel);
    title->setObjectName(name);
    title->setStyleSheet("background: #FF8080; color: white; font-weight: bold; padding: 3px;");
    layout.addWidget(title);
    return title;
}

}  // namespace vellumar
