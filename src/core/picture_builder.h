#pragma once
// A picture put together row by row as a file is decoded, straight into its tiles: no copy of
// the whole image is ever held beside them. A tile that comes out all one colour gives its
// storage back and becomes a fill shared with every other such tile of its colour and size, so
// a large picture of few colours costs little more than the rows in flight.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "core/picture.h"

namespace vellumar {

class PictureBuilder {
public:
    // How the decoder hands over its rows.
    enum class Rows {
        // Every row once and whole, the rows of each band of tiles one after another (top
        // down or bottom up, as BMP files keep them): a band is looked over for one-colour
        // tiles as soon as its last row has come, so only one band is in flight.
        Whole,
        // Rows in parts and in any order, as the passes of an interlaced image come: the tiles
        // are looked over when the picture is finished.
        InParts,
    };

    // Pixels not yet written are black in a band no row has reached, and undefined in one
    // that a row has.
    PictureBuilder(int width, int height, Rows rows);

    int width() const { return grid_->width(); }
    int height() const { return grid_->height(); }

    // Row y, as runs a tile wide at most: fn(StoredPixel* run, int x, int count) for each tile
    // the row crosses. With Rows::Whole fn sets every pixel of each run.
    template <typename Fn>
    void write_row(int y, Fn&& fn) {
        const int ty = TileGrid::tile_row(y), row = y & (kTileHeight - 1);
        Band& band = band_at(ty);
        for (int tx = 0; tx < grid_->tiles_across(); ++tx) {
            Tile& tile = band.open ? *band.tiles[std::size_t(tx)] : grid_->writable_tile(tx, ty);
            fn(tile.row(row), tx << kTileXShift, tile.width());
        }
        if (rows_ == Rows::Whole && band.open && --band.rows_left == 0) close(ty);
    }

    // Row y all of one pixel, with Rows::Whole. A band whose rows all come so, in one colour,
    // never holds tiles of its own: it becomes fills at once, as a map's empty sky does.
    void write_uniform_row(int y, StoredPixel pixel);

    // The picture, every band looked over.
    Picture finish();

private:
    struct Band {
        bool open = false;
        bool closed = false;
        int rows_left = 0;
        std::vector<Tile*> tiles;  // while open: its fresh tiles, which the grid holds
        // Before it opens: the rows that came all of one pixel, all of `uniform`.
        std::uint64_t uniform_rows = 0;
        StoredPixel uniform = 0;
    };
    static_assert(kTileHeight <= 64, "a band's rows fit a 64-bit mask");

    Band& band_at(int ty) {
        Band& band = bands_[std::size_t(ty)];
        if (!band.open && !band.closed) open(ty);
        return band;
    }
    // Gives the band tiles of its own, with the uniform rows that came before in them.
    void open(int ty);
    // Puts a shared fill in place of each tile of the band that is all one colour.
    void close(int ty);
    // The fill of that size and colour the picture shares, made the first time it is asked for.
    Shared<Tile> fill(int width, int height, StoredPixel pixel);

    Shared<TileGrid> grid_;
    Rows rows_;
    std::vector<Band> bands_;
    // The fills handed out so far, by size and colour; a picture of many colours stops adding
    // to them at a few dozen, keeping its one-colour tiles as they are.
    std::map<std::tuple<int, int, StoredPixel>, Shared<Tile>> fills_;
};

}  // namespace vellumar
