#include "app/shellEvents.hpp"
#include "app/wiring/wiring.hpp"

namespace vantoro {
namespace {

class QuestionsWiring final : public Wiring {
public:
  // PENDING(questions): hold Questions as a member, build it from `game` and set `game.questions`
  // to it.
  explicit QuestionsWiring(Modules& modules) : Wiring(modules) {}

  void connect() override {
    // PENDING(questions): events.loaded: formatQuestions of questionManager
    // PENDING(questions): events.postLoad: download of questionManager
    // PENDING(questions): events.questionForceQuit: forceQuitQuestion of the question pop-up
    // PENDING(questions): player.askFriendConsumed: updateHintBadges of the question pop-up
  }
};

}  // namespace

std::unique_ptr<Wiring> wireQuestions(Modules& modules) {
  return std::make_unique<QuestionsWiring>(modules);
}

}  // namespace vantoro
