#include "server/game/saveSync.hpp"

#include <fmt/format.h>

#include <utility>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

/// The wait of the upload that keeps the device's save, in a check-in and in a social log-in.
constexpr Milliseconds deviceSaveWait = 3s;
constexpr Milliseconds loginDeviceSaveWait = 10s;
constexpr int firstSaveVersion = 1;
constexpr int lastSaveVersion = 255;
/// The most seats that the bound question list is read for.
constexpr int mostListedSeats = 10000;

/// The version that follows the server's, as the device's save becomes the newer one. 1 follows
/// 255, and 0 is never one.
int versionAfter(const std::optional<std::string>& serverVersion) {
  const int version =
      serverVersion ? Json(*serverVersion).toInt(0, lastSaveVersion).value_or(0) : 0;
  return version >= lastSaveVersion ? firstSaveVersion : version + 1;
}

/// The version that the device agrees with the server on, once it has taken the server's save or
/// found none there. A save without a version, or none at all, is the device's from its next upload
/// on, as the first version: a device left at 0 would take every later save unasked, another
/// device's reset or kept save included.
int agreedVersion(bool hasData, const std::optional<std::string>& serverVersion) {
  const int version =
      hasData && serverVersion ? Json(*serverVersion).toInt(0, lastSaveVersion).value_or(0) : 0;
  return version == 0 ? firstSaveVersion : version;
}

/// The letter of the right answer in a question record of the bound list, as 1 to 4.
std::optional<int> answerPosition(const Json& record) {
  const auto letter = record["a"].toString();
  if (!letter || letter->size() != 1 || (*letter)[0] < 'A' || (*letter)[0] > 'D') return {};
  return (*letter)[0] - 'A' + 1;
}

}  // namespace

SaveSync::SaveSync(Context& context, RemoteConnect& client)
    : context_(context), client_(client), scope_(context.scheduler) {}

void SaveSync::readQuestionList() {
  const Language language = context_.phrases.langInUse();
  if (answersLanguage_ == language) return;
  answersLanguage_ = language;
  rightAnswers_.clear();
  const Json list =
      context_.jsonHandler.loadFile(fmt::format("questionsData_{}.json", toText(language)));
  // The list is keyed by seat.
  if (!list.isObject()) return;
  for (const auto& [number, record] : list.numberedItems(mostListedSeats)) {
    if (const auto position = answerPosition(record)) rightAnswers_[number] = *position;
  }
}

std::optional<int> SaveSync::rightAnswerOf(int seat) {
  readQuestionList();
  const auto found = rightAnswers_.find(seat);
  return found == rightAnswers_.end() ? std::nullopt : std::optional(found->second);
}

void SaveSync::versionChangePrompt(CheckedInPlayer checkedIn, std::function<void()> onDone) {
  offer(Asker::checkIn, std::move(checkedIn), std::move(onDone));
}

void SaveSync::socialLoginChoice(CheckedInPlayer checkedIn,
                                 std::function<void(SaveChoice)> onChosen,
                                 std::function<void()> onDone) {
  offer(Asker::socialLogin, std::move(checkedIn), std::move(onDone), std::move(onChosen));
}

void SaveSync::gameNetworkChoice(CheckedInPlayer checkedIn, bool isFirstEver,
                                 std::function<void()> onDone) {
  offer(isFirstEver ? Asker::firstGameNetwork : Asker::gameNetwork, std::move(checkedIn),
        std::move(onDone));
}

void SaveSync::offer(Asker asker, CheckedInPlayer checkedIn, std::function<void()> onDone,
                     std::function<void(SaveChoice)> onChosen) {
  // A game network's log-in keeps the wait that it showed until its save is settled.
  if (asker == Asker::checkIn || asker == Asker::socialLogin) client_.loginWait_.end();
  asker_ = asker;
  if (onChosen) onChosen_ = std::move(onChosen);
  LoginOwner& login = client_.login_;
  const int lastSlot = checkedIn.comparison.lastSlot;
  pending_ = std::move(checkedIn);
  pendingLastSlot_ = lastSlot;
  if (onDone) onDone_.push_back(std::move(onDone));
  if (lastSlot <= 0) {
    // The versions differ and nothing else does: the next check-in meets the same difference. A
    // server without a save takes the device's next upload as its first.
    if (!pending_->hasData) login.setServerSaveVersion(firstSaveVersion);
    login.setNewPlayer(false);
    context_.platform.activityIndicator.setShown(false);
    login.setCheckedIn(true);
    finishChoice();
    return;
  }
  if (asker_ == Asker::firstGameNetwork) {
    choose(Choice::cloud);
    return;
  }
  if (context_.login.account.newPlayer) {
    login.setNewPlayer(false);
    choose(Choice::device);
    return;
  }
  if (isChoosing_) return;  // The alert that shows acts on the latest reply.

  isChoosing_ = true;
  if (asker_ == Asker::socialLogin) client_.login_.holdRechecks(true);
  const Phrases& phrases = context_.phrases;
  alert_ = context_.platform.alerts.show(
      scope_,
      {.title = phrases.findOr("mergeWithCloud1", ""),
       .message = phrases.findOr("mergeWithCloud2", ""),
       .buttons = {phrases.findOr("deviceSave", "Device"), phrases.findOr("cloudSave", "Cloud"),
                   phrases.findOr("mergeSaves", "Merge")},
       .onAnswer = [this](int button) {
         isChoosing_ = false;
         client_.login_.holdRechecks(false);
         if (button >= 1 && button <= 3) {
           choose(static_cast<Choice>(button));
         } else {
           putOffChoice();
         }
       }});
}

void SaveSync::putOffChoice() {
  // Closed without a choice, as by the back key: both saves stay as they are. The device counts as
  // not checked in, so that it sends nothing over the server's save, and the shell's next check-in
  // asks again.
  client_.login_.setCheckedIn(false);
  client_.loginWait_.end();
  finishChoice();
}

void SaveSync::choose(Choice choice) {
  if (auto onChosen = std::exchange(onChosen_, nullptr)) onChosen(choice);
  client_.player_.energy.deactivateZBBar();
  if (pending_ && choice != Choice::device) {
    // The game has gone on under the alert; what is taken is weighed against the device's save as
    // it stands now, so that nothing played meanwhile is lost to a merge.
    pending_->comparison = client_.compareWithDevice(pending_->data);
  }
  if (!pending_) {
    // A check-in has applied its merge while the alert waited, and nothing of the server's is left
    // to take; the device's save, merged by now, still goes to the server when the player keeps it.
    if (choice == Choice::device) {
      keepDeviceSave();
    } else {
      finishChoice();
    }
    return;
  }
  switch (choice) {
    case Choice::device: keepDeviceSave(); break;
    case Choice::cloud:
    case Choice::merge: take(choice); break;
  }
}

void SaveSync::keepDeviceSave() {
  // Without a pending reply the device has just agreed on the server's version.
  const std::optional<std::string> serverVersion =
      pending_ ? pending_->comparison.serverVersion
               : std::to_string(context_.login.account.serverSaveVersion);
  client_.login_.setServerSaveVersion(versionAfter(serverVersion));
  // The owned pictures were joined as the answer came; the unlock record is written with them.
  client_.player_.saveUnlockData();
  const bool isSocialLogin = asker_ == Asker::socialLogin;
  // A social log-in's venue opens the blocks that the kept save has earned without their pop-ups.
  if (isSocialLogin) client_.events_.unlocksReplaced.emit();
  client_.loginWait_.arm(isSocialLogin ? loginDeviceSaveWait : deviceSaveWait);
  const bool opensUnlocks = isGameNetwork();
  // Whatever becomes of the upload the player plays on, and the server keeps its copy until one
  // succeeds.
  client_.updatePlayer(scope_.guard([this, opensUnlocks, isSocialLogin](bool) {
    client_.login_.setCheckedIn(true);
    if (isSocialLogin) {
      // The social log-in goes on to the friends' pictures at the venue's next frame, under a
      // wait of its own that takes the place of the upload's.
      finishAfterVenueFrame();
      return;
    }
    context_.platform.activityIndicator.setShown(false);
    if (opensUnlocks) client_.events_.unlocksReplaced.emit();
    finishChoice();
  }),
                       /*overwrite=*/true);
}

void SaveSync::finishAfterVenueFrame() {
  client_.events_.afterVenueFrame.emit(scope_.guard([this] {
    client_.loginWait_.end();
    finishChoice();
  }));
}

void SaveSync::take(Choice choice) {
  // Each save holds every seat's marks and locks, too much to copy in the frame of the choice. With
  // kinds to take the check-in ends with the choice, so the saves can go with it.
  CloudComparison& comparison = pending_->comparison;
  const bool endsCheckIn = comparison.lastSlot > 0;
  CloudSave& offered = choice == Choice::cloud ? comparison.cloud : comparison.merged;
  CloudSave source = endsCheckIn ? std::move(offered) : offered;
  if (endsCheckIn) comparison.cloud = comparison.merged = CloudSave{};
  const CheckedInPlayer chosen = *pending_;
  // A game network's log-in hears of the choice once the venue stands again on the save, unless
  // the first log-in of an installation waits for it, which must end at once.
  const bool opensUnlocks = isGameNetwork();
  const bool waitsForVenue = asker_ == Asker::gameNetwork;
  if (opensUnlocks) client_.events_.unlocksReplaced.emit();
  if (asker_ == Asker::socialLogin) {
    applyFrom(chosen, std::move(source), [this] {
      // A first connection of the account gives the server the save it now shares with the device.
      if (context_.login.account.firstConnect) client_.updatePlayer({}, /*overwrite=*/false);
      finishAfterVenueFrame();
    });
    return;
  }
  applyFrom(chosen, std::move(source), [this, waitsForVenue] {
    client_.events_.afterVenueFrame.emit(scope_.guard([this, waitsForVenue] {
      client_.loginWait_.end();
      if (waitsForVenue) finishChoice();
      client_.updatePlayer({}, /*overwrite=*/false);
    }));
    if (!waitsForVenue) finishChoice();
  });
}

void SaveSync::apply(const CheckedInPlayer& checkedIn, std::function<void()> onMerged) {
  applyFrom(checkedIn, checkedIn.comparison.merged, std::move(onMerged));
}

void SaveSync::applyFrom(const CheckedInPlayer& checkedIn, CloudSave source,
                         std::function<void()> onMerged) {
  const CloudComparison& comparison = checkedIn.comparison;
  LoginOwner& login = client_.login_;
  ServerEvents& events = client_.events_;
  const bool hasKinds = comparison.lastSlot > 0;
  if (hasKinds) {
    // The offered kinds; and the unlock record's flags whenever it compared.
    CloudSave save;
    if (comparison.offers(SyncKind::creditData)) save.creditData = source.creditData;
    if (comparison.offers(SyncKind::achievements)) {
      save.blocksFilled = std::move(source.blocksFilled);
    }
    if (comparison.offers(SyncKind::answers)) {
      save.answers = std::move(source.answers);
      save.lockTimes = std::move(source.lockTimes);
    }
    save.unlocks = std::move(source.unlocks);
    save.replacesUnlocks = comparison.offers(SyncKind::unlockData);
    if (comparison.offers(SyncKind::filledRows)) save.filledRows = std::move(source.filledRows);
    if (save.replacesUnlocks) events.unlocksReplaced.emit();
    client_.player_.applyCloudSave(std::move(save));
  } else if (source.unlocks) {
    client_.player_.mergeCloudTutorials(*source.unlocks);
  }
  login.setServerSaveVersion(agreedVersion(checkedIn.hasData, comparison.serverVersion));
  login.setCheckedIn(true);
  client_.player_.requestSave({SavedFile::profile});
  if (onMerged) onMerged();
  events.saveMerged.emit(hasKinds ? "Data Merged" : "Merge Skip", pendingLastSlot_);
  if (hasKinds) {
    pending_.reset();
    pendingLastSlot_ = 0;
  }
  events.saveReplaced.emit();
}

void SaveSync::finishChoice() {
  onChosen_ = nullptr;
  for (auto& onDone : std::exchange(onDone_, {})) onDone();
}

}  // namespace vantoro
