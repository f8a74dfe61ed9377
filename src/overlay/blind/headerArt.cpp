#include "overlay/blind/headerArt.hpp"

#include "overlay/base/blindLayout.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double unit = BlindLayout::unit;
/// Beside the frame of the sequins, so that the dark backing shows between them at both ends.
constexpr double backingOverhang = 13;

/// Some editions' titles carry more above their lettering than below.
double titleDrop(EditionKey edition) {
  using enum EditionKey;
  if (edition == mirrowen || edition == tollabray) return 17;
  return edition == harnvale || edition == fenwarra ? 12 : 0;
}

/// Grows in steps while it stands clear of the room's margin, then shrinks until it fits the room.
double scaleToFit(Vec2 picture, Vec2 room, double margin) {
  constexpr double growth = 1.01;
  constexpr double shrinkage = 0.99;
  double scale = 1;
  while (picture.x * scale < room.x - margin && picture.y * scale < room.y - margin) {
    scale *= growth;
  }
  while (picture.x * scale > room.x || picture.y * scale > room.y) scale *= shrinkage;
  return scale;
}

}  // namespace

HeaderArt::HeaderArt(const Context& context, Group& parent, const Bounds& area,
                     std::function<void()> onTap)
    : context_(context), onTap_(std::move(onTap)), group_(parent.add<Group>({.name = "header"})) {
  const double logoRight = area.xMin + area.height();
  // The board hangs a tenth of the screen's top margin lower than the rest of the header.
  const double drop = 0.1 * context.screen.minVisY;
  const Bounds board{logoRight, area.yMin + drop + 3 * unit, area.xMax, area.yMax + drop};
  const bool hasTitleBar = context.unique.is(EditionKey::talbrisk);

  if (!context.screen.isTV && !hasTitleBar) addBoard(board);
  addCornerLogo({area.xMin, area.yMin, logoRight, area.yMax});
  if (!context.screen.isTV) addTitle(area);
  if (hasTitleBar) addTitleBar(area);
}

void HeaderArt::update(bool isOnScreen, Milliseconds dt) {
  if (!isOnScreen) return;
  for (auto& [sequin, image] : sequins_) {
    sequin.advance(dt, context_.random);
    image->color = sequin.color();
  }
}

void HeaderArt::addBoard(const Bounds& board) {
  const char* picture = context_.unique.is(EditionKey::mirrowen)   ? "images/tileTemp.png"
                        : context_.unique.is(EditionKey::fenwarra) ? "images/UI_HeaderBG.png"
                                                                   : nullptr;
  if (picture == nullptr) {
    addSequins(board);
    return;
  }
  // As high as the whole header, from the top of the board.
  const Bounds tile{board.xMin, board.yMin, board.xMax, board.yMax + 3 * unit};
  group_->add<Image>({.file = picture, .size = tile.size(), .position = tile.center()});
}

void HeaderArt::addSequins(const Bounds& board) {
  const VisibleArea& screen = context_.screen;
  const SequinGrid grid(
      board.size(), screen.focusMinVis == VisibleArea::Axis::x ? screen.minVisX : screen.minVisY);
  const Vec2 size = grid.sequinSize;
  const Theme& theme = context_.images;
  group_->add<Rect>({.size = {grid.frameWidth + 2 * size.x + backingOverhang, board.height()},
                     .position = {board.xMin + grid.frameWidth / 2, board.center().y},
                     .fill = Gradient{theme.sequinBG1, theme.sequinBG2}});

  const SheetFrame frame = context_.mainSheet.frame("rect01");
  for (int column = 0; column < grid.columns; ++column) {
    for (int row = 0; row < SequinGrid::rows; ++row) {
      const Sequin sequin(theme.sequinPalette, context_.random);
      const Vec2 center{board.xMin + size.x * (column + 0.5), board.yMin + size.y * (row + 0.5)};
      sequins_.push_back(
          {sequin,
           group_->add<Image>(
               {.frame = frame, .size = size, .position = center, .color = sequin.color()})});
    }
  }
}

void HeaderArt::addCornerLogo(const Bounds& square) {
  // The logo is a stencil, through which the white square shows.
  constexpr double inset = 2;
  const Vec2 corner{square.xMin - inset, square.yMax - inset};
  const double plainSide = square.width() - 2 * inset;
  group_->add<Rect>(
      {.size = {plainSide, plainSide}, .position = corner + Vec2{plainSide / 2, -plainSide / 2}});
  const Vec2 logoSize{square.width(), square.height() + 1};
  listenTo(*group_->add<Image>(
      {.frame = context_.mainSheet.frame("logo_corner"),
       .size = logoSize,
       .position = corner + Vec2{inset + logoSize.x / 2, inset - logoSize.y / 2},
       .color = context_.images.logoColor}));
}

// Fitted to the header beside the logo, and centred between the logo's side and the screen's edge.
void HeaderArt::addTitle(const Bounds& area) {
  const double logoSide = area.height();
  const double left = area.xMin - 2 + 2 * unit + logoSide;
  const auto title = group_->add<Image>(
      {.file = "images/menuHeader.png", .position = {(left + area.xMax) / 2, area.center().y}});
  if (!title->isLoaded()) return;
  const Vec2 room{area.width() - logoSide - 5 * unit, logoSide - 5 * unit};
  title->setScale(scaleToFit(title->size(), room, 5 * unit));
  title->y += titleDrop(context_.unique.quizName);
  listenTo(*title);
}

void HeaderArt::addTitleBar(const Bounds& area) {
  constexpr Vec2 logoShape{1024, 282};
  group_->add<Image>(
      {.file = "images/titlebar_cricket_bg.png", .size = area.size(), .position = area.center()});
  listenTo(*group_->add<Image>({.file = "images/titlebar_cricket_logo.png",
                                .size = logoShape * (0.8 * area.height() / logoShape.y),
                                .position = area.center()}));
}

void HeaderArt::listenTo(DisplayObject& picture) {
  picture.onTap([onTap = onTap_](const TapEvent&) {
    onTap();
    return true;
  });
}

}  // namespace vantoro
