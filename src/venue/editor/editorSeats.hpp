#pragma once

#include <functional>
#include <vector>

#include "platform/display/group.hpp"
#include "questions/bank/questionRecord.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

class Random;
struct Context;

/// The seats of the editor's blocks as the layout has them now: a chair and a person on each, and
/// the block's name and number over it. Seats without a question of their own are dark once the
/// layout has changed. Every change draws every block again.
class EditorSeats {
public:
  /// `random` chooses the people and, in the picture edition, how the chairs stand askew.
  EditorSeats(const Context& context, Random& random, Group& seatLayer, Group& labelLayer,
              std::function<void(int block)> tapped);

  /// `questions` is the bank bound to the layout: the entry of a seat, by its number.
  void draw(const Layout& layout, const QuestionList& questions);
  /// The seats from now on show which of them have no question.
  void showQuestionless() { showsQuestionless_ = true; }

  void setPeopleShown(bool isShown);
  bool arePeopleShown() const { return arePeopleShown_; }
  int seatCount() const { return seatCount_; }

private:
  void drawBlock(const BlockLayout& block, int firstSeat, const QuestionList& questions);
  void addLabel(const BlockLayout& block);

  const Context& context_;
  Random& random_;
  Group& seatLayer_;
  Group& labelLayer_;
  std::function<void(int block)> tapped_;
  std::vector<Owned<DisplayObject>> items_;
  std::vector<Ref<Image>> people_;
  int peopleKinds_ = 0;
  bool arePeopleShown_ = false;
  bool showsQuestionless_ = false;
  int seatCount_ = 0;
};

}  // namespace vantoro
