#pragma once

#include <memory>
#include <string>

#include "platform/display/displayObject.hpp"
#include "platform/display/tiledMap.hpp"

namespace vantoro {

/// The tile layers of a map, with the map's top left corner at the object's position. The tiles on
/// the screen are drawn in one batch; it needs no camera and no updates.
class TileMap : public DisplayObject {
public:
  struct Options {
    /// A resource. One that cannot be read is logged as missing content, and gives an empty map.
    std::string file;
    std::string image;  ///< A picture of the tile set to use instead of the one the map names.
    Vec2 position;
  };
  TileMap(Stage& stage, const Options& options);

  const TiledMap& map() const { return map_; }
  /// Null when the tile set's picture cannot be read.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

private:
  TiledMap map_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace vantoro
