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

double scaleToFit(Vec2 picture, Vec2 room) {
  return std::min(room.x / picture.x, room.y / picture.y);
}

}  // namespace

HeaderArt::HeaderArt(const Context& context, Group& parent, const Bounds& area,
                     std::function<void()> onTap)
    : context_(context), onTap_(std::move(onTap)), group_(parent.add<Group>({.name = "header"})) {
  const double logoRight = area.xMin + area.height();
  const Bounds board{logoRight, area.yMin + 3 * unit, area.xMax, area.yMax};
  const bool hasTitleBar = context.unique.is(EditionKey::talbrisk);

  if (!context.screen.isTV && !hasTitleBar) addBoard(board);
  addCornerLogo({area.xMin, area.yMin, logoRight, area.yMax});
  if (!context.screen.isTV) addTitle(board);
  if (hasTitleBar) addTitleBar(area);
}

void HeaderArt::update(bool isOnScreen, Milliseconds dt) {
  group_->isVisible = isOnScreen;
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
  } else {
    group_->add<Image>({.file = picture, .size = board.size(), .position = board.center()});
  }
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
  group_->add<Rect>({.size = square.size() - Vec2{8, 8}, .position = square.center()});
  listenTo(*group_->add<Image>({.frame = context_.mainSheet.frame("logo_corner"),
                                .size = square.size(),
                                .position = square.center(),
                                .color = context_.images.logoColor}));
}

void HeaderArt::addTitle(const Bounds& board) {
  const auto title =
      group_->add<Image>({.file = "images/menuHeader.png", .position = board.center()});
  if (!title->isLoaded()) return;
  const Vec2 margin{5 * unit, 5 * unit};
  const Vec2 room = board.size() - margin;
  title->setScale(
      std::clamp(1.0, scaleToFit(title->size(), room - margin), scaleToFit(title->size(), room)));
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
