#pragma once

#include <string>

#include "overlay/ticker/tickerQueue.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Ads;
struct BlindLayout;
struct Context;
struct EnergyState;

/// The round picture at the bar's right end that tells what kind of line is scrolling.
class TickerBadges {
public:
  /// Begins with the host's badge.
  TickerBadges(const Context& context, const EnergyState& energy, Ads& ads,
               const BlindLayout& layout, Group& parent);

  /// The line's badge grows as the one before shrinks.
  void showFor(const TickerItem& item);
  void hide() { show(nullptr); }
  void hideFriend();
  /// A picture of the temporary directory. A name that is not a plain picture's is ignored.
  void setPartnerPicture(const std::string& file);

private:
  Ref<Image> addBadge(const char* name, Image::Options picture);
  void showPhoto(const std::string& socialID);
  void show(const Ref<Image>& badge);

  const Context& context_;
  const EnergyState& energy_;
  Ads& ads_;
  double size_;
  Vec2 ownPhotoPlace_;
  Ref<Group> group_;
  Ref<Image> host_;
  Ref<Image> achievement_;
  Ref<Image> partner_;
  Ref<Image> news_;
  Ref<Image> photo_;
  Ref<Image> shown_;
  Scope scope_;
};

}  // namespace vantoro
