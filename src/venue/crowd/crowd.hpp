#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/display/group.hpp"
#include "venue/crowd/breathing.hpp"
#include "venue/crowd/sceneryCharacter.hpp"

namespace vantoro {

class ImageSheet;
struct Context;
struct SeatRecord;
struct UnlockRecord;

/// The people on the filled seats and the staff in the aisles.
class Crowd {
public:
  /// `unlocks` tells where the host sits.
  Crowd(const Context& context, const UnlockRecord& unlocks);

  /// How many kinds of people the edition has pictures of.
  int kindCount() const { return kindCount_; }

  /// Seats someone in place of whoever sat there, and gives that person's kind. The seat record
  /// must outlive the crowd.
  int placePerson(const SeatRecord& seat, Group& row);
  void removePerson(int seatNumber) { seatPeople_.erase(seatNumber); }
  /// Empty for a seat without one. Its origin is the seat's point.
  Ref<Group> person(int seatNumber) const;

  /// Reads where the staff stand and puts them there.
  void placeScenery(Group& parent);

  /// One frame of breathing and blinking.
  void animate(Milliseconds delta);

private:
  struct Person {
    const SeatRecord* seat;
    PersonLook look;
    Blink blink;
    Owned<Group> group;
    Ref<Image> eyes;  // Empty for a kind that does not blink.
  };

  PersonLook lookOf(const SeatRecord& seat) const;
  void breathe(const Person& person) const;

  const Context& context_;
  const UnlockRecord& unlocks_;
  std::shared_ptr<const ImageSheet> sheet_;
  int kindCount_;
  Breathing breathing_;
  std::map<int, Person> seatPeople_;
  std::deque<SceneryCharacter> scenery_;
};

}  // namespace vantoro
