/*
 * Shows the form for a player's own question, checks that it is filled in and sends it to the
 * server. The order of fields_ carries the meaning: entry 0 is the question, entry 1 the right
 * answer and the rest the wrong ones, and send() relies on it. The caller hears true once the
 * question has been taken and the form has faded, or false after a dismissal.
 */
#include "questions/community/ugcFormPopup.hpp"

#include <fmt/format.h>

#include "platform/alerts/alerts.hpp"
#include "platform/core/random.hpp"
#include "platform/input/textField.hpp"
#include "platform/platform.hpp"
#include "questions/bank/questionRecord.hpp"
#include "questions/community/ugcManager.hpp"
#include "questions/modules/questionModules.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

// What fits on the card and on a plate.
constexpr int longestQuestion = 90;
constexpr int longestAnswer = 24;
// In panel widths.
constexpr Vec2 fieldSize{0.9, 0.095};
// Five fields lie at -0.28, -0.16, -0.04, 0.08 and 0.20. The last ends near 0.25, above the
// button, whose top is at about 0.305.
constexpr double firstFieldY = -0.28;
constexpr double fieldStep = 0.12;

}  // namespace

UgcFormPopup::UgcFormPopup(const QuestionModules& game)
    : CommunityPopup(game.context), game_(game) {}

void UgcFormPopup::open(int ordinal, std::function<void(bool)> onDone) {
  onDone_ = std::move(onDone);
  // A form dismissed while it waited for a reply can leave this true, and send() would then ignore
  // every press.
  isSending_ = false;
  // Old entries would push the new fields down the panel and shift the indices that send() reads.
  fields_.clear();
  openFrame("ugcForm", [this] { onDone_(false); });
  addText(fmt::format("Your Question {}", ordinal), TextStyle::title, {0, -0.42}, 0.9);
  addField("Question", longestQuestion);
  addField("Right answer", longestAnswer);
  for (int wrong = 1; wrong < answersPerQuestion; ++wrong) {
    addField(fmt::format("Wrong answer {}", wrong), longestAnswer);
  }
  addButton("tick", 0.37, "Send it in for review.", [this] { send(); });
}

void UgcFormPopup::addField(const std::string& placeholder, int maxLength) {
  // The count before the insertion sets the height, so the third field gets -0.28 + 2 * 0.12 =
  // -0.04.
  const double y = firstFieldY + fieldStep * static_cast<double>(fields_.size());
  fields_.push_back(panel().add<TextField>({.input = &game_.context.platform.input,
                                            .scheduler = &game_.context.platform.scheduler,
                                            .size = fieldSize * side(),
                                            .position = {0, y * side()},
                                            .placeholder = placeholder,
                                            .maxLength = maxLength}));
}

void UgcFormPopup::send() {
  // A second press while the reply is awaited would send the question twice.
  if (isSending_) return;
  Alerts& alerts = game_.context.platform.alerts;
  if (std::ranges::any_of(fields_, &std::string::empty, &TextField::text)) {
    alerts.show({.title = "Create Question",
                 .message = "Please write the question and all four answers.",
                 .buttons = {"Ok"}});
    return;
  }
  // Answers are never shuffled when they are asked, so the right one gets its place now.
  CommunityQuestion question{.q = fields_[0]->text()};
  // Field 0 is the question, so answer k is field k and goes to index k - 1. The right answer
  // starts at index 0.
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    question.o.at(answer - 1) = fields_[answer]->text();
  }
  const int right = game_.context.random.between(1, answersPerQuestion);
  // If `right` is 3, the options become wrong 2, wrong 1, right, wrong 3, and the letter is "C".
  // If it is 1, nothing moves.
  std::swap(question.o[0], question.o.at(right - 1));
  question.a = letterOfAnswer(right);

  // Set before the request goes out, so that even an immediate reply finds it set and clears it.
  isSending_ = true;
  const auto onReply = openScope().guard([this](bool isSent) {
    isSending_ = false;
    // The form stays as it is, and the tick can be pressed again.
    if (!isSent) return alertNoNetwork(game_.context);
    close([this] { onDone_(true); });
  });
  game_.server.remoteConnect->submitUGC(onReply, question, /*difficulty=*/0);
}

}  // namespace vantoro
