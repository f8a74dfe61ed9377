#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/pixels.hpp"

namespace vantoro {

class PictureAhead;
class Stage;
class Texture;

/// Friends' photos copied side by side into a few large pictures, with the bubble's film, so that
/// all the bubbles over the seats draw in a batch or two instead of a few each. Photos are read and
/// decoded on another thread, and copied in at the first frame after that.
class FacePages {
public:
  struct Face {
    std::shared_ptr<Texture> texture;
    Bounds source;  ///< The photo, as shares of the page.
    Bounds film;    ///< The bubble's film, which each page holds once.
  };

  explicit FacePages(Stage& stage);
  ~FacePages();

  /// Starts reading the photo unless it is there or on its way.
  void request(const std::string& file);
  /// Null until the photo is in, and for one that cannot be read.
  const Face* find(const std::string& file) const;
  /// Copies in the photos that are decoded. Each page that changed becomes a new texture, which
  /// find() gives from then on.
  void update();

private:
  struct Page {
    Pixels pixels;
    int faces = 0;
    bool isChanged = false;
    std::shared_ptr<Texture> texture;
  };

  struct Place {
    std::size_t page = 0;
    int cell = 0;
  };

  void addPage();
  void copyIn(const std::string& file, const Pixels& photo);

  Stage& stage_;
  std::map<std::string, std::shared_ptr<const PictureAhead>> pending_;
  std::map<std::string, Place> placed_;
  std::map<std::string, Face> faces_;
  std::vector<Page> pages_;
};

}  // namespace vantoro
