/*
 * Runs the HTTP client against servers on this machine and checks what reaches them, what comes
 * back and which failures are told apart. Answers are collected in the background and handed to
 * callbacks only when the game's frame steps, so the helpers step the platform until the callback
 * has come. The same gap is used to cancel a request whose answer is already in. URL and form
 * helpers are tested on their own at the end.
 */
#include "platform/net/http.hpp"

#include <gmock/gmock.h>

#include <thread>

#include "platform/files/files.hpp"
#include "platform/net/url.hpp"
#include "support/loopbackServer.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using Fault = ServedReply::Fault;
using Phase = DownloadEvent::Phase;

struct Network : testing::Test {
  // The callback writes to a local, so this must step until it has run. If patience runs out, an
  // expectation fails and an empty response is returned.
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    test->http.request(test.scope(), std::move(request), [&](const auto& got) { response = got; });
    EXPECT_FALSE(response) << "answered before the next frame";
    EXPECT_TRUE(test.runUntil([&] { return response.has_value(); }));
    return response.value_or(HttpResponse());
  }

  // Waits for the client to have nothing pending rather than for a certain event, so the list
  // holds whatever was reported up to the end. Callers read its last entry and so rely on at least
  // one.
  std::vector<DownloadEvent> download(std::string_view path) {
    std::vector<DownloadEvent> events;
    test->http.download(test.scope(), {server.url(path)}, "news.json", Directory::documents,
                        [&](const DownloadEvent& event) { events.push_back(event); });
    EXPECT_TRUE(test.runUntil([&] { return test->http.pendingCount() == 0; }));
    return events;
  }

  LoopbackServer server;
  TestPlatform test{{.documents = {{"news.json", "old"}}}};
};

TEST_F(Network, AFormArrivesWholeAndTheAnswerComesBack) {
  server.serve("/api/*", {.status = 201, .body = "made", .headers = {{"X-Id", "7"}}});
  // Mixes the characters a form uses as its own marks with a non-ASCII letter, then adds enough
  // slashes to make the body long.
  const std::string awkward = "a&b=c+d é%" + std::string(20'000, '/');
  const HttpResponse response = fetch({.url = server.url("/api/save?v=2"),
                                       .body = encodeForm({{"package", awkward}}),
                                       .headers = {{"Authorization", "token"}}});
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, "made");
  // Sent as X-Id and looked up in lower case.
  EXPECT_EQ(response.headers.at("x-id"), "7");
  const ServedRequest seen = server.requests("/api/save").at(0);
  // The request names no method; having a body makes it a POST.
  EXPECT_EQ(seen.method, "POST");
  // The server lists the query's v beside the form's field.
  EXPECT_EQ(seen.fields, (std::map<std::string, std::string>{{"package", awkward}, {"v", "2"}}));
  EXPECT_EQ(seen.headers.at("authorization"), "token");
}

TEST_F(Network, NoAnswerIsToldApartFromAnErrorStatus) {
  server.serve("/cut", {.body = "half of this", .fault = Fault::cutOff});
  server.serve("/silent", {.fault = Fault::silence});
  server.serve("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.serve("/moved", {.status = 302, .headers = {{"Location", "/absent"}}});
  // Plain HTTP from this machine is not sent on to another in the clear; nothing is sent there.
  server.serve("/away", {.status = 302, .headers = {{"Location", "http://192.0.2.1:9/"}}});

  // The redirect is followed to a path not served, and a 404 is still an answer, not a network
  // error.
  EXPECT_EQ(fetch({server.url("/moved")}).status, 404);
  EXPECT_TRUE(fetch({.url = server.url("/away"), .timeout = 5s}).isNetworkError());
  EXPECT_TRUE(fetch({.url = server.url("/silent"), .timeout = 50ms}).hasTimedOut);
  // A line break inside a header's value would start a second header, so the request fails
  // instead.
  EXPECT_TRUE(fetch({.url = server.url("/"), .headers = {{"A", "b\r\nC: d"}}}).isNetworkError());
  for (const std::string& url :
       {server.url("/cut"), server.url("/local"), std::string(), std::string("file:///etc/passwd"),
        fmt::format("http://127.0.0.1:{}/", LoopbackServer::closedPort())}) {
    const HttpResponse response = fetch({url});
    EXPECT_TRUE(response.isNetworkError()) << url;
    // Half a body did arrive from /cut, but it must not be handed on as if it were whole.
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Network, TheBodyIsCheckedOffTheGamesThreadAndOnlyInAnAnswerOf2xx) {
  server.serve("/good", "a picture");
  server.serve("/bad", "half a picture");
  server.serve("/gone", {.status = 404, .body = "a picture"});
  std::vector<std::pair<std::string, std::thread::id>> checked;
  const auto check = [&](std::string_view body) {
    // Runs on another thread, without a lock: the list is read only after the fetches have
    // returned.
    checked.emplace_back(body, std::this_thread::get_id());
    return body == "a picture";
  };
  EXPECT_TRUE(fetch({.url = server.url("/good"), .check = check}).isSound);
  EXPECT_FALSE(fetch({.url = server.url("/bad"), .check = check}).isSound);
  EXPECT_FALSE(fetch({.url = server.url("/gone"), .check = check}).isSound);
  EXPECT_FALSE(fetch({server.url("/good")}).isSound) << "Nothing is sound without a check.";
  // Four fetches but two checks. The 404 is not checked, though its body would have passed, and
  // the last request brings no check.
  ASSERT_EQ(checked.size(), 2U);
  for (const auto& [body, thread] : checked) EXPECT_NE(thread, std::this_thread::get_id()) << body;
}

TEST_F(Network, OnlyAWholeDownloadReplacesTheFile) {
  server.serve("/cut", {.body = "half of this", .fault = Fault::cutOff});
  server.serve("/news", "new");
  for (const char* path : {"/cut", "/absent"}) {
    EXPECT_FALSE(download(path).back().isSaved) << path;
    EXPECT_EQ(test->files.read("news.json"), "old");
  }
  // With no file operation allowed, a download that arrives whole still can't be saved, and must
  // say so.
  test.limitFileOperations(0);
  EXPECT_FALSE(download("/news").back().isSaved);
  test.limitFileOperations(std::nullopt);

  const auto events = download("/news");
  EXPECT_EQ(events.front().phase, Phase::began);
  EXPECT_EQ(events.back().phase, Phase::ended);
  EXPECT_TRUE(events.back().isSaved);
  EXPECT_EQ(test->files.read("news.json"), "new");
}

TEST_F(Network, NothingFollowsACancelOrTheEndOfTheScope) {
  server.serve("/news", "new");
  const auto fail = [](const auto&) { ADD_FAILURE() << "called back"; };
  const Task task = test->http.download(test.scope(), {server.url("/news")}, "news.json",
                                        Directory::documents, fail);
  {
    Scope popup(test->scheduler);
    test->http.get(popup, server.url("/news"), fail);
    // Now both answers are in but not delivered, as no frame has passed. The popup's scope ends at
    // the brace and the download is cancelled next; the frames stepped afterwards must bring
    // neither callback nor file.
    test->http.waitForAnswers(test.networkPatience);
  }
  task.cancel();
  test.step(3);
  EXPECT_EQ(test->files.read("news.json"), "old");
}

TEST_F(Network, TheProbeTellsAnOpenPortFromAClosedOne) {
  std::vector<bool> results;
  for (const int port : {server.port(), LoopbackServer::closedPort()}) {
    test->http.probe(test.scope(), "127.0.0.1", port, 1s, [&](bool is) { results.push_back(is); });
  }
  // One step brings both results, in the order asked.
  test.step();
  EXPECT_THAT(results, testing::ElementsAre(true, false));
  // The probe only connects; the server sees no request from it.
  EXPECT_TRUE(server.requests().empty());
}

// However this machine is written, plain HTTP that begins there stays there: a redirect home is
// followed, and one to another machine is refused before a connection is opened.
TEST_F(Network, PlainHttpFromThisMachineIsRedirectedOnlyWithinIt) {
  // A client of its own, not the platform's, so the helper below has to wait for and deliver its
  // answers itself.
  Http anywhere(test->files, Http::Reach::anywhere);
  const auto fetchAnywhere = [&](std::string url) {
    std::optional<HttpResponse> response;
    anywhere.request(test.scope(), {.url = std::move(url), .timeout = 5s},
                     [&](const auto& got) { response = got; });
    anywhere.waitForAnswers(10s);
    anywhere.deliver();
    // The callback runs inside deliver, so the local is filled by now or not at all; the error
    // text marks the second case.
    return response.value_or(HttpResponse{.error = "no answer"});
  };
  LoopbackServer second("127.0.0.2");
  LoopbackServer sixth("::1");
  // Four spellings of this machine: the usual address, another from the loopback range, the IPv6
  // one and the name localhost, which leads to the first server.
  const std::pair<LoopbackServer*, std::string> origins[] = {
      {&server, server.url()},
      {&second, second.url()},
      {&sixth, sixth.url()},
      {&server, fmt::format("http://localhost:{}", server.port())},
  };
  for (const auto& [standIn, origin] : origins) {
    // Redirects to a full URL under the same origin, so each spelling is tested as a target as
    // well as a start.
    standIn->serve("/home", {.status = 302, .headers = {{"Location", origin + "/end"}}});
    standIn->serve("/end", "home");
    standIn->serve("/away", {.status = 302, .headers = {{"Location", "http://192.0.2.2/"}}});
    EXPECT_EQ(fetchAnywhere(origin + "/home").body, "home") << origin;
    const HttpResponse away = fetchAnywhere(origin + "/away");
    EXPECT_TRUE(away.isNetworkError()) << origin;
    // The target is reserved for documentation, where connecting could well run into the 5 s
    // limit; failing without a timeout shows the redirect was refused.
    EXPECT_FALSE(away.hasTimedOut) << origin;
  }
}

TEST(Url, EscapesAndSurvivesBrokenEscapes) {
  // The accented letter is two bytes in UTF-8 and becomes two escapes; the tilde needs none.
  EXPECT_EQ(urlEscape("a b/é~"), "a%20b%2F%C3%A9~");
  // A plus is a space and %41 an A; the empty part between the ampersands is skipped, b gets an
  // empty value, and escapes without two hex digits stay as written.
  EXPECT_EQ(decodeForm("a=x+%41&&b&c=%4%zz%"),
            (FormFields{{"a", "x A"}, {"b", ""}, {"c", "%4%zz%"}}));
}

// A host setting with a port, or an address in brackets, still tells this machine from another.
TEST(Url, TheHostOfASettingDropsOnlyItsPort) {
  // Colons alone don't mark a port: the bare IPv6 address has several and must come back whole.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"localhost:8080", "localhost"}, {"[::1]:8080", "[::1]"}, {"[::1]", "[::1]"}, {"::1", "::1"},
      {"example.org", "example.org"},
  };
  for (const auto& [setting, host] : cases) EXPECT_EQ(hostOnly(setting), host) << setting;
}

TEST(Url, ThisMachineIsItsLoopbackAddressesAndLocalhost) {
  // Covers the whole 127 block, also when written as an IPv4 address mapped into IPv6, and any
  // case of localhost. Names that merely begin like one of these belong to somebody else's domain,
  // and an empty host is not this machine.
  const std::pair<std::string_view, bool> cases[] = {
      {"127.0.0.1", true},
      {"127.255.0.2", true},
      {"[::1]", true},
      {"::1", true},
      {"LocalHost", true},
      {"[::ffff:127.0.0.2]", true},
      {"128.0.0.1", false},
      {"[::2]", false},
      {"127.0.0.1.example.org", false},
      {"localhost.example", false},
      {"192.0.2.2", false},
      {"", false},
  };
  for (const auto& [host, isHome] : cases) EXPECT_EQ(isLoopbackName(host), isHome) << host;
}

}  // namespace
}  // namespace vantoro
