#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

/// Someone on the social network.
struct GraphPerson {
  std::string id;  ///< The social id.
  std::string name;
  std::string firstName;
  std::string lastName;
  /// Social ids.
  std::vector<std::string> friends;
  /// The applications, by id, that they play: the sibling editions' and this one's.
  std::vector<std::string> apps;
  std::string gamePlayerID;  ///< Who they are to the game server, when it knows them.
};

/// How the graph misbehaves at one address.
struct GraphFault {
  enum class Kind {
    none,
    drop,     ///< Half the answer, then the connection drops.
    garbage,  ///< Bytes that are not JSON.
  };

  Kind kind = Kind::none;
  /// In real time, before any answer.
  Milliseconds delay{};
};

/// The social network's graph on this machine: log-in by code, with a page where a person types
/// the code in any browser (or a test approves it), the profile, business ids and token, the
/// friends who play each application, the friend list and profile pictures. A token that it did not
/// give, or that has been revoked, gets an OAuthException.
///
///     SocialGraphStandIn graph;
///     graph.addPerson({.id = "1001", .name = "Ada Quill"});
///     GameDriver game({.settings = graph.settings()});
///     ...
///     graph.approve(*graph.lastUserCode(), "1001");
class SocialGraphStandIn {
public:
  SocialGraphStandIn();

  /// "127.0.0.1:port".
  std::string host() const;
  /// The graph's host, the application's id and client token, and the social probe aimed here.
  Json settings() const;
  const std::string& appID() const { return appID_; }

  /// The game server stand-in's seed: each player's "social" record {"id", "name", "first_name",
  /// "last_name", "friends": [social ids], "apps": [application ids]} makes a person.
  void seed(const Json& data);
  void addPerson(GraphPerson person);
  bool hasPeople() const;

  /// What the next codes say of their life.
  void setCodeLife(Seconds expiresIn, Seconds interval);
  /// The latest code given out, as the player would read it.
  std::optional<std::string> lastUserCode() const;
  /// Enters the code as the person would on the page; false for an unknown code or person.
  bool approve(std::string_view userCode, std::string_view socialID);
  /// A token for the person, as if they had logged in before.
  std::string issueToken(std::string_view socialID);
  /// Every token given so far stops working.
  void revokeTokens();

  /// `path` without its version: "device/login", "me", "me/friends", "picture" for every picture,
  /// or an application's id.
  void misbehave(std::string path, GraphFault fault);
  /// All so far, or those for one path without its version.
  std::vector<ServedRequest> requests(std::string_view path = {}) const;
  /// For the replies as they travel.
  LoopbackServer& loopback() { return loopback_; }

private:
  struct Code {
    std::string code;
    std::string userCode;
    std::optional<std::string> approvedFor;
  };

  ServedReply answer(const ServedRequest& request);
  ServedReply answerGraph(const std::string& path, const ServedRequest& request);
  ServedReply answerCode(const ServedRequest& request);
  ServedReply answerStatus(const ServedRequest& request);
  ServedReply answerPage(const ServedRequest& request);
  Json profile(const GraphPerson& person, const std::string& fields) const;
  Json friendsOf(const GraphPerson& person, std::optional<std::string_view> app) const;
  std::string newToken(const std::string& socialID);

  std::string appID_;
  std::string clientToken_;
  mutable std::mutex mutex_;
  std::map<std::string, GraphPerson> people_;  ///< By social id.
  std::map<std::string, std::string> tokens_;  ///< To the social id.
  std::vector<Code> codes_;
  Seconds codeLife_ = 600s;
  Seconds interval_ = 5s;
  std::map<std::string, GraphFault> faults_;
  std::vector<std::pair<std::string, ServedRequest>> requests_;
  LoopbackServer loopback_;  // Last, so that it stops before the rest goes.
};

}  // namespace vantoro
