/*
 * Splits an area into two equal boxes and fills each with an offer or with the "keep playing"
 * lines. addOfferRow decides by device what goes into which box, and OfferBox draws it straight
 * into the parent group. Buttons come back through OfferButtons, where an offer that was not drawn
 * leaves its entry empty, so callers must test an entry before using it. Lengths inside a box are
 * in the units of the art and are multiplied by the style's k.
 */
#include "progression/popups/offerRow.hpp"

#include "ads/ads.hpp"
#include "progression/popups/popupParts.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// At the size that the art was drawn for.
constexpr double buttonSide = 358.4;
constexpr Vec2 advertIconSize{252.2, 197.6};
constexpr Vec2 surveyIconSize{240.5, 240.5};
constexpr Vec2 canSize{168, 273};

// The defaults describe an advert at full strength, so another offer must set icon and iconSize
// together. Designated initialisers have to follow the order of these fields.
struct Offer {
  const char* name;
  std::string label;
  std::string reward;
  const char* icon = "images/getZB_ad.png";
  Vec2 iconSize = advertIconSize;
  double buttonAlpha = 1;
  double detailsAlpha = 1;
};

std::string rewardText(int cans) {
  return "x" + std::to_string(cans);
}

class OfferBox {
public:
  OfferBox(const Context& context, Group& parent, const Bounds& box, const EnergyPanelStyle& style)
      : context_(context), parent_(parent), box_(box), k_(style.k) {
    parent.add<Rect>({.size = box.size(),
                      .position = box.center(),
                      .color = style.boxColor,
                      .cornerRadius = EnergyPanelStyle::cornerRadius});
  }

  // The button and the details are separate groups, so that each can be dimmed by itself and only
  // the button goes back to the caller. In a box 500 wide that starts at x 0, the button is
  // centred at 155 and the can at 390.
  Ref<Group> show(const Offer& offer) const {
    // The can and its figure stand far enough right of the button that a remote's hand, reaching
    // in over the button from the lower right, leaves the figure readable.
    const Vec2 buttonPlace{box_.xMin + 0.31 * box_.width(), box_.yMax - 205 * k_};
    auto button = parent_.add<Group>({.position = buttonPlace, .name = offer.name});
    button->add<Image>({.file = "images/getZB_Button.png", .size = Vec2{1, 1} * buttonSide * k_});
    button->add<Image>({.file = offer.icon, .size = offer.iconSize * k_});
    button->alpha = offer.buttonAlpha;

    const auto details = parent_.add<Group>();
    details->alpha = offer.detailsAlpha;
    const double canX = box_.xMin + 0.78 * box_.width();
    write(*details, offer.label, 80, {box_.center().x, box_.yMin + 70 * k_});
    details->add<Image>({.file = "images/UI_DailyBonus_Cans_1.png",
                         .size = canSize * k_,
                         .position = {canX, box_.yMax - 255 * k_}});
    write(*details, offer.reward, 110, {canX, box_.yMax - 68 * k_});
    return button;
  }

  Ref<Group> showSurvey(const PollfishManager& surveys, int reward) const {
    // Live with a survey gives 1 for both parts, live without one gives 0.5 for both, and not live
    // gives 0.2 for the button and 0.5 for the details.
    const double alpha = surveys.isLive() && surveys.hasSurveyAvailable() ? 1 : 0.5;
    auto button = show({.name = "survey",
                        .label = context_.phrases.findOr("survey", "survey"),
                        .reward = rewardText(reward),
                        .icon = "images/getZB_survey.png",
                        .iconSize = surveyIconSize,
                        .buttonAlpha = surveys.isLive() ? alpha : 0.2,
                        .detailsAlpha = alpha});
    // Written on the parent and not on the button, whose alpha of 0.2 would fade the words too.
    if (!surveys.isLive()) write(parent_, "Coming\nSoon", 75, button->position());
    return button;
  }

  void showKeepPlaying() const {
    const Language language = context_.phrases.langInUse();
    const bool isTerse = language == Language::en || language == Language::es;
    const double size = isTerse ? 70 : language == Language::it ? 58 : 65;
    const std::vector<std::string> lines = context_.phrases.list("keepPlay");
    // Each line is centred in an equal slice: 4 lines in a box 400 high stand 50, 150, 250 and 350
    // below its top. An empty list divides by 1 and writes nothing.
    const double lineHeight = box_.height() / static_cast<double>(std::max(lines.size(), 1UL));
    double y = box_.yMin + lineHeight / 2;
    for (const std::string& line : lines) {
      write(parent_, line, size, {box_.center().x, y});
      y += lineHeight;
    }
  }

private:
  // The size is scaled here, but positions must arrive already scaled.
  void write(Group& group, const std::string& text, double size, Vec2 position) const {
    addLabel(group, {.text = text,
                     .font = context_.images.fontsRaw.OSSemiBold,
                     .size = size * k_,
                     .position = position,
                     .maxWidth = 0.92 * box_.width(),
                     .lift = EnergyPanelStyle::lift});
  }

  const Context& context_;
  Group& parent_;
  Bounds box_;
  double k_;
};

}  // namespace

OfferButtons addOfferRow(const Context& context, const Ads& ads, Group& parent, const Bounds& area,
                         const EnergyPanelStyle& style) {
  // The gap is not scaled by k. An area from x 0 to 1030 gives boxes 500 wide, from 0 to 500 and
  // from 530 to 1030.
  const double width = (area.width() - EnergyPanelStyle::gap) / 2;
  const OfferBox left(context, parent, {area.xMin, area.yMin, area.xMin + width, area.yMax}, style);
  const OfferBox right(context, parent, {area.xMax - width, area.yMin, area.xMax, area.yMax},
                       style);
  // The manager is asked only on a television. Its answer picks the reward figure alone; a
  // television gets the advert button either way.
  const bool hasTelevisionAdverts = context.screen.isTV && ads.tvAdManager->isSDKCompatible();

  OfferButtons buttons;
  if (context.screen.isTV || ads.offersHandheldVideos(context.config.isSimulator)) {
    buttons.advert =
        left.show({.name = "advert",
                   .label = context.phrases("watchable"),
                   .reward = rewardText(hasTelevisionAdverts ? ads.rewards.tvAdReward()
                                                             : ads.rewards.currentAdvertReward())});
  } else {
    // A device without video adverts is offered none, only the patience that pays here.
    left.showKeepPlaying();
  }
  if (!context.screen.isTV) {
    buttons.survey = right.showSurvey(*ads.pollfishManager, ads.rewards.currentSurveyReward());
  } else if (context.catList.useTVOfferwall()) {
    buttons.offerWall = right.show({.name = "offerWall",
                                    .label = context.phrases.findOr("offer", "offer"),
                                    .reward = "x?",
                                    .icon = "images/getZB_survey.png",
                                    .iconSize = surveyIconSize});
  } else {
    right.showKeepPlaying();
  }
  return buttons;
}

}  // namespace vantoro
