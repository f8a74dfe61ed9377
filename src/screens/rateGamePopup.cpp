/*
 * Shows a panel with a question and three buttons, each built from a row of one constant table
 * that also holds what a press does. open() starts the background filter and hands the pop-up its
 * callbacks; layOut() then fills the content it is given. The filter has to be finished on either
 * way out: onClosed does it after close(), and dismiss() does it itself.
 */
#include "screens/rateGamePopup.hpp"

#include "ads/ads.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/effects/bgFilter.hpp"
#include "shared/net/storePage.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

struct RatingChoice {
  const char* name;
  const char* picture;
  const char* phrase;
  const char* fallback;
  // A plain function pointer, so the table's lambdas capture nothing and get the context and the
  // desk as arguments.
  void (*act)(const Context&, SupportDesk&);
};

// The order here is the order on the panel, from top to bottom.
constexpr RatingChoice choices[] = {
    {"rate", "images/char_happy.png", "button1", "Yes, I love it!",
     [](const Context& context, SupportDesk&) {
       // The link is opened when the Amazon shop has not taken the request.
       if (!openInAmazonStore(context)) context.downloads.openLink(storeLink(context));
     }},
    {"faq", "images/char_confused.png", "button2", "Mmmm... I need\nsome help!",
     [](const Context&, SupportDesk& desk) { desk.showFAQs(); }},
    {"feedback", "images/char_sad.png", "button3", "No, I think it\ncould be better.",
     [](const Context&, SupportDesk& desk) { desk.showConversation(); }},
};

// Gives the proportions; layOut() scales it to the panel.
constexpr Vec2 buttonShape{388, 128};
constexpr Vec2 pictureShape{108, 256};
/// The buttons' pictures have a margin for their shadow.
constexpr double buttonOverlap = 20;
constexpr double faceLift = -10;

// The parts are placed from the button's middle, so moving or pressing the group takes picture and
// text along.
Ref<Group> addChoice(const Context& context, Group& parent, const RatingChoice& choice,
                     Vec2 position, Vec2 size) {
  auto button = parent.add<Group>({.position = position, .name = choice.name});
  button->add<Image>(
      {.file = "images/RectWithShadow.png", .size = size, .color = context.images.secondaryColor});
  button->add<Image>({.file = choice.picture,
                      .size = pictureShape * (0.8 * size.y / pictureShape.y),
                      .position = {-size.x / 3, 0}});
  newShadowText(*button, {.text = context.phrases.findOr(choice.phrase, choice.fallback),
                          .font = context.images.fontsRaw.OSSemiBold,
                          .fontSize = 100,
                          .position = {0.15 * size.x, 0},
                          .width = 0.6 * size.x,
                          .yOffset = faceLift});
  return button;
}

}  // namespace

// The check comes before the filter starts, so a second call while showing leaves the filter
// alone.
bool RateGamePopup::open() {
  if (isShowing()) return false;
  context_.bgFilter.start(BgFilter::Requester::rate);
  return popup_.open({.name = "rateGamePopup",
                      .dim = 0.5,
                      .dimLeavesFirst = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .onTurn = Popup::OnTurn::rebuildAndSlide,
                      .soundOnOpen = false,
                      .soundOnClose = false,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onBackdrop =
                          [this] {
                            close();
                            buttonPress(context_);
                          },
                      .onClosed = [this] { context_.bgFilter.finish(BgFilter::Requester::rate); }});
}

// Without the check, a call while nothing shows would finish a filter that this pop-up had not
// started.
void RateGamePopup::dismiss() {
  if (!isShowing()) return;
  popup_.dismiss();
  context_.bgFilter.finish(BgFilter::Requester::rate);
}

// Everything is measured from the screen and panel of the moment, so the content can be built
// afresh at another size.
void RateGamePopup::layOut(Group& content) {
  const PopupBGClass background(context_, content);
  const Vec2 panel = background.panel->size();
  const Vec2 middle = context_.screen.center();
  newShadowText(content, {.text = context_.phrases.findOr("rateTitle", "Are you enjoying Vantoro?"),
                          .font = context_.images.fontsRaw.OSSemiBold,
                          .fontSize = 90,
                          .position = middle - Vec2{0, 0.43 * panel.y},
                          .width = 0.95 * panel.x,
                          .align = TextAlign::center,
                          .shadowColor = Color::black(0.25),
                          .yOffset = faceLift});

  // A panel 1000 wide gives buttons 900 wide and about 297 high.
  const Vec2 size = buttonShape * (0.9 * panel.x / buttonShape.x);
  // The first button lies a button's height above a point just below the middle, and each next one
  // a height less the overlap further down. With a height of 297 the three lie at -297, -20 and
  // 257 from that point.
  Vec2 position = middle + Vec2{0, 0.06 * panel.y - size.y};
  MiscOptions row{.dir = MiscOptions::Direction::vertical};
  for (const RatingChoice& choice : choices) {
    const auto button = addChoice(context_, content, choice, position, size);
    // The captured reference outlives the loop because the table is static. The support desk is
    // looked up at the press, not while the panel is built.
    popup_.closeOnPress(*button, [this, &choice] { choice.act(context_, *ads_.supportDesk); });
    row.buttons.push_back(button);
    position.y += size.y - buttonOverlap;
  }
  popup_.setMiscOptions(std::move(row));
}

}  // namespace vantoro
