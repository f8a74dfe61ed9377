#pragma once

#include <future>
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
/// decoded on another thread, and copied in, with the pages' mipmaps made, on one more between two
/// frames, a few at a time, so that little of it weighs on a frame.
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
  /// Takes the pages that the last call's photos went into, and hands the next few to be copied in.
  /// Each page that changed is a new texture, which find() gives from then on.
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
  /// What the copying works on, away from the game's thread.
  struct Book {
    std::vector<Page> pages;
    std::map<std::string, Place> placed;
  };
  using Photos = std::vector<std::pair<std::string, Pixels>>;

  static Book copyIn(Book book, Photos photos, const Pixels& film);
  void adopt(Book book);

  Stage& stage_;
  std::vector<std::pair<std::string, std::shared_ptr<const PictureAhead>>> pending_;
  Photos decoded_;  // Waiting for the copying to be free.
  Pixels film_;
  Book book_;
  std::future<Book> copying_;
  std::map<std::string, Face> faces_;
};

}  // namespace vantoro
