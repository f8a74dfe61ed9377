#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/rotation/rotationDocument.hpp"
#include "ads/rotation/rotationHandlers.hpp"
#include "ads/rotation/rotationTables.hpp"
#include "platform/core/time.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// Chooses by weighted chance which advert source is tried next, from a document that the content
/// store serves under "/adHandler/" and that is kept in the documents directory. Each draw picks a
/// list of sources, and a cursor walks it as sources fail.
///
/// The document is read when the rotation is made. A download is kept only when it is a whole 2xx
/// answer that reads as a sound document, and it is drawn from at once only when it has a node
/// for this edition; anything else leaves both the stored copy and the draws as they were. Without
/// a content store nothing is fetched. Nothing of the rotation itself is saved.
class AdRotation {
public:
  static constexpr Seconds throttle = 10s;
  static constexpr Milliseconds downloadTimeout = 3s;

  AdRotation(Context& context, RotationKind kind);

  /// The source at the cursor, or the default one when the list has none there.
  std::string getCurrent() const;
  /// Moves on, but never past the last source.
  std::string setNext();
  bool canSetNext() const;
  /// Draws afresh and starts at the first source.
  std::string reset();
  /// Fetches the document, and draws again once it has come.
  void update();

  const std::vector<std::string>& currentList() const { return current_; }

private:
  RotationConfig readStored() const;
  void onDownloaded(bool isSaved);

  Context& context_;
  RotationKind kind_;
  RotationPlace place_;
  std::string defaultSource_;
  std::vector<std::string> fallback_;
  RotationConfig config_;
  std::vector<std::string> current_;
  std::size_t cursor_ = 0;
  std::optional<EpochTime> lastRequest_;
  Scope scope_;
};

/// The rotation of one kind of advert. In the simulator the energy adverts name a random source at
/// every call, as there are none to draw from.
class AdvertRotation final : public AdHandler {
public:
  AdvertRotation(Context& context, RotationKind kind);

  std::string getCurrent() const override;
  bool canSetNext() const override { return rotation_.canSetNext(); }
  std::string setNext() override;
  std::string reset() override;
  void update() override { rotation_.update(); }

private:
  Context& context_;
  RotationKind kind_;
  AdRotation rotation_;
};

/// Where each billboard's advert comes from. A source that the venue does not know fills nothing;
/// the television maker's build always asks the native-advert partner.
class BillboardRotation final : public BillboardAdHandler {
public:
  explicit BillboardRotation(Context& context);

  std::optional<BillboardSourceKey> getCurrent() const override;
  bool canSetNext() const override { return rotation_.canSetNext(); }
  std::optional<BillboardSourceKey> setNext() override;
  std::optional<BillboardSourceKey> reset() override;
  void update() override { rotation_.update(); }

private:
  Context& context_;
  AdRotation rotation_;
};

}  // namespace vantoro
