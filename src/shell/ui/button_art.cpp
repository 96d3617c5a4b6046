/*
 * Paints button faces in code, each as a plain and a pressed picture. A caller can have one drawn
 * at once, or queue many: a worker thread then draws them as images while the asking thread goes
 * on. finish() waits for the worker and hands the pictures to their buttons. The job list, the
 * count of drawn jobs and the closing flag are shared under one mutex, and every ask() belongs
 * before finish(), after which no thread draws.
 */
#include "shell/ui/button_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/image_button.h"

namespace vellumar {
namespace {

// Shapes are fractions of the box, so they scale with the button. The pen and brush are left
// changed, so the caller sets its own pen before writing the caption.
void draw_glyph(QPainter& p, ButtonGlyph glyph, const QRectF& box) {
    p.setPen(QPen(QColor(40, 50, 70), 1.5));
    switch (glyph) {
        case ButtonGlyph::NewMap: {
            // A sheet with a folded corner and a sparkle.
            QPainterPath sheet;
            QRectF r = box.adjusted(box.width() * 0.2, 0, -box.width() * 0.2, 0);
            double fold = r.width() * 0.3;
            sheet.moveTo(r.topLeft());
            sheet.lineTo(r.right() - fold, r.top());
            sheet.lineTo(r.right(), r.top() + fold);
            sheet.lineTo(r.bottomRight());
            sheet.lineTo(r.bottomLeft());
            sheet.closeSubpath();
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(sheet);
            // The outline already has the slanted edge; these two lines close it into the folded
            // flap.
            p.drawLine(QPointF(r.right() - fold, r.top()),
                       QPointF(r.right() - fold, r.top() + fold));
            p.drawLine(QPointF(r.right() - fold, r.top() + fold),
                       QPointF(r.right(), r.top() + fold));
            p.setPen(QPen(QColor(40, 140, 60), 2));
            QPointF c(r.center().x(), r.center().y() + r.height() * 0.1);
            double s = r.width() * 0.22;
            p.drawLine(c - QPointF(s, 0), c + QPointF(s, 0));
            p.drawLine(c - QPointF(0, s), c + QPointF(0, s));
            break;
        }
        case ButtonGlyph::Open: {
            QRectF r = box.adjusted(0, box.height() * 0.2, 0, -box.height() * 0.05);
            p.setBrush(QColor(240, 200, 90));
            p.drawRoundedRect(QRectF(r.left(), r.top(), r.width() * 0.45, r.height() * 0.3), 2, 2);
            // The body goes over the lower half of the tab: it starts at 0.15 of the height, and
            // the tab reaches down to 0.3.
            p.drawRoundedRect(r.adjusted(0, r.height() * 0.15, 0, 0), 3, 3);
            break;
        }
        case ButtonGlyph::Save: {
            QRectF r = box.adjusted(box.width() * 0.15, 0, -box.width() * 0.15, 0);
            p.setBrush(QColor(70, 110, 200));
            p.drawRoundedRect(r, 3, 3);
            p.setBrush(QColor(235, 235, 240));
            p.drawRect(
                QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.35));
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55,
                              r.width() * 0.7, r.height() * 0.4));
            break;
        }
        case ButtonGlyph::TileAssign:
        case ButtonGlyph::TileSet: {
            // Two cells and the gap of 2 roughly fill the height: a box 22 high gives cells of 10,
            // and 10 + 2 + 10 = 22.
            double cell = box.height() / 2.2;
            QColor tones[4] = {QColor(150, 110, 70), QColor(90, 160, 70), QColor(130, 130, 140),
                               QColor(180, 80, 60)};
            for (int i = 0; i < 4; ++i) {
                QRectF t(box.center().x() - cell - 1 + (i % 2) * (cell + 2),
                         box.top() + (i / 2) * (cell + 2), cell, cell);
                p.setBrush(tones[i]);
                p.drawRect(t);
            }
            break;
        }
        case ButtonGlyph::Preview: {
            double d = box.height() * 0.65;
            QRectF lens(box.center().x() - d / 2 - 3, box.top(), d, d);
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(lens);
            p.setPen(QPen(QColor(40, 50, 70), 3, Qt::SolidLine, Qt::RoundCap));
            // The handle starts 0.35 d out on both axes, about 0.495 d from the centre, so it
            // meets the rim at 0.5 d.
            p.drawLine(lens.center() + QPointF(d * 0.35, d * 0.35),
                       QPointF(box.right() - box.width() * 0.2, box.bottom()));
            break;
        }
    }
}

}  // namespace

// Draws on a QImage because the queue calls this from its worker thread, where a QPixmap is not
// generally usable.
QImage button_image(ButtonGlyph glyph, const QString& caption, QSize size, bool pressed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    // Glyph and caption are placed from the plate, so this one shift moves the whole face when
    // pressed.
    if (pressed) plate.translate(1, 1);
    QLinearGradient shade(plate.topLeft(), plate.bottomLeft());
    shade.setColorAt(0, pressed ? QColor(150, 200, 215) : QColor(215, 245, 255));
    shade.setColorAt(1, pressed ? QColor(95, 150, 175) : QColor(140, 200, 225));
    p.setBrush(shade);
    p.setPen(QPen(QColor(50, 100, 130), 1.2));
    p.drawRoundedRect(plate, 7, 7);

    // For a button 40 high the plate is 38 high and the glyph a square of 24. The caption starts
    // 24 + 12 = 36 from the plate's left, 4 past the glyph's right edge at 32.
    QRectF glyph_box(plate.left() + 8, plate.top() + 6, plate.height() - 14, plate.height() - 14);
    draw_glyph(p, glyph, glyph_box);

    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(size.height() * 0.32));
    p.setFont(font);
    p.setPen(pressed ? QColor(20, 40, 60) : QColor(25, 55, 85));
    QRectF text_box = plate.adjusted(glyph_box.width() + 12, 0, -4, 0);
    p.drawText(text_box, Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.end();
    return image;
}

QPixmap button_picture(ButtonGlyph glyph, const QString& caption, QSize size, bool pressed) {
    return QPixmap::fromImage(button_image(glyph, caption, size, pressed));
}

// The thread may enter draw_jobs() at once, so the members it uses must be initialised before
// drawer_.
ButtonPictureQueue::ButtonPictureQueue(QSize size)
    : size_(size), drawer_([this] { draw_jobs(); }) {}

// Waits for the worker, which still draws every job left. After finish() the thread is already
// joined, hence the joinable() test.
ButtonPictureQueue::~ButtonPictureQueue() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    asked_.notify_all();
    if (drawer_.joinable()) drawer_.join();
}

// The queue keeps the bare pointer, so the button must live until finish() has used it.
void ButtonPictureQueue::ask(ImageButton* button, ButtonGlyph glyph, const QString& caption) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({button, glyph, caption, {}, {}});
    }
    asked_.notify_all();
}

// A deque's elements stay where they are as it grows at the end, so a job is drawn outside
// the lock while more are asked for.
void ButtonPictureQueue::draw_jobs() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Closing does not cut the work short: with three jobs and one drawn, the wait returns at
        // once until drawn_ reaches 3.
        asked_.wait(lock, [this] { return closing_ || drawn_ < jobs_.size(); });
        if (drawn_ == jobs_.size()) return;  // closing, and everything drawn
        Job& job = jobs_[drawn_];
        lock.unlock();
        job.plain = button_image(job.glyph, job.caption, size_, false);
        job.pressed = button_image(job.glyph, job.caption, size_, true);
        // Taken again because the next pass reads jobs_.size(), which ask() may be changing.
        lock.lock();
        ++drawn_;
    }
}

void ButtonPictureQueue::finish() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    asked_.notify_all();
    if (drawer_.joinable()) drawer_.join();
    // With the worker joined, the jobs need no lock. The pixmaps are made here, on the caller's
    // thread, which must be the GUI thread.
    for (Job& job : jobs_) {
        job.button->set_pictures(QPixmap::fromImage(job.plain), QPixmap::fromImage(job.pressed));
    }
    jobs_.clear();
}

}  // namespace vellumar
