#pragma once
// The land of a piece sampled at pixel centres over its tile and a margin around it, with
// what the shading asks of it: how far each pixel lies from the air, and how deep below
// the air above it or how high above the air below it.

#include <functional>
#include <vector>

namespace vellumar::art {

class LandMap {
public:
    // `land` is asked at pixel centres from -margin to n + margin on both axes.
    LandMap(int n, int margin, const std::function<bool(double, double)>& land);

    int size() const { return n_; }
    int margin() const { return margin_; }
    // Beyond the margin the land goes on as at its edge.
    bool operator()(int x, int y) const;

    // Distance from a land pixel to the nearest air pixel's centre, up to `cap`; 0 in air.
    double distance(int x, int y) const;
    // Land pixels between (x, y) and the air straight above it (0 on the surface row), or
    // below it; `margin` when no air is that near.
    int depth(int x, int y) const;
    int height(int x, int y) const;
    // Air pixels straight above the surface over (x, y), up to `margin`: few under the
    // lip of a dent, many under the open sky.
    int sky(int x, int y) const;

    static constexpr double cap = 6;

private:
    int index(int x, int y) const;

    int n_, margin_, span_;
    std::vector<unsigned char> land_;
    std::vector<double> distance_;
};

}  // namespace vellumar::art
