/*
 * Puts a client into the game's server module that answers the community-question calls from its
 * own public fields and keeps what was sent for a test to read. Each callback runs before the call
 * that was given it returns. A test calls install() first, then sets the fields before the game
 * asks.
 */
#pragma once

#include "server/server.hpp"
#include "support/gameDriver.hpp"

namespace vantoro {

/// A game server that has community questions, to each of which the answer is B.
class CommunityServer : public RemoteConnect {
public:
  using RemoteConnect::RemoteConnect;

  /// Takes the place of the game's client.
  static CommunityServer& install(GameDriver& game) {
    Server& server = game.modules().server;
    // Built in full before it takes the old client's place, so references to the old one must not
    // be used afterwards.
    server.remoteConnect = std::make_unique<CommunityServer>(game.context(), server.events,
                                                             server.login, game.player());
    return static_cast<CommunityServer&>(*server.remoteConnect);
  }

  void getInfoUGC(Callback<CommunityInfo> callback) override {
    callback(CommunityInfo{.submitted = 4, .approved = 1, .correct = 10});
  }
  void getUGC(Callback<std::vector<CommunityQuestion>> callback) override {
    std::vector<CommunityQuestion> questions;
    // The ids run from "1" to "8" by default; a count of 0 gives an empty list.
    for (int id = 1; id <= questionCount; ++id) {
      questions.push_back(
          {std::to_string(id), "Which is a bird?", {"Eel", "Owl", "Ant", "Yak"}, "B"});
    }
    callback(questions);
  }
  void postUGCAnswer(Outcome callback, const std::vector<CommunityAnswer>& answers) override {
    // Recorded even when the post is then refused.
    posted = answers;
    callback(acceptsPosts);
  }
  void submitUGC(Outcome callback, const CommunityQuestion& question, int) override {
    submitted = question;
    callback(acceptsPosts);
  }

  int questionCount = 8;
  bool acceptsPosts = true;
  std::vector<CommunityAnswer> posted;
  std::optional<CommunityQuestion> submitted;
};

}  // namespace vantoro
