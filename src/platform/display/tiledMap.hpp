#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

/// A map in the Tiled editor's JSON format: orthogonal, with one tile set. Lengths are level units
/// from the map's top left corner.
struct TiledMap {
  struct Tile {
    int id = 0;  ///< From 1 in the tile set; 0 for an empty cell.
    bool isFlippedAcross = false;
    bool isFlippedDown = false;
    bool isFlippedDiagonally = false;  ///< Applied before the other two.
  };
  struct TileLayer {
    std::vector<Tile> tiles;  ///< Row by row, one for every cell.
    double opacity = 1;       ///< 0 for a hidden layer.
  };
  struct Object {
    std::string name;
    Vec2 position;
    Vec2 size;
  };
  struct ObjectLayer {
    std::string name;
    std::vector<Object> objects;
  };
  struct TileSet {
    std::string image;
    Vec2 imageSize;
    int columns = 1;
    double margin = 0;
    double spacing = 0;
  };

  /// None for text that is not such a map.
  static std::optional<TiledMap> parse(std::string_view json);

  Vec2 levelSize() const { return {columns * tileSize.x, rows * tileSize.y}; }
  /// The tile of the first tile layer in a cell, whose column and row count from 1; 0 outside.
  int tileAt(int column, int row) const;
  Bounds cellBounds(int column, int row) const;
  /// None when there is no such layer.
  std::span<const Object> objects(std::string_view layer) const;
  /// Where a tile lies in the tile set's picture, as shares of it.
  Bounds tileSource(int id) const;

  int columns = 0;
  int rows = 0;
  Vec2 tileSize;
  TileSet tileSet;
  std::vector<TileLayer> tileLayers;
  std::vector<ObjectLayer> objectLayers;
};

}  // namespace vantoro
