/*
 * Lays out thumbnails of the SVG art on labelled pages. Exhibits are listed first, then rendered
 * in parallel, then grouped by set and written page by page. Each page starts as a generated SVG
 * with the title, labels and grey panels, drawn by the same renderer as the art, and the
 * thumbnails are blended over it. Both stages take their positions from placeOf, which keeps
 * panels and pictures aligned. A picture that fails still gets its cell, marked as broken, and its
 * reason is returned.
 */
#include "pipeline/contactSheets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "pictures/pictureFiles.hpp"
#include "pictures/svgLoader.hpp"
#include "pictures/svgRenderer.hpp"
#include "pipeline/sources.hpp"
#include "support/parallel.hpp"

namespace vantoro::content {
namespace {

constexpr int columns = 7;
// Five rows of seven, so 35 to a page.
constexpr size_t picturesPerPage = 5 * columns;
constexpr int thumbnailSide = 240;
constexpr int margin = 12;
constexpr int labelHeight = 34;
constexpr int titleHeight = 44;
constexpr int cellWidth = thumbnailSide + margin;
constexpr int cellHeight = thumbnailSide + labelHeight + margin;

// One cell of a sheet. findExhibits fills in the set and the file, drawThumbnail the rest. After a
// failure the thumbnail stays 0 x 0 and the error is not empty.
struct Exhibit {
  std::string set;
  Path file;
  std::string size;
  Bitmap thumbnail;
  std::string error;
};

// The frames of an atlas form a set under its name; other SVG files are grouped by folder, with
// "top" for those in none. Sources of other types are left out.
std::vector<Exhibit> findExhibits(const Path& contentFolder) {
  std::vector<Exhibit> exhibits;
  for (const Source& source : findSources(contentFolder)) {
    if (source.kind == SourceKind::atlas) {
      for (const Path& frame : frameFiles(source)) exhibits.push_back({source.name, frame});
    } else if (source.path.extension() == ".svg") {
      const std::string folder = Path(source.name).parent_path().string();
      exhibits.push_back({folder.empty() ? "top" : folder, source.path});
    }
  }
  return exhibits;
}

// Catches what goes wrong, so that one broken picture does not stop the others.
void drawThumbnail(Exhibit& exhibit, const Path& contentFolder) {
  try {
    const Bitmap picture = renderSvg(loadSvg(exhibit.file, contentFolder));
    // Including thumbnailSide here keeps small pictures at their own size: 100 x 50 stays so,
    // while 480 x 120 becomes 240 x 60. A very thin picture still keeps one pixel across: 4096 x 4
    // becomes 240 x 1.
    const int longest = std::max({picture.width, picture.height, thumbnailSide});
    const auto fit = [&](int side) { return std::max(1, side * thumbnailSide / longest); };
    exhibit.thumbnail = shrunk(picture, fit(picture.width), fit(picture.height));
    exhibit.size = fmt::format("{} × {}", picture.width, picture.height);
  } catch (const std::exception& error) {
    exhibit.error = exhibit.file.string() + ": " + error.what();
    exhibit.size = "broken";
  }
}

// Cells fill row by row. Index 8 is column 1 of row 1: x = 12 + 252 = 264, y = 44 + 286 = 330.
Area cellOf(int index) {
  return {margin + index % columns * cellWidth, titleHeight + index / columns * cellHeight,
          thumbnailSide, thumbnailSide};
}

// Centres the thumbnail in its cell. An empty one gives an area without size, for which neither
// panel nor picture is drawn.
Area placeOf(const Bitmap& thumbnail, int index) {
  const Area cell = cellOf(index);
  return {cell.x + (cell.width - thumbnail.width) / 2,
          cell.y + (cell.height - thumbnail.height) / 2, thumbnail.width, thumbnail.height};
}

// CDATA lets file names with '&' or '<' through without escaping.
std::string label(int x, int y, int size, const std::string& text) {
  return fmt::format(R"(<text x="{}" y="{}" font-size="{}"><![CDATA[{}]]></text>)", x, y, size,
                     text);
}

/// The labels, and behind each picture a grey on which both white and black art show.
Bitmap drawBackdrop(std::span<const Exhibit> page) {
  // The page must not be empty: both the title and the height rely on an exhibit being there. The
  // height follows the last row in use, so a page of 8 is 330 + 286 = 616 pixels high.
  const int count = static_cast<int>(page.size());
  const int width = margin + columns * cellWidth;
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Open Sans")"
      R"( fill="white" text-anchor="middle"><rect width="100%" height="100%" fill="#2b2730"/>)",
      width, cellOf(count - 1).y + cellHeight);
  svg += label(width / 2, 30, 22, page.front().set);
  for (int index = 0; index < count; ++index) {
    const Area place = placeOf(page[index].thumbnail, index);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#77808c"/>)", place.x,
                       place.y, place.width, place.height);
    const Area cell = cellOf(index);
    const int middle = cell.x + cell.width / 2;
    svg += label(middle, cell.y + cell.height + 16, 13, page[index].file.stem().string());
    svg += label(middle, cell.y + cell.height + 31, 11, page[index].size);
  }
  return renderSvg(svg + "</svg>");
}

// Colours are multiplied by alpha already, so the upper one is added whole and the lower one
// scaled by what shows through. Over 200, a channel of 64 at alpha 128 gives 64 + 99 = 163.
void paintOver(Pixel& below, Pixel above) {
  const auto blend = [&](uint8_t under, uint8_t over) {
    return static_cast<uint8_t>(over + under * (255 - above.alpha) / 255);
  };
  below = {blend(below.red, above.red), blend(below.green, above.green),
           blend(below.blue, above.blue), blend(below.alpha, above.alpha)};
}

Bitmap drawPage(std::span<const Exhibit> page) {
  Bitmap sheet = drawBackdrop(page);
  for (int index = 0; index < std::ssize(page); ++index) {
    const Bitmap& thumbnail = page[index].thumbnail;
    const Area place = placeOf(thumbnail, index);
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x)
        paintOver(sheet.at(place.x + x, place.y + y), thumbnail.at(x, y));
    }
  }
  return sheet;
}

void writeSet(std::span<const Exhibit> set, const Path& sheetFolder) {
  std::string name = set.front().set;
  // A slash would name a subfolder: the set "images/ui" becomes "images-ui-1.png",
  // "images-ui-2.png" and so on.
  std::ranges::replace(name, '/', '-');
  for (int number = 1; !set.empty(); ++number) {
    // Takes pages off the front until nothing is left: 80 exhibits make pages of 35, 35 and 10.
    const auto page = set.first(std::min(set.size(), picturesPerPage));
    writeFile(sheetFolder / fmt::format("{}-{}.png", name, number), encodePng(drawPage(page)));
    set = set.subspan(page.size());
  }
}

}  // namespace

std::vector<std::string> writeContactSheets(const Path& contentFolder, const Path& sheetFolder) {
  std::vector<Exhibit> exhibits = findExhibits(contentFolder);
  // Each call changes its own exhibit alone. Errors are gathered afterwards in one thread, so they
  // need no lock and keep the order of the exhibits.
  forEachInParallel(exhibits, [&](Exhibit& exhibit) { drawThumbnail(exhibit, contentFolder); });

  std::vector<std::string> errors;
  std::map<std::string, std::vector<Exhibit>> sets;
  for (const Exhibit& exhibit : exhibits) {
    if (!exhibit.error.empty()) errors.push_back(exhibit.error);
    sets[exhibit.set].push_back(exhibit);
  }
  for (const auto& [name, set] : sets) writeSet(set, sheetFolder);
  return errors;
}

}  // namespace vantoro::content
