/*
 * Turns a Tiled map's JSON into tile and object layers, and answers where cells lie on the level
 * and in the tile set's picture. parse() renumbers the tiles so that 0 is an empty cell, and gives
 * each tile layer exactly columns * rows tiles. The lookups rely on both. They count columns, rows
 * and tile ids from 1, while the vectors count from 0.
 */
#include "platform/display/tiledMap.hpp"

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

// Keeps columns * rows within 1,048,576, which fits an int and limits what a short file can make
// readTiles() allocate.
constexpr int maxCellsAlongSide = 1024;

// A cell's number carries the tile's flips in its top bits.
constexpr std::int64_t flippedAcross = 0x80000000;
constexpr std::int64_t flippedDown = 0x40000000;
constexpr std::int64_t flippedDiagonally = 0x20000000;
// Drops the top four bits: the three flips and 0x10000000, which is not read.
constexpr std::int64_t tileBits = 0x0fffffff;

Vec2 readPair(const Json& json, std::string_view across, std::string_view down) {
  return {json[across].numberOr(0), json[down].numberOr(0)};
}

TiledMap::TileLayer readTiles(const Json& json, int firstId, int cellCount) {
  TiledMap::TileLayer layer;
  layer.opacity = json["visible"].boolOr(true) ? json["opacity"].numberOr(1) : 0;
  for (const Json& cell : json["data"].items()) {
    const std::int64_t bits = cell.toInt64().value_or(0);
    // With firstId 1, the cell 0x80000005 gives id 5, flipped across. With firstId 5, an empty
    // cell gives 0 - 5 + 1 = -4, which is raised to 0.
    layer.tiles.push_back({std::max(static_cast<int>(bits & tileBits) - firstId + 1, 0),
                           (bits & flippedAcross) != 0, (bits & flippedDown) != 0,
                           (bits & flippedDiagonally) != 0});
  }
  // Data that is too short is filled up with empty cells and data that is too long is cut, since
  // tileAt() checks its index against the map's size and not the vector's.
  layer.tiles.resize(cellCount);
  return layer;
}

TiledMap::ObjectLayer readObjects(const Json& json) {
  TiledMap::ObjectLayer layer{json["name"].stringOr()};
  for (const Json& object : json["objects"].items()) {
    layer.objects.push_back({object["name"].stringOr(), readPair(object, "x", "y"),
                             readPair(object, "width", "height")});
  }
  return layer;
}

}  // namespace

std::optional<TiledMap> TiledMap::parse(std::string_view text) {
  const Json json = Json::parseOrNull(text);
  TiledMap map;
  map.columns = json["width"].toInt(0, maxCellsAlongSide).value_or(0);
  map.rows = json["height"].toInt(0, maxCellsAlongSide).value_or(0);
  map.tileSize = readPair(json, "tilewidth", "tileheight");
  if (map.levelSize().x <= 0 || map.levelSize().y <= 0) return std::nullopt;

  const Json& set = json["tilesets"].item(1);
  // The column count falls back to 1 because tileSource() divides by it.
  map.tileSet = {set["image"].stringOr(), readPair(set, "imagewidth", "imageheight"),
                 set["columns"].toInt(1).value_or(1), set["margin"].numberOr(0),
                 set["spacing"].numberOr(0)};
  const int firstId = set["firstgid"].toInt(1).value_or(1);
  for (const Json& layer : json["layers"].items()) {
    if (layer["type"].stringOr() == "tilelayer") {
      map.tileLayers.push_back(readTiles(layer, firstId, map.columns * map.rows));
    } else {
      map.objectLayers.push_back(readObjects(layer));
    }
  }
  return map;
}

int TiledMap::tileAt(int column, int row) const {
  if (tileLayers.empty() || column < 1 || column > columns || row < 1 || row > rows) return 0;
  // In a map of 10 columns, column 3 of row 2 is index 1 * 10 + 3 - 1 = 12.
  return tileLayers.front().tiles[(row - 1) * columns + column - 1].id;
}

Bounds TiledMap::cellBounds(int column, int row) const {
  return {(column - 1) * tileSize.x, (row - 1) * tileSize.y, column * tileSize.x, row * tileSize.y};
}

// The span points into this map, so it must not outlive the map or a change to its layers. Of
// layers with the same name, the first is found.
std::span<const TiledMap::Object> TiledMap::objects(std::string_view layer) const {
  const auto found = std::ranges::find(objectLayers, layer, &ObjectLayer::name);
  return found == objectLayers.end() ? std::span<const Object>() : found->objects;
}

// Takes ids from 1. With 4 columns, margin 1, spacing 2 and tiles 32 wide, id 6 is in column 1 and
// row 1, counted from 0; its left edge is 1 + 1 * 34 = 35, a share of 0.25 in a picture 140 wide.
Bounds TiledMap::tileSource(int id) const {
  const int column = (id - 1) % tileSet.columns;
  const int row = (id - 1) / tileSet.columns;
  const double left = tileSet.margin + column * (tileSize.x + tileSet.spacing);
  const double top = tileSet.margin + row * (tileSize.y + tileSet.spacing);
  const Vec2 whole = tileSet.imageSize;
  return {left / whole.x, top / whole.y, (left + tileSize.x) / whole.x,
          (top + tileSize.y) / whole.y};
}

}  // namespace vantoro
