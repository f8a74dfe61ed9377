/*
 * Builds a display object from a Tiled map file. The constructor reads and parses the file and
 * then loads the tile set's picture; the other methods work from what it stored.
 */
#include "platform/display/tileMap.hpp"

#include "platform/core/log.hpp"
#include "platform/display/displayVisitor.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"

namespace vantoro {

TileMap::TileMap(Stage& stage, const Options& options) : DisplayObject(stage) {
  setPosition(options.position);
  auto map = TiledMap::parse(stage.files().read(options.file, Directory::resources).value_or(""));
  if (!map) {
    stage.log().missingContent("map", options.file);
    // Leaves map_ without columns or rows, so localBounds() has no area, and texture_ stays null.
    return;
  }
  map_ = std::move(*map);
  texture_ = stage.pictures().require(options.image.empty() ? map_.tileSet.image : options.image,
                                      Directory::resources);
  // A map without its picture's size takes the texture's, because tileSource() divides by it.
  Vec2& imageSize = map_.tileSet.imageSize;
  if (texture_ && (imageSize.x <= 0 || imageSize.y <= 0)) imageSize = texture_->size();
}

Bounds TileMap::localBounds() const {
  return {0, 0, map_.levelSize().x, map_.levelSize().y};
}

void TileMap::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
