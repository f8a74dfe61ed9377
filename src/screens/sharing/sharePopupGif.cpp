/*
 * Builds the chooser that offers a question's still or its animated picture, and passes the choice
 * on. Opening notes how the device is held, and the pop-up then calls for the parts; a turn builds
 * them again, measured by both the first and the present orientation. The platform decides between
 * two panels and a row of services. The recorder's preview is separate from the pop-up, so
 * building, closing and dismissing each have to dismiss it too.
 */
#include "screens/sharing/sharePopupGif.hpp"

#include <fmt/format.h>

#include <array>

#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "screens/sharing/chooserLayout.hpp"
#include "screens/sharing/megacoolManager.hpp"
#include "screens/sharing/shareSheet.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using ShareMode = AnimatedPictures::ShareMode;

constexpr double veilOpacity = 0.5;
constexpr Color panelColor = Color::black(0.2);
constexpr double dimmedOpacity = 0.5;
constexpr double messageWidth = 0.9;  // Of the preview frame.
constexpr double messageSize = 100;

struct Service {
  ShareMode mode;
  const char* name;
  const char* picture;
};

// The index of a service here is also its index in the layout's buttons, so the order of the rows
// is the order on the screen. The array takes its length from ChooserServices, and a row too many
// does not compile.
constexpr std::array<Service, ChooserServices::services> services{{
    {ShareMode::messenger, "messenger", "images/UI_Share_FBMessenger.png"},
    {ShareMode::twitter, "twitter", "images/UI_Share_Twitter.png"},
    {ShareMode::iMessage, "iMessage", "images/UI_Share_iMessage.png"},
    {ShareMode::email, "email", "images/UI_Share_Email.png"},
    {ShareMode::sheet, "default", "images/UI_Share_Other.png"},
}};

void logShare(const Context& context, const char* imageType) {
  context.analytics.logEvent("imageShare", {{"imageType", imageType}});
}

}  // namespace

// The text ends with a blank line, so shareQuestionStill can put the link straight after it on
// Android.
std::string stillShareText(const Edition& edition) {
  return fmt::format(
      "I think you'll really enjoy \"{}\"! Get the game here:\niOS App Store: {}\nGoogle Play: "
      "{}\nAmazon: {}\n#Vantoro\n\n",
      edition.fullQuizName, edition.iOSURL, edition.googleURL, edition.amazonURL);
}

SharePopupGif::SharePopupGif(const Context& context, Shell& shell,
                             const std::unique_ptr<MegacoolManager>& recorder)
    : context_(context), shell_(shell), recorder_(recorder), popup_(context) {}

SharePopupGif::~SharePopupGif() = default;

void SharePopupGif::setStaticImage(const Ref<Image>& picture) {
  still_ = picture;
  if (picture) picture->name = "stillPicture";
}

Ref<Group> SharePopupGif::open() {
  // The empty group tells the caller that a chooser is up already; the orientation noted at its
  // opening must not be overwritten.
  if (isShowing()) return {};
  // Both start out equal; turn() changes isLandscape_ alone, and the difference between them tells
  // build() that the device has been turned.
  openedInLandscape_ = isLandscape_ = context_.screen.isLandscape();
  popup_.open({.name = "sharePopupGif",
               .dim = veilOpacity,
               .dimLeavesFirst = true,
               .backSlot = Popup::BackSlot::both,
               .onTurn = Popup::OnTurn::layOutInPlace,
               .slideIn = {.time = 0ms},
               .claim = Cover::share,
               .claimEndsOnClose = true,
               .soundOnOpen = false,
               .layOut = [this](Group& content) { build(content); },
               .onTurned = [this] { turn(); },
               .onBack = [this] { close(); },
               .onBackdrop = [this] { cancel(); },
               .onClosed = [this] { still_.reset(); }});
  return popup_.group();
}

// The preview goes at once while the pop-up slides out. The still stays for the slide and is let
// go by onClosed.
void SharePopupGif::close() {
  recorder().dismissPreview();
  popup_.close();
}

void SharePopupGif::dismiss() {
  recorder().dismissPreview();
  popup_.dismiss();
  // Let go here as well, so that dropping the still does not depend on the onClosed callback.
  still_.reset();
}

// The new orientation has to be stored before the rebuild, since build() measures by it.
void SharePopupGif::turn() {
  isLandscape_ = context_.screen.isLandscape();
  // The still outlives the rebuild.
  if (still_) context_.stage.root().insert(still_.ref());
  popup_.rebuild();
}

void SharePopupGif::build(Group& content) {
  // A rebuild comes here with the preview of the previous layout still playing. It is taken down
  // first, and the build starts it again on the new frame.
  recorder().dismissPreview();
  const VisibleArea& screen = context_.screen;
  const PopupBGClass background(context_, content);
  const ChooserMeasures measures(screen.bounds(), screen.popupSize, openedInLandscape_,
                                 isLandscape_);
  const GameConfig& config = context_.config;
  // The simulator gets the panels too, whichever system it stands for.
  if (config.isAndroid() || config.isSimulator) {
    buildPanels(content, measures);
  } else {
    buildServices(content, measures);
  }
}

void SharePopupGif::buildPanels(Group& content, const ChooserMeasures& measures) {
  const ChooserPanels layout(measures);
  const Vec2 buttonSize{measures.buttonSide, measures.buttonSide};
  const auto addPanel = [&](const ChooserPanels::Panel& panel, const char* name, const char* icon) {
    auto area = content.add<Rect>(
        {.size = panel.area.size(), .position = panel.area.center(), .color = panelColor});
    area->name = name;
    auto button =
        content.add<Image>({.frame = context_.mainSheet.frame("UI_AskFriend_Button_Share"),
                            .size = buttonSize,
                            .position = panel.shareButton});
    auto iconImage = content.add<Image>({.file = icon, .size = buttonSize, .position = panel.icon});
    return std::tuple(area, button, iconImage);
  };

  const auto [stillArea, stillButton, stillIcon] =
      addPanel(layout.still, "stillPanel", "images/share_jpg.png");
  // Here the whole panel takes the press, while the animated panel reacts on its button alone. The
  // share sheet is still anchored to the button.
  onPress(*stillArea, [this, button = stillButton] { shareStill(button->contentBounds()); });
  // There may be no still, and then the panel stays empty but can be pressed.
  if (still_) {
    Image& still = *still_;
    content.insert(still_.ref());
    still.setPosition(layout.still.previewFrame.center());
    const Bounds& frame = layout.still.previewFrame;
    // The still keeps its proportions and is fitted along one side, chosen by the orientation at
    // the opening and not the present one. Opened in portrait, a still 1500 wide on a frame 600
    // wide gets the scale 0.4.
    still.setScale(measures.openedInLandscape ? frame.height() / still.size().y
                                              : frame.width() / still.size().x);
  }

  const auto [animatedArea, animatedButton, animatedIcon] =
      addPanel(layout.animated, "animatedPanel", "images/share_gif.png");
  animatedButton->name = "shareGifButton";
  onPress(*animatedButton, [this, button = animatedButton, size = layout.animated.area.size()] {
    shareAnimated(button, size, ShareMode::sheet);
  });
  const Bounds& frame = layout.animated.previewFrame;
  if (canShareAnimated()) {
    recorder().showPreviewOnButton({.frame = frame, .group = popup_.content()});
    return;
  }
  // The button is dimmed but still takes presses; shareAnimated() decides what comes of them.
  animatedButton->alpha = dimmedOpacity;
  animatedIcon->alpha = dimmedOpacity;
  // The message takes the place of the preview. A live recorder gets here only when the question
  // was disabled; one that is not live gives the other text.
  auto message =
      newShadowText(content, {.text = recorder().getIsLive() ? "GIF not available if device rotated"
                                                             : "Animated GIF sharing coming soon!",
                              .font = context_.images.fontsRaw.OSSemiBold,
                              .fontSize = messageSize,
                              .position = frame.center(),
                              .width = messageWidth * frame.width(),
                              .align = TextAlign::center,
                              .textColor = Color::white(),
                              .shadowColor = Color::black(0.25),
                              .yOffset = -10});
  message->name = "gifMessage";
}

void SharePopupGif::buildServices(Group& content, const ChooserMeasures& measures) {
  const ChooserServices layout(measures);
  // This layout has no place for the still, so it is dropped at once and not kept until the
  // chooser closes.
  still_.reset();
  for (int index = 0; index < ChooserServices::services; ++index) {
    const Service& service = services[index];
    auto button = content.add<Image>(
        {.file = service.picture, .size = layout.buttonSize, .position = layout.buttons[index]});
    button->name = service.name;
    onPress(*button, [this, button, size = layout.area.size(), mode = service.mode] {
      shareAnimated(button, size, mode);
    });
  }
  // The service buttons are there even without a preview to show.
  if (!canShareAnimated()) return;
  const bool isAsOpened = isLandscape_ == openedInLandscape_;
  const Vec2 screen = context_.screen.size();
  recorder().showPreviewOnButton({.frame = layout.previewFrame,
                                  .group = popup_.content(),
                                  .screenSize = isAsOpened ? screen : Vec2(screen.y, screen.x),
                                  .isOriginalOrientation = isAsOpened});
}

// Both are asked afresh on each call, since the recorder behind the reference may be another one
// by then.
bool SharePopupGif::canShareAnimated() const {
  return recorder().getIsLive() && !recorder().getDisabledThisQuestion();
}

void SharePopupGif::shareStill(const Bounds& button) {
  logShare(context_, "static");
  // The sheet stays up over the venue; whatever it answers, the chooser has gone already.
  shareQuestionStill(context_, shell_, stillShareText(context_.unique),
                     context_.unique.autoFwdAddress, button, nullptr);
  // The null callback above is what allows this: no answer of the sheet refers back to the
  // chooser.
  close();
}

void SharePopupGif::shareAnimated(const Ref<Image>& button, Vec2 anchorSize, ShareMode mode) {
  logShare(context_, "gif");
  context_.sound.play(Sfx::UIPress);
  // The press has been logged and heard by now, but for a disabled question nothing is shared and
  // the chooser stays open.
  if (recorder().getDisabledThisQuestion()) return;
  recorder().share(mode, {.bounds = button->contentBounds(), .anchorSize = anchorSize});
  close();
}

// Reached from the backdrop. The back action goes to close() directly and so is not logged as a
// cancel.
void SharePopupGif::cancel() {
  logShare(context_, "cancel");
  close();
}

}  // namespace vantoro
