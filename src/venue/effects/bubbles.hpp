#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/shape.hpp"
#include "venue/effects/facePages.hpp"

namespace vantoro {

class SeatingPlan;
struct Context;
struct FriendActivity;

/// The motion that all bubbles share: a small circle about a point that glides to its target.
struct BubbleDrift {
  Vec2 base;
  Vec2 target;
  double moveSin = 0;
  double speed = 0.01;  ///< Radians a frame.

  /// One frame; gives the bubble's place.
  Vec2 step();
};

/// Friends' faces, each over the seat of that friend's latest question, with its result.
class BubbleHeads {
public:
  BubbleHeads(const Context& context, const SeatingPlan& plan, Ref<Group> group, double seatHeight);

  /// Shows the list in half a second, unless another comes first.
  void showActivity(std::span<const FriendActivity> rows);
  void removeOne(const std::string& friendId) { bubbles_.erase(friendId); }
  void removeAll();
  void update(double venueScale);

private:
  struct Bubble {
    BubbleDrift drift;
    Owned<Group> group;
    std::string photo;
    Ref<Circle> face;
    Ref<Image> film;
    Ref<Image> tick;
    Ref<Image> cross;
  };

  /// Makes the friend's bubble, or moves it, with a tick or a cross for the result when there is
  /// one. A friend without a picture gets none; `photo` is the friend's photo as decoded ahead.
  void show(const std::string& friendId, Vec2 point, std::optional<bool> wasRight,
            const PictureAhead* photo);
  bool hasPicture(const std::string& friendId, const PictureAhead* photo) const;
  Bubble make(const std::string& friendId, Vec2 point);

  const Context& context_;
  const SeatingPlan& plan_;
  Ref<Group> group_;
  double seatHeight_;
  std::map<std::string, Bubble> bubbles_;
  FacePages faces_;
  Task pending_;
  Scope scope_;
};

/// The picture edition's hearts, over the seats whose picture is a favourite or was bought.
class BubbleFavourites {
public:
  enum class State { favourite, buy };

  explicit BubbleFavourites(const Context& context);

  void show(Group& group, int seatNumber, Vec2 point, State state);
  void removeOne(int seatNumber) { hearts_.erase(seatNumber); }
  void update(double venueScale);

private:
  struct Heart {
    State state;
    BubbleDrift drift;
    Owned<Image> image;
  };

  const Context& context_;
  std::map<int, Heart> hearts_;
  Scope scope_;
};

}  // namespace vantoro
