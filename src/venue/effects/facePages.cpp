#include "venue/effects/facePages.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"

namespace vantoro {
namespace {

constexpr int faceSide = 120;
/// Each photo's edge is repeated around it, so that neither the smooth sampling nor a smaller
/// mipmap mixes in its neighbour.
constexpr int margin = 4;
constexpr int cellSide = faceSide + 2 * margin;
constexpr int columns = 16;
constexpr int rowsToAPage = 16;
constexpr int pageWidth = columns * cellSide;
/// The film takes the first cell of each page, at as many pixels to a unit as a face, so that the
/// two take the same mipmap and share a batch: it is 90 units across, a face 125.
constexpr int filmSide = 86;
constexpr int filmCorner = (cellSide - filmSide) / 2;
constexpr int facesToAPage = columns * rowsToAPage - 1;
constexpr const char* filmFile = "images/bubble.png";
constexpr std::ptrdiff_t photosAtATime = 8;

std::uint32_t mixed(std::uint32_t a, std::uint32_t b, double share) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double from = (a >> shift) & 0xff;
    const double to = (b >> shift) & 0xff;
    result |= static_cast<std::uint32_t>(std::lround(from + (to - from) * share)) << shift;
  }
  return result;
}

/// The photo at a point, in its own pixels, smoothly between them and kept to its edge.
std::uint32_t sample(const Pixels& photo, double x, double y) {
  x = std::clamp(x - 0.5, 0.0, photo.width - 1.0);
  y = std::clamp(y - 0.5, 0.0, photo.height - 1.0);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, photo.width - 1);
  const int bottom = std::min(top + 1, photo.height - 1);
  const auto at = [&](int column, int row) { return photo.data[row * photo.width + column]; };
  const double across = x - left;
  return mixed(mixed(at(left, top), at(right, top), across),
               mixed(at(left, bottom), at(right, bottom), across), y - top);
}

/// Copies a picture into a square of the page, stretched to fill it within the margin.
void paste(const Pixels& picture, Pixels& page, int left, int top, int side) {
  // Large pictures are halved first, so that the smooth sampling does not skip pixels.
  Pixels smaller;
  const Pixels* source = &picture;
  while (source->width > 2 * side && source->height > 2 * side) {
    smaller = source->halved();
    source = &smaller;
  }
  const double scaleX = static_cast<double>(source->width) / side;
  const double scaleY = static_cast<double>(source->height) / side;
  for (int row = 0; row < side + 2 * margin; ++row) {
    for (int column = 0; column < side + 2 * margin; ++column) {
      page.data[(top + row) * page.width + left + column] =
          sample(*source, (column - margin + 0.5) * scaleX, (row - margin + 0.5) * scaleY);
    }
  }
}

}  // namespace

FacePages::FacePages(Stage& stage) : stage_(stage) {}

FacePages::~FacePages() = default;

void FacePages::request(const std::string& file) {
  if (faces_.contains(file) || book_.placed.contains(file)) return;
  const auto has = [&](const auto& entry) { return entry.first == file; };
  if (std::ranges::any_of(pending_, has) || std::ranges::any_of(decoded_, has)) return;
  pending_.emplace_back(file, stage_.decodeAhead(file, Directory::documents));
}

const FacePages::Face* FacePages::find(const std::string& file) const {
  const auto found = faces_.find(file);
  return found == faces_.end() ? nullptr : &found->second;
}

void FacePages::update() {
  // A few at a time, in the order asked, waiting for those that are not decoded yet: so a face
  // shows a set number of frames after it was asked for, and no frame waits for many.
  const auto taken = pending_.begin() + std::min<std::ptrdiff_t>(photosAtATime, pending_.size());
  for (auto entry = pending_.begin(); entry != taken; ++entry) {
    if (const auto texture = stage_.pictures().find(entry->first, Directory::documents)) {
      if (const Pixels& photo = texture->pixels(); !photo.empty()) {
        decoded_.emplace_back(entry->first, photo);
      }
    }
  }
  pending_.erase(pending_.begin(), taken);

  // What was handed over in the last frame has been copied in meanwhile.
  if (copying_.valid()) adopt(copying_.get());
  if (decoded_.empty()) return;
  if (film_.empty()) {
    if (const auto film = stage_.pictures().require(filmFile, Directory::resources)) {
      film_ = film->pixels();
    }
  }
  copying_ = std::async(std::launch::async, &FacePages::copyIn, std::move(book_),
                        std::exchange(decoded_, {}), film_);
}

void FacePages::adopt(Book book) {
  book_ = std::move(book);
  for (const auto& [file, place] : book_.placed) {
    const Page& page = book_.pages[place.page];
    const Vec2 size(page.pixels.width, page.pixels.height);
    const int row = place.cell / columns;
    const double left = place.cell % columns * cellSide + margin;
    const double top = row * cellSide + margin;
    faces_.insert_or_assign(
        file, Face{.texture = page.texture,
                   .source = {left / size.x, top / size.y, (left + faceSide) / size.x,
                              (top + faceSide) / size.y},
                   .film = {filmCorner / size.x, filmCorner / size.y,
                            (filmCorner + filmSide) / size.x, (filmCorner + filmSide) / size.y}});
  }
}

FacePages::Book FacePages::copyIn(Book book, Photos photos, const Pixels& film) {
  for (const auto& [file, photo] : photos) {
    if (book.pages.empty() || book.pages.back().faces == facesToAPage) {
      Page& fresh = book.pages.emplace_back();
      fresh.pixels = Pixels::transparent(pageWidth, cellSide);
      if (!film.empty()) {
        paste(film, fresh.pixels, filmCorner - margin, filmCorner - margin, filmSide);
      }
    }
    Page& page = book.pages.back();
    const int cell = ++page.faces;
    const int rows = cell / columns + 1;
    if (page.pixels.height < rows * cellSide) {
      Pixels taller = Pixels::transparent(pageWidth, rows * cellSide);
      std::ranges::copy(page.pixels.data, taller.data.begin());
      page.pixels = std::move(taller);
    }
    paste(photo, page.pixels, cell % columns * cellSide, cell / columns * cellSide, faceSide);
    page.isChanged = true;
    book.placed.insert_or_assign(file, Place{.page = book.pages.size() - 1, .cell = cell});
  }
  for (Page& page : book.pages) {
    if (!std::exchange(page.isChanged, false)) continue;
    page.texture =
        std::make_shared<Texture>(page.pixels, Vec2(page.pixels.width, page.pixels.height));
    page.texture->finishDecoding();
  }
  return book;
}

}  // namespace vantoro
