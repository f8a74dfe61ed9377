#pragma once

#include <memory>

#include "questions/bank/questionManager.hpp"
#include "questions/questionFlow.hpp"

namespace vantoro {

class Overlay;
class Player;
class Progression;
class QuestionCursor;
class QuestionHost;
class QuestionSharing;
class Shell;
struct Ads;
struct Context;
struct Server;

/// The bank, the question pop-up and the community questions.
class Questions {
public:
  Questions(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
            Overlay& overlay, Progression& progression, QuestionHost& host, QuestionCursor& cursor,
            QuestionSharing& sharing);
  ~Questions();

  QuestionManager questionManager;

  /// It builds its pictures for each question, so it needs no preparing.
  QuestionFlow& questionPopup();

  /// Fetches the loose question pictures of an edition that has them.
  void getAssetFiles();
  /// An aid for the picture edition's authors: saves a picture of every question, one a second.
  void captureAllQuestions();
  /// Starts the community questions.
  void callUGC();

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vantoro
