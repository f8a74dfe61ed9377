/*
 * Scrolls one line at a time through the strip and swaps in the next when it has left. The queue
 * decides what runs; the ticker gives it tips and friends' events, moves the line and tells the
 * queue when a pass ends. After a change of active line, showActiveLine sets text, title picture,
 * width, starting place and badge together. Positions are measured from the strip's middle, so the
 * visible part runs from minus half its width to plus half.
 */
#include "overlay/ticker/ticker.hpp"

#include "overlay/base/blindLayout.hpp"
#include "overlay/ticker/friendsLines.hpp"
#include "platform/core/random.hpp"
#include "player/player.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double unitsPerMillisecond = 5.0 / 16;
/// The letters, tails and shadow included, must stay within the strip.
constexpr double fontShareOfStrip = 0.72;
constexpr double titleGap = 20;
constexpr double titleShareOfStrip = 0.8;
/// The face stands this far up and to the left of its shadow.
constexpr double faceLift = BlindLayout::unit;
/// The first line starts at the strip's left end.
constexpr double firstLineInset = 1;
/// While the device stays offline its line comes round after so many lengths of a pass.
constexpr double offlinePause = 4;
/// A line that runs again at once comes back this far past the strip's right end.
constexpr double wrapGap = 18;

// News of priority 1 or 2 has a fixed heading. Another line is headed by the picture of its
// event's edition, provided that the event, the edition and the picture are all found; otherwise
// it has none.
std::optional<Image::Options> titleOf(const TickerItem& item, const CatList& catList) {
  if (item.kind == TickerItem::Kind::news && item.priority == 1) {
    return {{.file = "images/UI_Blind_TickerTitle_Attention.png", .size = Vec2{117, 20} * 2.5}};
  }
  if (item.kind == TickerItem::Kind::news && item.priority == 2) {
    return {{.file = "images/UI_Blind_TickerTitle_News.png", .size = Vec2{56, 20} * 2.5}};
  }
  const CatalogueEntry* edition = item.event ? catList.startUp().entry(item.event->game) : nullptr;
  const auto picture =
      edition != nullptr ? catList.findPicture(edition->ticker.file) : std::nullopt;
  if (!picture) return std::nullopt;
  return {
      {.file = picture->file, .size = edition->ticker.size * 3, .directory = picture->directory}};
}

}  // namespace

Ticker::Ticker(const Context& context, Player& player, Ads& ads, const BlindLayout& layout,
               Group& bar, Group& badges, TipSource tips)
    : context_(context),
      player_(player),
      tips_(std::move(tips)),
      queue_(player.friendsHistory),
      badges_(context, player.energy.state(), ads, layout, badges),
      stripSize_(layout.ticker.size()) {
  // The strip comes first, since showActiveLine works on line_ and label_, which addStrip creates.
  addStrip(layout, bar);
  startRound();
  showActiveLine();
  // showActiveLine has just put the line at the right end, as for a normal pass; this moves it to
  // the left end so that it can be read at once.
  line_->x = -stripSize_.x / 2 + firstLineInset;
  firstLineWidth_ = queue_.active() ? lineWidth_ : 0;
}

void Ticker::addStrip(const BlindLayout& layout, Group& bar) {
  const Vec2 center = layout.ticker.center();
  bar.add<Image>({.file = "images/UI_Blind_v2_TickerBG_tile_TALL.png",
                  .size = stripSize_,
                  .position = center});
  bar.add<Image>({.file = "images/UI_Blind_v2_TickerBG_tile_TALL_CUT.png",
                  .size = Vec2{layout.isSmall ? 16 : 32, stripSize_.y},
                  .position = {layout.ticker.xMax - 1, center.y},
                  .anchor = {0, 0.5}});
  line_ =
      bar.add<Container>({.size = stripSize_, .position = center})->add<Group>({.name = "ticker"});
  label_ = newShadowText(*line_, {.font = context_.images.fontsRaw.OSReg,
                                  .fontSize = fontShareOfStrip * stripSize_.y,
                                  .shadowColor = Color::black(),
                                  .xOffset = -faceLift,
                                  .yOffset = -faceLift});
}

void Ticker::startRound() {
  std::vector<std::string> tips = tips_();
  // The tips are shuffled before they are wrapped, so the Tuesday line stays last among them.
  context_.random.swapShuffle(tips);
  std::vector<TickerItem> items;
  items.reserve(tips.size() + 1);
  for (std::string& tip : tips) items.push_back({.text = std::move(tip), .lives = 1});
  // With no lives this line runs once in a round, while a tip with one life runs twice.
  if (context_.clock.isTuesday()) items.push_back({.text = context_.phrases("vantoroTuesday")});
  queue_.start(std::move(items));
  // Must follow start(), which empties the waiting list. By then the first tip is active, so the
  // events run after it and ahead of the other tips.
  queueFriendsEvents();
}

void Ticker::scroll(Milliseconds dt) {
  if (!queue_.active()) return;
  line_->x -= unitsPerMillisecond * dt.count();
  // x is the line's left end, so x + lineWidth_ is its right end: the pass is over once that has
  // gone beyond the strip's left end.
  if (line_->x + lineWidth_ < -stripSize_.x / 2) finishPass();
}

void Ticker::finishPass() {
  // While there is no internet the queue is not told of the pass, so the offline line keeps its
  // place. Once the connection is back, its next finished pass counts as usual.
  if (queue_.active()->kind == TickerItem::Kind::offline && !context_.connectivity.hasInternet()) {
    line_->x += offlinePause * passLength();
  } else if (queue_.finishPass()) {
    // A new round is started before the line is shown, so that showActiveLine finds its first tip.
    if (!queue_.active()) startRound();
    showActiveLine();
  } else {
    line_->x += passLength();
  }
}

double Ticker::passLength() const {
  // With a strip of 600 and a line of 200, the pass ends near x = -500; adding 600 + 200 + 18
  // gives 318, which is 18 beyond the right end at 300.
  return stripSize_.x + lineWidth_ + wrapGap;
}

void Ticker::showActiveLine() {
  const std::optional<TickerItem>& item = queue_.active();
  line_->isVisible = item.has_value();
  if (!item) return badges_.hide();

  std::string text = item->text;
  // The age is taken when the line comes up. Runs that follow at once keep the same text, since
  // they only move the line.
  if (item->event) text += ageText(context_.clock.realNow() - item->event->time, context_.phrases);
  label_->setText(text, false);
  const double titleWidth = showTitle(*item);
  const double textWidth = label_->face().textSize().x;
  // The label is placed by its middle, hence half the text's width past the title.
  label_->x = titleWidth + textWidth / 2;
  lineWidth_ = titleWidth + textWidth;
  line_->x = stripSize_.x / 2;
  badges_.showFor(*item);
}

double Ticker::showTitle(const TickerItem& item) {
  title_.reset();
  auto title = titleOf(item, context_.catList);
  if (!title || title->size->y <= 0) return 0;
  // Shrinks a title that is too tall and never enlarges one. In a strip 50 high, a title of 50 is
  // scaled by 0.8 * 50 / 50 = 0.8 to 40. The check above keeps a height of zero out of the
  // division.
  title->size = *title->size * std::min(1.0, titleShareOfStrip * stripSize_.y / title->size->y);
  // On the text's line: any higher, and the strip would cut off its top.
  title->anchor = {0, 0.5};
  title_ = line_->add<Image>(*title);
  return title_->width + titleGap;
}

void Ticker::add(TickerItem item) {
  if (!queue_.add(std::move(item))) return;
  showActiveLine();
  // A line that wakes an idle ticker has its text start as far in as the first line of the build
  // was long, past its own picture.
  const double titleWidth = lineWidth_ - label_->face().textSize().x;
  // titleWidth includes the gap, which is taken off again. With a strip of 600, a first line of
  // 200 and a picture of 80, x is -300 + 200 - 20 = -120 and the text starts at -120 + 100 = -20,
  // that is 200 + 80 from the left end.
  line_->x = -stripSize_.x / 2 + firstLineWidth_ - (titleWidth > 0 ? titleGap : 0);
}

void Ticker::addOfflineLine(std::string text) {
  queue_.addWaiting({.kind = TickerItem::Kind::offline, .text = std::move(text)});
  badges_.hideFriend();
}

void Ticker::queueFriendsEvents() {
  // Lines are put in front of the waiting list one by one, so the last event of the history runs
  // first.
  for (FriendsHistoryItem& event : player_.friendsHistory) {
    auto line =
        friendsLine(event, context_.login, context_.catList.startUp(), context_.clock.realNow());
    if (!line) continue;
    // An event without counts gets zeros here, which marks it as still to run. The queue later
    // writes what is left into the same record, and friendsLine turns it down once its lives are
    // spent.
    event.lives = line->lives;
    event.cycles = line->cycles;
    queue_.addWaiting(std::move(*line));
  }
}

std::optional<std::string> Ticker::text() const {
  return queue_.active() ? std::optional(label_->getText()) : std::nullopt;
}

}  // namespace vantoro
