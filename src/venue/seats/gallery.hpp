#pragma once

#include <optional>
#include <vector>

#include "platform/display/scope.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {

class BlockLabels;
class Crowd;
class Player;
class SeatViews;
struct Context;
struct QuestionList;
struct TiledMap;

/// In the editions with a gallery, a sign beside each block turns its answered seats into the
/// pictures of their questions. Elsewhere there are no signs, and every call does nothing.
class Gallery {
public:
  Gallery(const Context& context, Player& player, const QuestionList& questions,
          const SeatViews& seats, BlockLabels& labels, const Crowd& crowd);

  void addSigns(const TiledMap& map, Group& parent);
  const std::vector<Ref<Image>>& signs() const { return signs_; }
  /// Brings the signs in, with a hand over the first, once enough seats are filled.
  void activate(int seatsFilled);

  void close(bool withSounds);
  /// A question opens. The gallery stays through the reload after one on a filled seat.
  void noteQuestion(bool isSeatFilled);
  void noteEntry();

private:
  struct Cover {
    const SeatRecord* seat;
    Ref<Image> image;
  };

  bool hasEnoughSeats(int seatsFilled) const;
  void toggle(int block);
  void open(int block);
  void flip(bool isOpening, bool withSounds);
  void bobHand(double restY);

  const Context& context_;
  Player& player_;
  const QuestionList& questions_;
  const SeatViews& seats_;
  BlockLabels& labels_;
  const Crowd& crowd_;
  std::vector<Ref<Image>> signs_;
  Ref<Image> galleryHand_;
  std::vector<Cover> covers_;  // Of the open block.
  bool shouldKeepGalleryOnReload_ = false;
  Scope scope_;
};

}  // namespace vantoro
