#pragma once
// Which pixels of a tile a drawn shape covers, built from simple figures at pixel centres.

#include <vector>

namespace vellumar::art {

struct Point {
    double x = 0, y = 0;
};

class Stencil {
public:
    Stencil(int w, int h) : w_(w), h_(h), bits_(std::size_t(w) * h, 0) {}

    int size() const { return w_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool operator()(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[std::size_t(y) * w_ + x];
    }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[std::size_t(y) * w_ + x] = on ? 1 : 0;
    }
    bool empty() const;
    int lowest_row() const;  // -1 when empty

    Stencil& operator|=(const Stencil& o);
    Stencil& operator-=(const Stencil& o);
    Stencil& operator&=(const Stencil& o);
    friend Stencil operator|(Stencil a, const Stencil& b) { return a |= b; }
    friend Stencil operator-(Stencil a, const Stencil& b) { return a -= b; }
    friend Stencil operator&(Stencil a, const Stencil& b) { return a &= b; }
    // Grown by r pixels (shrunk for r < 0), four-connected.
    Stencil grown(int r) const;
    Stencil flipped_x() const;

private:
    int w_, h_;
    std::vector<unsigned char> bits_;
};

// The figures, on a stencil the size of `like` (a canvas or a stencil).
struct Frame {
    int w, h;
    template <class T>
    Frame(const T& like) : w(like.size()), h(like.height()) {}
    Frame(int w_, int h_) : w(w_), h(h_) {}
};

Stencil ellipse(Frame f, double cx, double cy, double rx, double ry);
Stencil rect(Frame f, double x0, double y0, double x1, double y1);
Stencil polygon(Frame f, const std::vector<Point>& points);
// A stroke of the given width from a to b, with round ends.
Stencil stroke(Frame f, Point a, Point b, double width);
// A lump whose outline wanders by `rough` of its size.
Stencil lump(Frame f, double cx, double cy, double rx, double ry, unsigned seed, double rough);

}  // namespace vellumar::art
