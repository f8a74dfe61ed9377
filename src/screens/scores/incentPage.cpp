/*
 * Stacks panels that advertise the social log-in and turns presses on them into a call of logIn_.
 * build() works out the panels' centres from the page width, fills them from top to bottom,
 * collects the cursor's targets in buttons_ and books the first wobble of the icon, after which
 * each wobble books the next. The helpers size their parts from width_, so build() sets it before
 * it calls them. The icon's tap and the television panels' touches both end in pressed(), which
 * decides whether a log-in is due. remove() takes everything down, so that a later build() starts
 * afresh.
 */
#include "screens/scores/incentPage.hpp"

#include "platform/core/random.hpp"
#include "platform/display/image.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double panelShare = 0.9;  // Of the page's width.
constexpr double panelGap = 40;
constexpr double cornerRadius = 60;
constexpr double outlineWidth = 10;
constexpr double textDrop = 50;  // From a panel's top edge.
constexpr double tvPanelSevenDrop = 1200;
constexpr int tokenCount = 8;
constexpr double wobbleAngle = 10;

/// A picture of a panel: its file, its width as a share of the panel's, its height as a share of
/// its width, and how far below the panel's middle it sits.
struct PanelPicture {
  const char* file;
  double width;
  double aspect;
  double drop;
};

}  // namespace

IncentPage::IncentPage(const Context& context, std::function<void()> logIn)
    : context_(context), logIn_(std::move(logIn)), scope_(context.scheduler) {}

IncentPage::~IncentPage() {
  // The wobble's callbacks hold a bare this, so their scope is cleared before the members go.
  remove();
}

Group& IncentPage::build(Group& parent, double width) {
  // An existing page is only moved: the width passed now is ignored, and the layout, buttons and
  // height stay as they were. A layout for another width needs remove() first.
  if (page_) {
    parent.insert(page_.ref());
    return *page_;
  }
  width_ = width;
  page_ = parent.add<Group>({.name = "incentPage"});
  const bool isTV = context_.screen.isTV;
  const double p = panelShare * width;
  const double b = p / 4;

  // Each y is a panel's centre, so the step to the next is half of both heights plus the gap. For
  // a width of 1000, p is 900 and b is 225: y1 is 37.5 + 112.5 = 150, and y2 is 150 + 225 + 40 =
  // 415.
  const double y1 = b / 6 + b / 2;
  const double y2 = y1 + b + panelGap;
  const double y3 = y2 + b + panelGap;
  // The activities' panel is as high as the two before it, so that its text clears its picture.
  const double y4 = y3 + b + panelGap;
  // The heights differ from here on: b / 2 is half of the fourth panel and 1.1 * b half of the
  // fifth, which is 2.2 * b high like the sixth.
  const double y5 = y4 + b / 2 + 1.1 * b + panelGap;
  const double y6 = y5 + 1.1 * b + 1.1 * b + panelGap;
  const double y7 = y6 + 0.75 * 2.2 * b + panelGap + (isTV ? tvPanelSevenDrop : 0);

  const Ref<Group> first = addPanel(y1, b, nullptr, nullptr);
  const double textWidth = isTV ? 1.2 * 0.51 * width : 1.2 * width / 2;
  // Runs before the loop below so that the icon takes index 0 of buttons_ and the panels of the
  // loop take 1 to 5. The television code further down picks them by these indices.
  addFirstPanelDecor(first, textWidth);

  struct Row {
    double y;
    double height;
    const char* phrase;
    const char* fallback;
    PanelPicture picture;
  };
  const Row rows[] = {
      {y2,
       b,
       "incent2",
       "Continue your game on another device.",
       {"images/cloud.png", 0.5, 0.35, textDrop}},
      {y3,
       b,
       "incent3",
       "See how quickly friends got questions right!",
       {"images/friendstimes.png", 0.9, 0.15, textDrop}},
      {y4,
       b,
       "incent4",
       "See friends' activities...",
       {"images/friendsstatus.png", 0.9, 0.15, textDrop}},
      {y5, 2.2 * b, "incent5", "Vantoro highscores!", {"images/scores.png", 0.65, 0.61, textDrop}},
      {y6,
       2.2 * b,
       "incent6",
       "See which question friends are playing.",
       {"images/bubbles.png", 0.65, 0.64, textDrop}},
  };
  for (const Row& row : rows) {
    const Ref<Group> panel = addPanel(row.y, row.height, row.phrase, row.fallback);
    const PanelPicture& picture = row.picture;
    panel->add<Image>({.file = picture.file,
                       .size = Vec2{picture.width * p, picture.width * p * picture.aspect},
                       .position = {0, picture.drop}});
    buttons_.emplace_back(panel);
  }
  // The last panel is an unseen strip, with a line of text under the others.
  const Ref<Group> last = page_->add<Group>({.position = {0, y7}, .name = "incentPanel7"});
  last->add<Rect>({.size = {p, b / 4}})->isVisible = false;
  const double textSize = 75 * context_.screen.Wp / 1920;
  // Subtracting y7 turns a place on the page into one within the strip. The text thus starts
  // textDrop below the sixth panel's bottom edge, even on television, where the strip itself sits
  // 1200 lower.
  newShadowText(*last,
                {.text = context_.phrases.findOr("incent7", "And more great social features!"),
                 .font = context_.images.fontsRaw.OSReg,
                 .fontSize = textSize,
                 .position = {0, y6 + 1.1 * b + textDrop - y7},
                 .anchor = {0.5, 0},
                 .width = width,
                 .align = TextAlign::center,
                 .textColor = Color::white()});
  if (!isTV) buttons_.emplace_back(last);
  // Measured from y7, so the television drop lengthens the page as well.
  height_ = y7 + textDrop + 2 * textSize;

  if (isTV) {
    // Starts at 1 because the icon has its own tap handler.
    for (std::size_t index = 1; index < buttons_.size(); ++index) {
      if (index == 4) continue;  // The scores' panel only shows.
      buttons_[index]->onTouch([this](const TouchEvent& event) {
        // Acting on the ended phase alone keeps one press from calling pressed() several times.
        if (event.phase == TouchPhase::ended) pressed();
        return true;
      });
    }
  }
  scope_.after(Milliseconds(context_.random.between(2000, 5000)), [this] { wobble(); });
  return *page_;
}

void IncentPage::remove() {
  // The timers go first, so that none is left to turn an icon that has been taken down.
  scope_.clear();
  buttons_.clear();
  icon_.reset();
  page_.reset();
  height_ = 0;
}

// A panel's origin is its middle, hence the negative start of the text: in a panel 225 high its
// top lies at -112.5 + 50 = -62.5. The text may be as wide as the page, which is wider than the
// plate.
Ref<Group> IncentPage::addPanel(double centreY, double height, const char* phrase,
                                const char* fallback) {
  const Theme& theme = context_.images;
  const double p = panelShare * width_;
  auto panel = page_->add<Group>({.position = {0, centreY}, .name = "incentPanel"});
  auto plate = panel->add<Rect>(
      {.size = {p, height}, .color = theme.logoColor, .cornerRadius = cornerRadius});
  // A null phrase asks for an outlined plate without text, and the fallback is then ignored;
  // build() has the first panel filled by addFirstPanelDecor().
  if (phrase == nullptr) {
    plate->strokeWidth = outlineWidth;
    plate->strokeColor = theme.accentColor;
    return panel;
  }
  newShadowText(*panel, {.text = context_.phrases.findOr(phrase, fallback),
                         .font = theme.fontsRaw.OSReg,
                         .fontSize = 75 * context_.screen.Wp / 1920,
                         .position = {0, -height / 2 + textDrop},
                         .anchor = {0.5, 0},
                         .width = width_,
                         .align = TextAlign::center,
                         .textColor = Color::white()});
  return panel;
}

void IncentPage::addFirstPanelDecor(const Ref<Group>& panel, double textWidth) {
  const Theme& theme = context_.images;
  const bool isTV = context_.screen.isTV;
  const double p = panelShare * width_;
  const double b = p / 4;
  const double textSize = 75 * context_.screen.Wp / 1920 * (isTV ? 0.9 : 1);
  const Vec2 textCentre{-0.15 * p, -0.18 * b};
  newShadowText(*panel, {.text = context_.phrases.findOr(
                             "incent1", "Log in to Facebook to double your Zorbit recharge speed."),
                         .font = theme.fontsRaw.OSReg,
                         .fontSize = textSize,
                         .position = textCentre,
                         .width = textWidth,
                         .align = TextAlign::center,
                         .textColor = Color::white()});
  // The tokens share the text's width and centre, and the 0.5 below places each by its middle. For
  // a page 1000 wide off television, the text is 600 wide and centred at -135, so a token is 75
  // wide, the first sits at -397.5 and the last at 127.5. The icon, 187.5 wide around 297, begins
  // at 203.25 and so clears the row, which ends at 165.
  const double token = textWidth / tokenCount;
  for (int index = 0; index < tokenCount; ++index) {
    panel->add<Image>({.frame = context_.mainSheet.frame("UI_Blind_v2_ZBtoken"),
                       .size = Vec2{token, token},
                       .position = {textCentre.x - textWidth / 2 + token * (index + 0.5), 0.25 * b},
                       .color = theme.accentColor});
  }
  icon_ = panel->add<Group>({.position = {0.33 * p, 0}, .name = "incentLogIn"});
  icon_->add<Image>(
      {.frame = context_.mainSheet.frame("FacebookLogin"), .size = Vec2{2.5 * token, 2.5 * token}});
  icon_->onTap([this](const TapEvent&) {
    pressed();
    return true;
  });
  buttons_.emplace_back(icon_);
}

void IncentPage::wobble() {
  // Booked before the movement starts, so the chain goes on by itself until remove() clears the
  // scope.
  scope_.after(Milliseconds(context_.random.between(5000, 10000)), [this] { wobble(); });
  // The callbacks keep this copy, so that all three stages, out to one side, swinging, and back to
  // 0, turn the same icon.
  const Ref<Group> icon = icon_;
  scope_.transition(icon, {.rotation = -wobbleAngle, .time = 100ms, .onComplete = [this, icon] {
                             scope_.transition(icon, {.rotation = wobbleAngle,
                                                      .time = 300ms,
                                                      .easing = easing::continuousLoop,
                                                      .iterations = 3,
                                                      .onComplete = [this, icon] {
                                                        scope_.transition(
                                                            icon, {.rotation = 0, .time = 100ms});
                                                      }});
                           }});
}

void IncentPage::pressed() {
  const LoginState::Account& account = context_.login.account;
  // Both conditions are needed: a player logged in by another kind of account can still start the
  // social log-in.
  if (account.hasLoggedIn && account.userType == UserType::facebook) return;
  if (logIn_) logIn_();
}

}  // namespace vantoro
