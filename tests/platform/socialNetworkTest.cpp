#include <gmock/gmock.h>

#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/net/http.hpp"
#include "platform/services/socialNetwork.hpp"
#include "support/socialGraphStandIn.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using Phase = SocialSessionEvent::Phase;
using testing::HasSubstr;

/// The desktop's layer on a test platform, with what it has said.
struct DesktopSocial {
  // The platform must exist before the layer is made on it. The listeners are attached here,
  // before any test calls the layer, because a failure can be reported from within the call
  // itself.
  explicit DesktopSocial(Json settings) : test({.settings = std::move(settings)}) {
    social = makeDesktopSocialNetwork(*test);
    test.scope().listen(social->session,
                        [this](const SocialSessionEvent& event) { sessions.push_back(event); });
    test.scope().listen(social->requested,
                        [this](const SocialRequestEvent& event) { replies.push_back(event); });
    test.scope().listen(social->codeIssued,
                        [this](const SocialCode& code) { codes.push_back(code); });
  }

  TestPlatform test;
  std::shared_ptr<SocialNetwork> social;
  std::vector<SocialSessionEvent> sessions;
  std::vector<SocialRequestEvent> replies;
  std::vector<SocialCode> codes;
};

TEST(DesktopSocialNetwork, WithoutItsSettingsFailsAtOnceAndOpensNoConnection) {
  // No settings, a host alone, and a full set whose host carries a path: each of them has to make
  // the layer unavailable.
  for (const Json& settings :
       {Json::object(), Json::object({{"graphHost", "127.0.0.1:1"}}),
        Json::object(
            {{"graphHost", "graph.test/path"}, {"facebookAppID", "1"}, {"fbClient", "c"}})}) {
    DesktopSocial desktop(settings);
    EXPECT_FALSE(desktop.social->isAvailable()) << settings.dump();
    desktop.social->login({"user_friends"});
    desktop.social->request("me", "id");
    // No frame has run since the two calls, so both failures came from within them, and no request
    // is left waiting.
    EXPECT_EQ(desktop.test->http.pendingCount(), 0);
    ASSERT_EQ(desktop.sessions.size(), 1u);
    EXPECT_EQ(desktop.sessions[0].phase, Phase::loginFailed);
    ASSERT_EQ(desktop.replies.size(), 1u);
    EXPECT_TRUE(desktop.replies[0].isError);
  }
}

TEST(DesktopSocialNetwork, LogsInWithACodeEnteredElsewhereAndAsksTheGraph) {
  SocialGraphStandIn graph;
  graph.addPerson({.id = "1001", .name = "Ada Quill"});
  DesktopSocial desktop(graph.settings());
  desktop.social->login({"user_friends"});
  // The code arrives over HTTP, so the platform has to run for it. The limit makes a missing
  // answer fail the test instead of hanging it.
  ASSERT_TRUE(desktop.test.runUntil([&] { return !desktop.codes.empty(); }, 2s));
  EXPECT_EQ(desktop.codes[0].userCode, graph.lastUserCode());
  EXPECT_EQ(desktop.codes[0].expiresIn, 600s);

  desktop.test.run(12s);  // Not entered yet: the log-in waits.
  EXPECT_TRUE(desktop.sessions.empty());
  // The approval happens at the graph alone. The layer learns of it when it next asks, hence the
  // wait of up to 6 s.
  ASSERT_TRUE(graph.approve(desktop.codes[0].userCode, "1001"));
  ASSERT_TRUE(desktop.test.runUntil([&] { return !desktop.sessions.empty(); }, 6s));
  EXPECT_EQ(desktop.sessions[0].phase, Phase::login);
  EXPECT_FALSE(desktop.sessions[0].token.empty());
  // The token in the event and the one the layer hands out must be the same.
  EXPECT_EQ(desktop.social->accessToken(), desktop.sessions[0].token);

  desktop.social->request("me", "id,name");
  ASSERT_TRUE(desktop.test.runUntil([&] { return !desktop.replies.empty(); }, 2s));
  EXPECT_FALSE(desktop.replies[0].isError);
  EXPECT_THAT(desktop.replies[0].response, HasSubstr("Ada Quill"));

  // A renewed log-in reuses the session without a new code.
  desktop.social->login({});
  // Checked without running the platform, so the second log-in event came from within the call.
  EXPECT_EQ(desktop.sessions.size(), 2u);
  EXPECT_EQ(desktop.codes.size(), 1u);

  // A token that the graph no longer takes is an error of the request.
  graph.revokeTokens();
  desktop.social->request("me", "id,name");
  ASSERT_TRUE(desktop.test.runUntil([&] { return desktop.replies.size() == 2; }, 2s));
  EXPECT_TRUE(desktop.replies[1].isError);
  EXPECT_THAT(desktop.replies[1].response, HasSubstr("OAuthException"));
}

TEST(DesktopSocialNetwork, ACodeNeverEnteredFailsWhenItExpiresAndOneCancelledStopsAsking) {
  SocialGraphStandIn graph;
  // A life of 20 s with 5 s between questions leaves room for three of them, at about 5, 10 and 15
  // s, before the code expires.
  graph.setCodeLife(20s, 5s);
  DesktopSocial desktop(graph.settings());
  desktop.social->login({});
  desktop.test.run(25s);
  ASSERT_EQ(desktop.sessions.size(), 1u);
  EXPECT_EQ(desktop.sessions[0].phase, Phase::loginFailed);
  EXPECT_EQ(graph.requests("device/login_status").size(), 3u);

  desktop.social->login({});
  // A failed log-in does not block the next one, which gets a code of its own.
  ASSERT_TRUE(desktop.test.runUntil([&] { return desktop.codes.size() == 2; }, 2s));
  desktop.social->cancelLogin();
  ASSERT_EQ(desktop.sessions.size(), 2u);
  EXPECT_EQ(desktop.sessions[1].phase, Phase::loginCancelled);
  // This is longer than the life of the code. A log-in that was still running would ask again or
  // report a failure, so both counts must stay as they were.
  desktop.test.run(25s);
  EXPECT_EQ(graph.requests("device/login_status").size(), 3u);
  EXPECT_EQ(desktop.sessions.size(), 2u);
}

}  // namespace
}  // namespace vantoro
