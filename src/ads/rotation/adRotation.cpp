/*
 * Keeps a configuration, a list of sources drawn from it and a cursor into that list. The
 * configuration comes from the stored document, the bundled copy or a built-in table, and update()
 * may replace it with a download or a debug table. reset() draws a new list, and setNext() walks
 * it. The two wrapper classes each hold such a rotation and put their own answer over its current
 * source where the build calls for it.
 */
#include "ads/rotation/adRotation.hpp"

#include <array>

#include "ads/rotation/providerDraw.hpp"
#include "platform/core/random.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr std::array<const char*, 10> simulatorSources{
    "vungle",    "adcolony", "chartboostvideo", "chartboost", "ogury",
    "mediabrix", "tapdaq",   "amazon",          "addapptr",   "admob"};

}  // namespace

// The members are made in the order of their declaration, which matters here: readStored() needs
// context_, kind_ and place_, and reset() needs config_ and fallback_.
AdRotation::AdRotation(Context& context, RotationKind kind)
    : context_(context),
      kind_(kind),
      place_(rotationPlace(kind, context)),
      defaultSource_(defaultSource(kind, context)),
      fallback_(fallbackSources(kind, context)),
      config_(readStored()),
      scope_(context.scheduler) {
  reset();
}

RotationConfig AdRotation::readStored() const {
  const std::string_view file = rotationMember(kind_).file;
  const Files& files = context_.platform.files;
  std::optional<std::string> text = files.read(file);
  if (!text) text = files.read(file, Directory::resources);
  // With no copy at all the document is empty, and every draw gives the fallback list.
  if (!text) return {};
  const auto document = Json::parse(*text);
  const auto config = document ? readRotation(*document, place_) : std::nullopt;
  // A copy that cannot be read gives the built-in table. A sound one without this edition is still
  // used, with no entry, so draws give the fallback list instead.
  return config ? *config : startUpTable(kind_, place_);
}

std::string AdRotation::getCurrent() const {
  return cursor_ < current_.size() ? current_[cursor_] : defaultSource_;
}

std::string AdRotation::setNext() {
  if (canSetNext()) ++cursor_;
  return getCurrent();
}

bool AdRotation::canSetNext() const {
  // Adding to the cursor, not subtracting from the size, keeps an empty list from wrapping round
  // to a huge number.
  return cursor_ + 1 < current_.size();
}

std::string AdRotation::reset() {
  current_ = drawProviders(config_, fallback_, context_.random);
  cursor_ = 0;
  return getCurrent();
}

void AdRotation::update() {
  const RotationMember& member = rotationMember(kind_);
  if (member.isThrottled) {
    const EpochTime now = context_.clock.realNow();
    // A call exactly 10 s after the last is still refused. The time is noted before anything is
    // fetched, so a failed attempt counts as well.
    if (lastRequest_ && now - *lastRequest_ <= throttle) return;
    lastRequest_ = now;
  }
  if (member.hasDebugTable && context_.config.isDebug) {
    config_ = debugTable(kind_, place_);
    reset();
    return;
  }

  const std::string path = "/adHandler/" + std::string(member.file);
  const Downloads& downloads = context_.downloads;
  std::string url = member.hasFreshQuery ? downloads.freshContentUrl(path, FreshQuery::fraction)
                                         : downloads.contentUrl(path);
  if (url.empty()) return;
  context_.downloads.fetchJson(
      scope_, {.url = std::move(url), .file = std::string(member.file), .timeout = downloadTimeout},
      [this](const Downloads::Outcome& outcome) {
        // Without an answer the list and cursor stay. An answer that was not saved still causes a
        // fresh draw from the old configuration.
        if (outcome.isAnswered) onDownloaded(outcome.isSaved);
      },
      [place = place_](const Json& document) { return readRotation(document, place).has_value(); });
}

void AdRotation::onDownloaded(bool isSaved) {
  if (isSaved) {
    // A sound document without this edition is kept for the next start, and not drawn from now.
    if (RotationConfig stored = readStored(); stored.hasEdition) config_ = std::move(stored);
  }
  reset();
}

AdvertRotation::AdvertRotation(Context& context, RotationKind kind)
    : context_(context), kind_(kind), rotation_(context, kind) {}

std::string AdvertRotation::getCurrent() const {
  if (kind_ == RotationKind::energy && context_.config.isSimulator) {
    return context_.random.pick(simulatorSources);
  }
  return rotation_.getCurrent();
}

std::string AdvertRotation::setNext() {
  rotation_.setNext();
  // Asks this class's getCurrent(), not the inner rotation's, so that the simulator's random pick
  // applies here too.
  return getCurrent();
}

std::string AdvertRotation::reset() {
  rotation_.reset();
  return getCurrent();
}

BillboardRotation::BillboardRotation(Context& context)
    : context_(context), rotation_(context, RotationKind::billboards) {}

std::optional<BillboardSourceKey> BillboardRotation::getCurrent() const {
  if (context_.config.isNorvelt) return BillboardSourceKey::pubnative;
  return fromText<BillboardSourceKey>(rotation_.getCurrent());
}

std::optional<BillboardSourceKey> BillboardRotation::setNext() {
  // The cursor moves even in a build where getCurrent() gives a fixed source.
  rotation_.setNext();
  return getCurrent();
}

std::optional<BillboardSourceKey> BillboardRotation::reset() {
  rotation_.reset();
  return getCurrent();
}

}  // namespace vantoro
