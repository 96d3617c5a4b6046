#pragma once
// Frame9, the Effects panel's settings area: one small frame per filter that has a setting,
// all at one place and at most one shown, with "---No Options---" beneath them. The filters
// read these controls when they run; nothing copies them anywhere in between.

#include <QGroupBox>
#include <string_view>
#include <vector>

#include "filters/filter_list.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace vellumar {

class ClickLabel;

class FilterSettingsArea : public QGroupBox {
    Q_OBJECT
public:
    explicit FilterSettingsArea(QWidget* parent);

    // The named frame alone is shown; "" hides all seven.
    void show_only(std::string_view frame);
    // What the controls hold at this moment.
    FilterSettings read_controls() const;

    QLineEdit* neon;         // txtNeon
    QLineEdit* burn;         // txtburn
    QComboBox* grayscale;    // cmbGrayscale: "0" to "3", no free text
    QLineEdit* black_white;  // txtBlackNWhite
    QLineEdit* pixel;        // txtPixel
    QLineEdit* sponge;       // txtSponge
    QCheckBox* red;          // Cred
    QCheckBox* green;        // Cgreen
    QCheckBox* blue;         // Cblue
    QLabel* no_options;      // "---No Options---"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SettingsFrame {
        std::string_view name;
        QFrame* frame;
        ClickLabel* default_label;  // null for frmBGR, which has none
    };
    QFrame* add_frame(std::string_view name, const QString& title, const QString& prompt);
    void add_default_label(std::string_view frame_name, const char* label_name, QFrame* frame);
    void default_clicked(std::string_view frame);

    std::vector<SettingsFrame> frames_;
};

}  // namespace vellumar
