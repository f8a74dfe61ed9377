#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/scope.hpp"
#include "platform/json/json.hpp"
#include "server/sync/checkedInPlayer.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

class RemoteConnect;
struct Context;

/// Which save the player kept when the device's and the server's differed.
enum class SaveChoice { device = 1, cloud, merge };

/// The player's choice between the device's save, the server's and the best of both, and the
/// taking of the server's. One choice at a time: a second that comes while the alert shows
/// replaces what the first would have applied, and whatever a choice has applied is gone from it.
class SaveSync {
public:
  SaveSync(Context& context, RemoteConnect& client);

  /// Reads the right answers of the bound question list, unless they have been read for the
  /// language in use. The check-in does so as it starts, so that the frame of its answer need not.
  void readQuestionList();
  /// The right answer of a seat as the bound question list has it.
  std::optional<int> rightAnswerOf(int seat);

  /// The check-in's choice: asks when anything is offered, else goes on without a change. A new
  /// player keeps the device's save without being asked. `onDone` runs once the choice is made.
  void versionChangePrompt(CheckedInPlayer checkedIn, std::function<void()> onDone);
  /// The social log-in's choice, as the check-in's but that the upload of the device's save may
  /// take longer and opens the blocks that its answers have earned without their pop-ups, the
  /// shell's check-ins wait while the alert shows, a save from the server goes back up only on the
  /// account's first connection, `onChosen` learns which save the player kept, and `onDone` waits
  /// for the venue's next frame.
  void socialLoginChoice(CheckedInPlayer checkedIn, std::function<void(SaveChoice)> onChosen,
                         std::function<void()> onDone);
  /// A game network's log-in's choice, which differs from the check-in's in three ways: the first
  /// log-in of an installation takes the server's save without asking; whatever is kept opens the
  /// blocks that its answers have earned without their pop-ups; and after a save from the server
  /// `onDone` waits for the venue's next frame, unless it ends that first log-in.
  void gameNetworkChoice(CheckedInPlayer checkedIn, bool isFirstEver, std::function<void()> onDone);
  /// Takes the offered kinds with their merged values, or, with nothing offered, the server's
  /// tutorial flags alone; then the server's version. The venue is built again afterwards.
  void apply(const CheckedInPlayer& checkedIn, std::function<void()> onMerged);
  /// The alert is waiting for the player.
  bool isChoosing() const { return isChoosing_; }

private:
  using Choice = SaveChoice;
  /// Who asked for the choice that is pending.
  enum class Asker { checkIn, socialLogin, gameNetwork, firstGameNetwork };

  void offer(Asker asker, CheckedInPlayer checkedIn, std::function<void()> onDone,
             std::function<void(SaveChoice)> onChosen = {});
  /// A game network's log-in asks; what it keeps opens the blocks that its answers have earned.
  bool isGameNetwork() const {
    return asker_ == Asker::gameNetwork || asker_ == Asker::firstGameNetwork;
  }
  void choose(Choice choice);
  void putOffChoice();
  void keepDeviceSave();
  /// Takes the server's save, or the merged one.
  void take(Choice choice);
  void applyFrom(const CheckedInPlayer& checkedIn, CloudSave source,
                 std::function<void()> onMerged);
  void finishChoice();
  /// Ends the choice once the venue has drawn its next frame on the save.
  void finishAfterVenueFrame();

  Context& context_;
  RemoteConnect& client_;
  std::optional<CheckedInPlayer> pending_;
  /// The slot that the last choice offered, for the record of the merge.
  int pendingLastSlot_ = 0;
  Asker asker_ = Asker::checkIn;
  std::vector<std::function<void()>> onDone_;
  /// The right answers of the bound question list, 1 to 4 by seat, and the language they were
  /// read for.
  std::map<int, int> rightAnswers_;
  std::optional<Language> answersLanguage_;
  bool isChoosing_ = false;
  /// Hears which save the pending choice kept.
  std::function<void(SaveChoice)> onChosen_;
  Task alert_;
  Scope scope_;
};

}  // namespace vantoro
