/*
 * Runs the hanging menu: touches, bar taps and automatic calls act on the blind's motion, and
 * step() then places the view by it once a frame and informs the pages and listeners. build()
 * makes view and motion together and ties their timers, transitions and listeners to one scope,
 * which remove() clears before it destroys them. TabPages keeps the current tab across builds, so
 * a tab can be selected without a blind, but a page is opened only into the area that a view
 * gives. isLoweringAsked_ tells what was last asked for, not where the blind is.
 */
#include "overlay/blind/menuOverlay.hpp"

#include "overlay/base/overlayHost.hpp"
#include "overlay/blind/blindMotion.hpp"
#include "overlay/blind/blindView.hpp"
#include "overlay/blind/tabPages.hpp"
#include "overlay/topbar/headerItems.hpp"
#include "overlay/topbar/tips.hpp"
#include "player/frameState.hpp"
#include "player/player.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using End = BlindMotion::End;

constexpr Milliseconds firstPageDelay = 1000ms;
constexpr Milliseconds slowPageDelay = 500ms;
constexpr Milliseconds fadeTime = 500ms;
constexpr Milliseconds slideTime = 750ms;
/// The tutorial counts the blind as dragged after this many steps of a finger.
constexpr int tutorialMoves = 20;

BlindLayout layoutOf(const Context& context) {
  return {context.stage.metrics(), context.screen.isSmallDevice};
}

// A delayed press holds the blind back for these kinds; news and catalogue let it come down at
// once.
bool isSlowToBuild(TabKind kind) {
  return kind != TabKind::news && kind != TabKind::catalogue;
}

}  // namespace

// Lives from build() to remove(). View and motion take their measures from the same layout, so the
// two agree on where the ends lie.
struct MenuOverlay::Blind {
  Blind(const Context& context, const BlindLayout& layout, const BlindView::Handlers& handlers)
      : view(context, layout, handlers), motion(layout.raisedY, layout.loweredY) {}

  BlindView view;
  BlindMotion motion;
  // Means something only while the motion is held.
  TouchId finger = 0;
  // Not set back within a build, so several short drags add up.
  int movesForTutorial = 0;
};

MenuOverlay::MenuOverlay(Context& context, const Player& player, HeaderItems& headerItems,
                         Tips& tips, OverlayHost& host)
    : context_(context),
      days_(player.progress().days),
      headerItems_(headerItems),
      tips_(tips),
      host_(host),
      pages_(std::make_unique<TabPages>(context.config, days_)),
      scope_(context.scheduler) {}

// Defined here because the unique_ptrs need Blind and TabPages as complete types. scope_ is
// declared last and so is destroyed first, ahead of the blind that its callbacks use.
MenuOverlay::~MenuOverlay() = default;

Ref<Group> MenuOverlay::build() {
  remove();
  const BlindLayout layout = layoutOf(context_);
  closedMenuHeight_ = layout.closedMenuHeight;

  const auto onTabTouch = [this](int number, const TouchEvent& event) {
    if (context_.showing.webviewLoading()) return false;
    // Only the lifted finger presses the tab; the other phases are claimed without effect.
    if (event.phase == TouchPhase::ended) pressTab(number, false);
    return true;
  };
  blind_ = std::make_unique<Blind>(context_, layout,
                                   BlindView::Handlers{.onBarTap = [this] { toggleMenuGame(); },
                                                       .onHeaderTap = [this] { raiseBlind(); },
                                                       .onTabTouch = onTabTouch});
  BlindView& view = blind_->view;
  view.group()->onTouch([this](const TouchEvent& event) {
    // The seats show through below the swags, and a touch there is theirs.
    if (!blind_->motion.isHeld() && blind_->view.isBelowSwags(event.position)) return false;
    handleTouch(event);
    return true;
  });
  // Lights the button in the new row. It also turns the default tab into a selected one, so a
  // later change of defaultTab counts only through reloadDefault().
  selectTab(getCurrentTab().number);
  headerItems_.build(layout, *view.barLayer(), *view.badgeLayer(),
                     [this] { return tips_.getTips(); });

  scope_.everyFrame(
      [this](const FrameEvent& frame) { step(std::min(frame.delta, FrameState::longestFrame)); });
  // A press or a turn within this second has already opened the page, which must not be built
  // twice.
  scope_.after(firstPageDelay, [this] {
    if (!pages_->isOpen()) pages_->open(blind_->view.pageArea());
  });
  scope_.listen(context_.screen.orientationChanged, [this](Orientation) { layOut(); });
  built.emit();
  return getScoreGroup();
}

void MenuOverlay::remove() {
  if (!blind_) return;
  // The scope goes first, since step() uses blind_ without a check. The pages then close while the
  // view they were built into still stands.
  scope_.clear();
  pages_->blindRemoved();
  headerItems_.remove();
  blind_.reset();
}

void MenuOverlay::layOut() {
  const BlindLayout layout = layoutOf(context_);
  // The drag ends before the motion gets new ends, as its finger was followed on the old layout.
  endDrag();
  blind_->view.layOut(layout);
  blind_->motion.reset(layout.raisedY, layout.loweredY);
  reloadTab();
}

// ---- Moving ----

void MenuOverlay::raiseBlind() {
  isLoweringAsked_ = false;
  if (blind_) blind_->motion.headFor(End::up);
}

void MenuOverlay::toggleMenuGame() {
  if (context_.tutorial.isFirstStartup || isLocked_) return;
  if (isLoweringAsked_) {
    raiseBlind();
  } else {
    requestLowering();
  }
}

void MenuOverlay::requestLowering() {
  const ShowingGate& showing = context_.showing;
  if (!blind_ || !host_.canOpenHostPopup() || host_.isPemblePlaying() ||
      showing.isLookingAtShare() || showing.wheelExists() || showing.unlockPopupExists()) {
    return;
  }
  blind_->motion.headFor(End::down);
  // Set only past the checks above, so after a refused first request the next bar tap asks to
  // lower again, not to raise.
  isLoweringAsked_ = true;
  noteLowering();
}

// Runs both when lowering is asked for and when a released drag heads down.
void MenuOverlay::noteLowering() {
  if (getCurrentTab().kind == TabKind::scores) scoresShown.emit();
}

bool MenuOverlay::canBeDragged() const {
  return !context_.tutorial.isFirstStartup && !context_.venue.camera.tutorialZoom &&
         !context_.showing.hasQuestionPopUpOpen() && !host_.isSplashShowing() &&
         !host_.isPemblePlaying() && host_.canOpenHostPopup();
}

void MenuOverlay::handleTouch(const TouchEvent& event) {
  // Asked on each event, so if a popup comes up in mid-drag, the next touch event lets go of the
  // blind.
  if (!canBeDragged()) return endDrag();

  Blind& blind = *blind_;
  // A held blind hears only the finger that holds it, a free one only a new touch. Once a drag is
  // broken off, further moves of that finger are ignored until it is put down again.
  if (blind.motion.isHeld() ? event.id != blind.finger : event.phase != TouchPhase::began) return;
  switch (event.phase) {
    case TouchPhase::began:
      context_.stage.setFocus(*blind.view.group(), event.id);
      blind.finger = event.id;
      blind.motion.grab(event.position.y);
      // A touch counts towards the tutorial's drag, but only a move can complete it.
      if (waitForBlindDown) ++blind.movesForTutorial;
      break;
    case TouchPhase::moved:
      // The count rises before the test: if the touch-down made it 1, the 19th move gives 20 and
      // the 20th gives 21, which calls the handler.
      if (waitForBlindDown && ++blind.movesForTutorial > tutorialMoves) waitForBlindDown.call();
      blind.motion.drag(event.position.y);
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled: endDrag(); break;
  }
}

void MenuOverlay::endDrag() {
  // Does nothing unless a finger holds the blind, so refused touches may come here repeatedly
  // without a second scoresShown.
  if (!blind_ || !blind_->motion.isHeld()) return;
  context_.stage.releaseFocus(blind_->finger);
  if (blind_->motion.release() == End::down) noteLowering();
  waitForBlindDown.call();
}

void MenuOverlay::step(Milliseconds dt) {
  BlindMotion& motion = blind_->motion;
  const bool canOpenPopup = host_.canOpenHostPopup();
  // Repeated every frame, so a request to go down does not last while the host can open no popup.
  if (!canOpenPopup && !context_.showing.isShowingBlindPemble()) motion.headFor(End::up);

  const auto [limit, detentsPassed] = motion.step();
  blind_->view.moveTo(motion.y(), dt);
  // One buzz for each detent: a fast frame that passes three asks for three.
  for (int detent = 0; detent < detentsPassed; ++detent) context_.vibrate.blindMove();
  const bool isRaised = motion.isRaised();
  const bool isIdle = isRaised && !motion.isHeld();

  // reportRest() drops repeats, so the same end may be reported on several frames.
  if (limit) pages_->reportRest(limit == End::down);
  pages_->followBlind(isRaised);
  // A stored popup waits until no finger holds the raised blind, which could still be pulled down.
  if (isIdle) host_.releaseStoredPopup();
  stepped.emit();
}

bool MenuOverlay::getIsBlindRaised() const {
  return !blind_ || blind_->motion.isRaised();
}

bool MenuOverlay::getIsBlindLowered() const {
  return blind_ && blind_->motion.isLowered();
}

void MenuOverlay::hideMenu() {
  fadeTo(0);
}

void MenuOverlay::showMenu() {
  fadeTo(1);
}

void MenuOverlay::fadeTo(double alpha) {
  if (!blind_) return;
  // Drops a fade still under way, so that showMenu() soon after hideMenu() does not pull against
  // it.
  blind_->view.group()->cancelTransitions();
  scope_.transition(blind_->view.group(), {.alpha = alpha, .time = fadeTime});
}

void MenuOverlay::showCentralObjects(bool show) {
  if (!blind_) return;
  const Ref<Group>& layer = blind_->view.badgeLayer();
  // The bar's whole width, so that nothing of the layer is left on a wide screen either.
  const double width = blind_->view.layout().size.x;
  layer->cancelTransitions();
  // Coming in, the layer starts a full width to the right, wherever it was. At a width of 1000 it
  // runs from 1000 to 0, and going out it runs from its present place to -1000.
  if (show) layer->x = width;
  scope_.transition(layer, {.x = show ? 0 : -width, .time = slideTime, .easing = easing::outExpo});
}

// ---- Tabs and pages ----

void MenuOverlay::registerPage(TabKind kind, TabScreen* page) {
  pages_->registerPage(kind, page);
}

TabScreen* MenuOverlay::getPage(TabKind kind) const {
  return pages_->find(kind);
}

MenuTabs MenuOverlay::menuTabs() const {
  return MenuTabs::of(context_.config);
}

MenuTab MenuOverlay::getCurrentTab() const {
  return pages_->current();
}

Ref<DisplayObject> MenuOverlay::getTabButton(int number) const {
  return blind_ ? blind_->view.tabs().button(number) : nullptr;
}

void MenuOverlay::reenableTabPress() {
  pages_->reenablePress();
}

void MenuOverlay::selectTab(int number) {
  pages_->select(number);
  // Lights the tab that is really current, since `number` may belong to none. Opening the page is
  // left to the caller.
  if (blind_) blind_->view.tabs().highlight(getCurrentTab().number);
}

void MenuOverlay::pressTab(int number, bool delayed) {
  // takePress() stands last because it uses up the permission: a press refused for a missing blind
  // or a loading web view must not block the next one.
  if (!blind_ || context_.showing.webviewLoading() || !pages_->takePress()) return;
  buttonPress(context_, TouchPhase::ended, PressSound::tab);
  selectTab(number);
  if (!isLoweringAsked_) {
    // The kind is read after selectTab(), so it is the new tab's. With `delayed`, a scores page is
    // opened below at once and the blind follows 500 ms later.
    if (delayed && isSlowToBuild(getCurrentTab().kind)) {
      scope_.after(slowPageDelay, [this] { requestLowering(); });
    } else {
      requestLowering();
    }
  }
  pages_->open(blind_->view.pageArea());
}

void MenuOverlay::lowerOnto(TabKind kind) {
  // Asked before the press, so the blind can come down even where the edition lacks the tab or the
  // press is refused. If granted, pressTab() does not ask again.
  requestLowering();
  if (const auto number = menuTabs().numberOf(kind)) pressTab(*number, false);
}

void MenuOverlay::autoScores() {
  lowerOnto(TabKind::scores);
}

void MenuOverlay::autoSettings() {
  lowerOnto(TabKind::settings);
}

void MenuOverlay::autoTabPress(int number, bool delayed) {
  // A delayed press leaves the asking to pressTab(), which goes by the kind of tab.
  if (!delayed) requestLowering();
  pressTab(number, delayed);
}

// Does not go through takePress(), so it works while presses are blocked.
void MenuOverlay::reloadTab() {
  if (!blind_) return;
  PageArea area = blind_->view.pageArea();
  area.showSpinner = false;
  pages_->open(area);
}

// Without a blind only the selection changes, as reloadTab() then returns at once.
void MenuOverlay::reloadDefault() {
  if (getIsBlindLowered()) return;
  selectTab(days_.defaultTab);
  reloadTab();
}

void MenuOverlay::passOpenGame(const std::string& editionKey) {
  if (context_.catList.startUp().entry(editionKey) != nullptr) host_.openGame(editionKey);
}

// ---- Parts and measures ----

Ref<Group> MenuOverlay::getScoreGroup() const {
  return blind_ ? blind_->view.group() : nullptr;
}

Ref<Group> MenuOverlay::getUIButtonGroup() const {
  return blind_ ? blind_->view.badgeLayer() : nullptr;
}

UIButtonLimits MenuOverlay::getUIButtonLimits() const {
  if (!blind_) return {};
  const BlindLayout& layout = blind_->view.layout();
  // Both shares are measured up from the bar's lower edge: a bar 100 high that ends at 90 gives 90
  // - 80 = 10 and 90 - 43 = 47.
  return {.top = layout.bar.yMax - 0.8 * layout.bar.height(),
          .bottom = layout.bar.yMax - 0.43 * layout.bar.height(),
          .left = layout.counter().xMax,
          .right = layout.badgeCenter().x - layout.badgeSize() / 2};
}

double MenuOverlay::getBarHeight() const {
  return blind_ ? blind_->view.layout().bar.height() : 0;
}

double MenuOverlay::getWidth() const {
  return blind_ ? blind_->view.layout().bar.width() : 1;
}

double MenuOverlay::getTotalPowerBarBGY() const {
  // The layout is in the group's own frame, hence the conversion.
  return blind_ ? blind_->view.group()->localToContent({0, blind_->view.layout().track.yMin}).y : 0;
}

Vec2 MenuOverlay::getBackgroundCenter() const {
  if (!blind_) return {};
  return blind_->view.group()->localToContent(blind_->view.pageArea().bounds.center());
}

}  // namespace vantoro
