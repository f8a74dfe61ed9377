#pragma once

#include <optional>
#include <string>
#include <vector>

#include "overlay/host/hostPresentation.hpp"
#include "overlay/host/speechBubble.hpp"
#include "overlay/host/tokenLesson.hpp"
#include "overlay/host/typewriter.hpp"
#include "overlay/host/yesNoRow.hpp"
#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

class Babble;
class Popup;

/// The host talking: types each page into the bubble, and turns it on a touch, the centre key or
/// the back key.
class HostSpeech final : public HostPresentation {
public:
  /// Speaks in the shell's content, and hands its row of answers to the cursor through the shell.
  HostSpeech(const HostModules& game, Babble& babble, Popup& shell, InfoPopupKind kind,
             std::vector<std::string> pages);

  void step(Milliseconds elapsed) override;
  void touch(TouchPhase phase) override;
  void pressBack() override;
  void layOut() override;
  void beginClose() override;

private:
  /// What the last page asks; only its answer ends such a speech.
  std::optional<HostQuestion> question() const;
  void followCentreKey();
  void goOn(int pagesSkipped);
  bool turnPage(int pages);
  void speak();
  void decoratePage();
  void addChair(ChallengeKind challenge);
  void answer(HostQuestion question, bool isYes);

  const HostModules& game_;
  Babble& babble_;
  Popup& shell_;
  InfoPopupKind kind_;
  int pageCount_;
  Typewriter typewriter_;
  SpeechBubble bubble_;
  std::optional<TokenLesson> lesson_;
  std::optional<YesNoRow> row_;
  bool hasSpoken_ = false;
  bool touchMayAdvance_ = false;
  bool isClosing_ = false;
  Scope scope_;
};

}  // namespace vantoro
