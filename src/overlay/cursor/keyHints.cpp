#include "overlay/cursor/keyHints.hpp"

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double iconSide = 120;
constexpr double wideIconWidth = 279.375;
constexpr double fontSize = 60;
constexpr double plateEnd = 45;
constexpr double plateOpacity = 0.88;
constexpr double gap = 10;
constexpr double edgeMargin = 20;
/// Of the screen, which an Android television may crop.
constexpr double overscan = 0.05;
constexpr double fadeStep = 0.1;
constexpr double slowFadeStep = 0.05;

struct HintLook {
  const char* icon;
  Vec2 iconSize;
  const char* label;
  double labelX;  ///< Of the label's left end, from the icon's middle.
};

Ref<Group> addHint(const Context& context, Group& parent, const HintLook& look) {
  auto hint = parent.add<Group>();
  hint->alpha = 0;
  hint->add<Image>({.file = look.icon, .size = look.iconSize});
  newShadowText(*hint, {.text = look.label,
                        .font = context.images.fontsRaw.OSBold,
                        .fontSize = fontSize,
                        .position = {look.labelX, 0},
                        .anchor = {0, 0.5},
                        .shadowColor = Color::black(),
                        .yOffset = -5});
  // It has to be read over whatever the venue shows there.
  const Bounds legend = hint->localBounds();
  hint->add<Rect>({.size = {legend.width() + plateEnd, iconSide},
                   .position = {legend.xMin, 0},
                   .anchor = {0, 0.5},
                   .color = Color::black(plateOpacity),
                   .cornerRadius = iconSide / 2})
      ->toBack();
  return hint;
}

void fade(Group& hint, bool isWanted, double stepIn = fadeStep) {
  hint.alpha = std::clamp(hint.alpha + (isWanted ? stepIn : -fadeStep), 0.0, 1.0);
}

}  // namespace

KeyHints::KeyHints(const Context& context)
    : context_(context), group_(context.stage.root().add<Group>({.name = "keyHints"})) {
  constexpr Vec2 square{iconSide, iconSide};
  const bool isAmazon = context.screen.isAmazonTVBuild;
  const char* backIcon = isAmazon ? "images/FireTV_back.png" : "images/AndroidTV_Back2.png";
  zoomOut_ = addHint(context, *group_, {backIcon, square, "Zoom Out", 0.6 * iconSide});
  menu_ = addHint(context, *group_,
                  {isAmazon ? "images/FireTV_menu.png" : "images/AndroidTV_MenuOrBack.png",
                   isAmazon ? square : Vec2(wideIconWidth, iconSide), "Toggle: Bar / Menu / Game",
                   isAmazon ? iconSide : 1.5 * iconSide});
  back_ = addHint(context, *group_, {backIcon, square, "Back / Cancel", iconSide});
  select_ = addHint(context, *group_,
                    {isAmazon ? "images/FireTV_fire.png" : "images/AndroidTV_OK.png", square * 1.5,
                     "Select", iconSide});
  // The menu's legends lie over the venue beside the lowered blind, where a block's name and
  // unlock count may stand: one panel under them keeps those from showing through.
  legend_ = group_->add<Rect>({.color = Color::black(), .cornerRadius = iconSide / 2});
  legend_->alpha = 0;
  legend_->toBack();
  layOut();
}

void KeyHints::layOut() {
  const VisibleArea& screen = context_.screen;
  const Vec2 inset = screen.isAndroidTVBuild ? screen.size() * overscan : Vec2();
  const double foot = screen.maxVisY - inset.y - 0.6 * iconSide;
  const double menuWidth = menu_->size().x;
  // By its right end, so that its icon is clear of the lowered blind's last button.
  menu_->setPosition(
      {screen.maxVisX - 0.1 * inset.x - edgeMargin - menu_->localBounds().xMax, foot});
  back_->setPosition({menu_->x + 0.39 * menuWidth, foot - inset.y - iconSide - gap});
  select_->setPosition({back_->x, back_->y - inset.y - 1.2 * iconSide - gap});
  // What the back key does has one place, in the corner: the middle of the foot is where the
  // camera brings what lies below the seat in focus, such as a block's name and unlock count.
  zoomOut_->setPosition(back_->position());

  // From the legends to the screen's edge, and clear of the lowered blind's buttons on the left.
  Bounds menuKeys = back_->contentBounds().unitedWith(select_->contentBounds());
  menuKeys = {menuKeys.xMin - gap, menuKeys.yMin - gap, screen.maxVisX, menuKeys.yMax + gap};
  legend_->setSize(menuKeys.size());
  legend_->setPosition(menuKeys.center());
}

void KeyHints::hide() {
  for (const Ref<Group>& hint : {zoomOut_, menu_, back_, select_}) hint->alpha = 0;
  legend_->alpha = 0;
}

Bounds KeyHints::area() const {
  Bounds united = menu_->contentBounds();
  for (const Ref<Group>& hint : {zoomOut_, back_, select_})
    united = united.unitedWith(hint->contentBounds());
  return united;
}

void KeyHints::update(const Situation& situation) {
  const bool isInMenu = situation.isInPlay && situation.isBlindLowered;
  fade(*zoomOut_, situation.isInPlay && situation.canZoomOut && !isInMenu, slowFadeStep);
  fade(*menu_, situation.isInPlay);
  fade(*back_, isInMenu);
  fade(*select_, isInMenu);
  legend_->alpha = std::max(back_->alpha, select_->alpha);
  if (!situation.isInPlay) return;
  layOut();
  group_->toFront();
}

}  // namespace vantoro
