#pragma once

#include "platform/display/ref.hpp"

namespace vantoro {

struct PictureLayout;
struct QuestionModules;

/// A picture question's copy of the energy bar, which stands in for the hidden top bar.
class TokenStrip {
public:
  /// With `isForShow` it is full, and has neither locks nor advert tokens.
  TokenStrip(const QuestionModules& game, Group& parent, const PictureLayout& layout,
             bool isForShow);

  /// Follows the top bar, and marks the credits that can be won back beyond `balance`.
  void draw(int balance, double creditsAtStake);
  double bottom() const;

private:
  void addCapCovers(Group& group) const;
  void addTokens(Group& group, int count, bool withAdTokens) const;

  const QuestionModules& game_;
  Ref<Rect> track_;
  Ref<Rect> fill_;
  Ref<Rect> drain_;
};

}  // namespace vantoro
