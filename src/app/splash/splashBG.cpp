/*
 * Draws the splash's background as a mosaic of coloured tiles and records where the named tiles
 * and the gallery tiles came to lie. The constructor picks the table for the screen's orientation,
 * finds the cell size that fits the whole grid, and passes each entry through one lambda that
 * draws it and stores its bounds. Random filler tiles take the same path to cover the rest of the
 * screen. The caller then puts logos, text and pictures at the stored bounds.
 */
#include "app/splash/splashBG.hpp"

#include <array>
#include <span>

#include "platform/core/random.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {
namespace {

constexpr Color grout = Color::bytes(90, 44, 116);
constexpr Color blue = Color::bytes(0, 173, 212);
constexpr Color red = Color::bytes(218, 72, 58);
constexpr Color orange = Color::bytes(242, 125, 0);
constexpr Color yellow = Color::bytes(228, 193, 0);
constexpr Color pink = Color::bytes(208, 0, 159);
constexpr Color white = Color::white();
// White is left out: in the tables it marks the partner logo's tile alone.
constexpr std::array fillerColors{blue, red, orange, yellow, pink};

// Sides of the grid in cells. They swap with the orientation, so portrait is 10 columns by 14 rows
// and landscape 14 by 10.
constexpr int shortSide = 10;
constexpr int longSide = 14;
constexpr int fillerSide = 2;
constexpr int imageTileCount = 9;
// Taken off each tile's size as a whole, so every edge draws in by 8 and neighbours stand 16
// apart.
constexpr double tileGap = 16;

/// In cells of the grid.
struct SplashTile {
  // The column and row of the tile's top left cell, counted from 0; filler tiles also use values
  // outside the grid.
  int column;
  int row;
  int width;
  int height;
  Color color;
  // The member of SplashBG that receives this tile's bounds, or null for a tile that is only
  // decoration.
  Bounds SplashBG::*place = nullptr;
  // 0 means that the tile holds no gallery picture.
  int image = 0;
};

// The tiles fill all 140 cells with no overlap, so a change to one has to be made good by its
// neighbours. The tip's {1, 9, 6, 4}, for instance, takes columns 1 to 6 and rows 9 to 12. Each
// named place occurs once; without its entry that member would keep its default bounds.
constexpr auto portraitTiles =
    std::to_array<SplashTile>({{0, 0, 1, 3, blue},
                               {1, 0, 3, 1, yellow},
                               {4, 0, 1, 1, blue},
                               {7, 0, 2, 2, orange, nullptr, 3},
                               {9, 0, 1, 3, blue},
                               {0, 3, 1, 1, orange},
                               {0, 4, 1, 1, yellow},
                               {1, 1, 4, 4, red, &SplashBG::vnLogo},
                               {5, 0, 2, 2, pink, nullptr, 8},
                               {5, 2, 4, 3, blue, &SplashBG::gamename},
                               {9, 3, 1, 2, blue},
                               {0, 5, 2, 2, red, nullptr, 2},
                               {2, 5, 3, 3, orange, nullptr, 1},
                               {5, 5, 4, 1, white, &SplashBG::partnerLogo},
                               {5, 6, 2, 1, blue},
                               {7, 6, 2, 1, yellow},
                               {9, 5, 1, 1, pink},
                               {9, 6, 1, 1, blue},
                               {0, 7, 2, 2, yellow, nullptr, 5},
                               {2, 8, 1, 1, orange},
                               {3, 8, 2, 1, pink},
                               {5, 7, 1, 2, blue},
                               {6, 7, 2, 2, red, nullptr, 6},
                               {8, 7, 2, 2, orange, nullptr, 7},
                               {0, 9, 1, 3, blue},
                               {1, 9, 6, 4, orange, &SplashBG::tip},
                               {7, 9, 1, 2, yellow},
                               {8, 9, 2, 2, yellow, nullptr, 4},
                               {7, 11, 2, 2, blue, nullptr, 9},
                               {9, 11, 1, 2, blue},
                               {9, 13, 1, 1, pink, &SplashBG::counter},
                               {0, 12, 1, 2, pink},
                               {1, 13, 2, 1, blue},
                               {3, 13, 3, 1, blue},
                               {6, 13, 3, 1, yellow}});

// Fills its 14 by 10 cells exactly too, and names the same five places as the portrait table,
// since the caller reads them in either orientation.
constexpr auto landscapeTiles =
    std::to_array<SplashTile>({{1, 1, 4, 4, red, &SplashBG::vnLogo},
                               {1, 5, 4, 3, blue, &SplashBG::gamename},
                               {7, 5, 6, 4, orange, &SplashBG::tip},
                               {0, 0, 3, 1, blue},
                               {3, 0, 2, 1, blue},
                               {7, 0, 2, 2, orange, nullptr, 8},
                               {11, 0, 3, 1, blue},
                               {0, 1, 1, 2, yellow},
                               {5, 0, 2, 2, yellow, nullptr, 2},
                               {8, 2, 2, 2, red, nullptr, 3},
                               {9, 0, 2, 2, yellow, nullptr, 4},
                               {11, 1, 2, 2, blue, nullptr, 5},
                               {13, 1, 1, 3, yellow},
                               {0, 3, 1, 3, blue},
                               {5, 2, 3, 3, pink, nullptr, 1},
                               {8, 4, 2, 1, pink},
                               {10, 2, 1, 1, blue},
                               {10, 3, 2, 2, red, nullptr, 6},
                               {12, 3, 1, 2, orange},
                               {0, 6, 1, 3, yellow},
                               {5, 6, 2, 2, orange, nullptr, 7},
                               {5, 5, 2, 1, blue},
                               {13, 4, 1, 3, blue},
                               {13, 7, 1, 2, blue},
                               {0, 9, 3, 1, blue},
                               {1, 8, 4, 1, white, &SplashBG::partnerLogo},
                               {3, 9, 2, 1, pink},
                               {5, 8, 2, 2, red, nullptr, 9},
                               {7, 9, 2, 1, yellow},
                               {9, 9, 3, 1, blue},
                               {12, 9, 1, 1, yellow},
                               {13, 9, 1, 1, pink, &SplashBG::counter}});

}  // namespace

SplashBG::SplashBG(Group& parent, const Bounds& screen, Random& random) : images(imageTileCount) {
  // Laid first and over the whole screen, so that it shows through the gaps as the joints.
  parent.add<Rect>({.size = screen.size(), .position = screen.center(), .color = grout});

  const bool isLandscape = screen.width() > screen.height();
  const int columns = isLandscape ? longSide : shortSide;
  const int rows = isLandscape ? shortSide : longSide;
  // Cells are square, and the smaller quotient is taken so that the whole grid fits. A portrait
  // screen of 1000 by 1600 offers 100 across and about 114 down, so the cell is 100 and the grid
  // 1000 by 1400.
  const bool fitsWidth = screen.width() / columns < screen.height() / rows;
  const double cell = fitsWidth ? screen.width() / columns : screen.height() / rows;
  // Centres the grid, so what is left over splits evenly: in that example the corner is (0, 100).
  const Vec2 corner = screen.center() - Vec2(columns, rows) * cell / 2;

  const auto lay = [&](const SplashTile& tile) {
    // With cells of 100 the portrait tip measures 600 by 400 before the gap is taken off, and 584
    // by 384 after.
    const Vec2 size = Vec2(tile.width, tile.height) * cell;
    const Bounds box = Bounds::around(corner + Vec2(tile.column, tile.row) * cell + size / 2,
                                      size - Vec2(tileGap, tileGap));
    parent.add<Rect>({.size = box.size(), .position = box.center(), .color = tile.color});
    // Writes through the pointer to member, so the table and not the code decides which tile fills
    // which field.
    if (tile.place != nullptr) this->*tile.place = box;
    if (tile.image != 0) images[tile.image] = box;
  };
  using Tiles = std::span<const SplashTile>;
  for (const SplashTile& tile : isLandscape ? Tiles(landscapeTiles) : Tiles(portraitTiles))
    lay(tile);

  // Bands of filler cover what the grid leaves of the screen.
  for (int along = 0; along <= (fitsWidth ? columns : rows); along += fillerSide) {
    // One band lies just before the grid and one just after it, on the axis with room to spare.
    // Each is two cells deep: in the example rows -2 and 14 start bands 200 high, enough for the
    // 100 left on either side.
    for (const int across : {-fillerSide, fitsWidth ? rows : columns}) {
      // Leaves place and image at their defaults, so filler is drawn without touching the stored
      // bounds. The coordinates swap when the spare room lies at the sides.
      lay({fitsWidth ? along : across, fitsWidth ? across : along, fillerSide, fillerSide,
           random.pick(fillerColors)});
    }
  }
}

}  // namespace vantoro
