/*
 * Tests the desktop's web views in two layers. The first tests call the rules for navigation,
 * origins and keys directly and need no browser engine. The WebViewTest cases open a real view,
 * serve it pages from loopback servers and wait in real time for what it reports. They judge a
 * page by three things: the navigations the owner was asked about, the events of the view, and the
 * requests that reached the servers.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/desktopWebViews.hpp"
#include "platform/desktop/pageKeys.hpp"
#include "platform/desktop/pagePolicy.hpp"
#include "platform/desktop/pageRules.hpp"
#include "platform/display/nativeView.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"
#include "platform/files/files.hpp"
#include "platform/input/input.hpp"
#include "support/loopbackServer.hpp"
#include "support/realTime.hpp"
#include "support/selfSigned.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(PagePolicy, OnlyTheGamesOwnRequestLoadsWithoutAskingAndNewWindowsNeverOpen) {
  std::vector<std::pair<std::string, NavigationKind>> asked;
  // This owner allows everything and notes each question, so a refusal below comes from the policy
  // itself.
  const PagePolicy::Owner yes = [&](const std::string& url, NavigationKind kind) {
    asked.emplace_back(url, kind);
    return NavigationDecision::allow;
  };
  const auto allow = NavigationDecision::allow;
  const auto refuse = NavigationDecision::refuse;
  PagePolicy policy;
  policy.expect("https://home.test/page");
  // An expected address does not pass as a new window, and the refusal does not use up the
  // expectation: the next call is still allowed. That call does use it up, so the third one, with
  // no owner to ask, is refused.
  EXPECT_EQ(policy.decide("https://home.test/page", NavigationKind::script, true, {}), refuse);
  EXPECT_EQ(policy.decide("https://home.test/page", NavigationKind::script, false, {}), allow);
  EXPECT_EQ(policy.decide("https://home.test/page", NavigationKind::script, false, {}), refuse);
  // The scheme is recognised in capitals too, and an address that was not expected is left to the
  // owner.
  EXPECT_EQ(policy.decide("HTTP://away.test/", NavigationKind::link, false, yes), allow);
  // The owner is asked, as the list below shows, but its consent does not count for a new window.
  EXPECT_EQ(policy.decide("https://away.test/w", NavigationKind::newWindow, false, yes), refuse);
  // These are refused without a question to the owner. "httpx" shows that the whole scheme is
  // compared and not just its first letters.
  for (const char* url : {"file:///etc/passwd", "javascript:1", "data:text/html,x", "about:blank",
                          "ftp://a.test/", "httpx://a.test/"}) {
    EXPECT_EQ(policy.decide(url, NavigationKind::link, false, yes), refuse) << url;
  }
  EXPECT_THAT(asked, ElementsAre(Pair("HTTP://away.test/", NavigationKind::link),
                                 Pair("https://away.test/w", NavigationKind::newWindow)));
}

TEST(PageRules, AnOriginIsWrittenAsTheEngineWritesItsAddresses) {
  // Scheme and host are put in small letters, and a port is dropped only where it is the default
  // of its own scheme: 443 goes from https and 80 from http, but https keeps 80. Whatever is not
  // http or https has no origin.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"http://127.0.0.1:8080/page?x=1", "http://127.0.0.1:8080"},
      {"HTTPS://Home.Test:443/", "https://home.test"},
      {"http://home.test:80", "http://home.test"},
      {"https://home.test:80/", "https://home.test:80"},
      {"http://[::1]:9000/", "http://[::1]:9000"},
      {"file:///srv/cachepage.html", std::nullopt},
      {"data:text/html,x", std::nullopt},
      {"ws://home.test/", std::nullopt},
      {"not an address", std::nullopt},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(pageOrigin(url), origin) << url;
}

TEST(PageKeys, TextComesAsCharactersAndTheBackKeyStaysTheGames) {
  std::vector<std::tuple<std::uint32_t, bool, std::uint32_t>> sent;
  const PageKeySender record = [&](std::uint32_t symbol, bool isDown, std::uint32_t modifiers) {
    sent.emplace_back(symbol, isDown, modifiers);
  };
  // Makes a key event, by default a plain press, and derives the pressed or released state from
  // the type so that the two agree.
  const auto key = [](SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
  };
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL delivers text as UTF-8. Here two characters take five bytes, so bytes sent one by one
  // would be noticed.
  std::strcpy(text.text.text, "é€");

  // False leaves the key to the game, and nothing is sent to the page.
  EXPECT_FALSE(sendToPage(key(SDLK_ESCAPE), record));
  EXPECT_TRUE(sendToPage(key(SDLK_a), record));  // It comes again as text.
  EXPECT_TRUE(sendToPage(text, record));
  EXPECT_TRUE(sendToPage(key(SDLK_BACKSPACE, KMOD_NONE, SDL_KEYUP), record));
  // A letter pressed with Ctrl brings no text event, so it has to be sent as a key, with its
  // modifier.
  EXPECT_TRUE(sendToPage(key(SDLK_c, KMOD_LCTRL), record));
  // Each character of the text gives a press and a release. "é" is U+00E9 and is sent as 0xe9. "€"
  // is U+20AC, beyond Latin-1, and is sent as 0x1000000 plus its code, 0x10020ac.
  EXPECT_THAT(sent, ElementsAre(std::tuple(0xe9, true, 0), std::tuple(0xe9, false, 0),
                                std::tuple(0x10020ac, true, 0), std::tuple(0x10020ac, false, 0),
                                std::tuple(0xff08, false, 0), std::tuple('c', true, 1)));
}

/// The engine's processes are the game's children.
int childProcesses() {
  int count = 0;
  // Linux lists children by the thread that started them, so the lists of all threads of this
  // process are added up.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    // Reads process ids until the list ends. A list that cannot be opened adds nothing.
    for (int id = 0; children >> id;) ++count;
  }
  return count;
}

ServedReply page(std::string body) {
  return {.body = "<!doctype html><html><body style='margin:0;background:#d02810'>" +
                  std::move(body) + "</body></html>",
          .headers = {{"Content-Type", "text/html"}}};
}

/// A real view on the browser engine, over a page of this machine, in real time.
class WebViewTest : public testing::Test {
protected:
  void SetUp() override {
    webViews = makeDesktopWebViews(*test);
    // A skip in SetUp leaves it at once and keeps the test body from running, so the tests may
    // take it that `view` exists.
    if (!webViews->isAvailable()) GTEST_SKIP() << "the browser engine cannot start here";
    const std::string wholePage = "style='display:block;width:100vw;height:100vh'";
    // Only a tap at the right place hits it.
    server.serve("/page", page("<a href='/linked' style='position:absolute;left:60vw;top:60vh;"
                               "width:30vw;height:30vh'>link</a>"));
    // The timer lets a script move the page on without any tap, which should be reported as a
    // script's navigation.
    server.serve("/script", page("<script>setTimeout(() => location.href = '/moved', 0)</script>"));
    server.serve("/moved", page("moved"));
    // Returning false keeps the link from following its own address, so the tap leads to
    // window.open alone.
    server.serve("/opener", page("<a href='#' onclick=\"window.open('/window'); return false\" " +
                                 wholePage + ">open</a>"));
    view = webViews->open(bounds, /*hasBackground=*/true);
    ASSERT_TRUE(view);
    // Allows "/moved" and refuses all else. The server's address is cut off, so that the log holds
    // plain paths and does not depend on the port.
    view->decideNavigation = [this](const std::string& url, NavigationKind kind) {
      asked.emplace_back(url.substr(server.url().size()), kind);
      return url.ends_with("/moved") ? NavigationDecision::allow : NavigationDecision::refuse;
    };
    test.scope().listen(view->urlRequested, [this](const WebViewEvent& event) {
      // The minimum keeps the start within the text: for an address shorter than the server's,
      // substr would throw, and this logs an empty path instead.
      events.emplace_back(event.type,
                          event.url.substr(std::min(event.url.size(), server.url().size())));
    });
  }

  bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
    // The engine works in processes of its own, so the wait has to take real time and not only
    // simulated frames.
    return runUntilInRealTime(test, condition, limit);
  }
  bool waitForLoad(std::string path) {
    return waitFor([&] {
      // Searches the whole log, so a path that was loaded earlier in the test counts at once.
      return std::ranges::count(events, std::pair(WebViewEvent::Type::loaded, path)) > 0;
    });
  }
  // The place is given as a share of the view, from 0 to 1 in each direction, so it does not
  // depend on the bounds.
  void tapPage(Vec2 share = {0.5, 0.5}) {
    const Vec2 point{bounds.xMin + share.x * bounds.width(),
                     bounds.yMin + share.y * bounds.height()};
    test->input.touchDown(1, point);
    // A frame passes between press and release, so that they do not arrive together.
    test.step();
    test->input.touchUp(1, point);
  }
  /// The middle of what the view shows, once it has shown anything.
  std::optional<Color> shownColor() const {
    for (const auto& object : test->stage.nativeLayer().children()) {
      const auto* shown = dynamic_cast<const NativeView*>(object.get());
      const Pixels& pixels = shown->region()->texture->pixels();
      // A texture one pixel wide counts as nothing shown yet.
      if (pixels.width > 1) return pixels.at(pixels.width / 2, pixels.height / 2);
    }
    return {};
  }

  TestPlatform test;
  LoopbackServer server;
  LoopbackServer elsewhere;
  std::shared_ptr<DesktopWebViews> webViews;
  const Bounds bounds{100, 200, 900, 1000};
  // Declared after `webViews`, so the view is destroyed before this fixture lets go of what opened
  // it.
  std::unique_ptr<WebView> view;
  std::vector<std::pair<std::string, NavigationKind>> asked;
  std::vector<std::pair<WebViewEvent::Type, std::string>> events;
};

TEST_F(WebViewTest, ShowsAPageAndAsksAboutEveryNavigationItDidNotStart) {
  view->request(server.url("/page"));
  ASSERT_TRUE(waitForLoad("/page"));
  // The page's own red, not the plain backing.
  EXPECT_TRUE(waitFor([&] {
    const auto color = shownColor();
    // The background d02810 is about 0.82, 0.16 and 0.06 as shares of one, which leaves room for
    // small differences in colour.
    return color && color->r > 0.7 && color->g < 0.3 && color->b < 0.2;
  }));

  // The link covers 60 to 90 percent of the view each way, so this hits it while a tap in the
  // middle would not. A place passed on wrongly would therefore ask nothing.
  tapPage({0.75, 0.75});
  ASSERT_TRUE(waitFor([&] { return !asked.empty(); }));
  view->request(server.url("/script"));
  ASSERT_TRUE(waitForLoad("/moved"));
  view->request(server.url("/opener"));
  ASSERT_TRUE(waitForLoad("/opener"));
  tapPage();
  // Three questions in all: the pages that the game requested itself are not among them.
  ASSERT_TRUE(waitFor([&] { return asked.size() == 3; }));
  EXPECT_THAT(asked, ElementsAre(Pair("/linked", NavigationKind::link),
                                 Pair("/moved", NavigationKind::script),
                                 Pair("/window", NavigationKind::newWindow)));
  // A refused navigation must not even be fetched, so the server has heard of neither address.
  EXPECT_TRUE(server.requests("/linked").empty());
  EXPECT_TRUE(server.requests("/window").empty());

  // Being the game's own request does not help a file address, which is reported as failed.
  view->request("file:///etc/passwd");
  ASSERT_TRUE(waitFor([&] { return events.back().first == WebViewEvent::Type::failed; }));
  view->request(fmt::format("http://127.0.0.1:{}/", LoopbackServer::closedPort()));
  ASSERT_TRUE(waitFor([&] { return events.back().first == WebViewEvent::Type::failed; }));
}

/// What a page may fetch besides itself, each in its own way.
const std::vector<std::string> pageParts{"/picture.png", "/code.js", "/look.css",
                                         "/frame.html",  "/data",    "/socket"};

/// A page that asks for every part from its own server and from `other`.
ServedReply pageWithParts(const LoopbackServer& other) {
  std::string body;
  // The empty origin gives addresses such as "/picture.png", which the browser resolves against
  // the page's own server.
  for (const std::string& origin : {std::string(), other.url()}) {
    body += fmt::format(
        "<img src='{0}/picture.png'><script src='{0}/code.js'></script>"
        "<link rel='stylesheet' href='{0}/look.css'><iframe src='{0}/frame.html'></iframe>"
        "<script>fetch('{0}/data'); new WebSocket('{1}/socket');</script>",
        origin, origin.empty() ? "ws://' + location.host + '" : "ws" + origin.substr(4));
  }
  return page(body);
}

TEST_F(WebViewTest, APageLoadsItsPartsFromItsOwnOriginAloneAndTheRuleFollowsItsNavigations) {
  std::vector<std::string> navigations;
  // Replaces the fixture's owner with one that allows everything, so that what is held back below
  // is held back by the rule for parts and not by a refusal.
  view->decideNavigation = [&](const std::string& url, NavigationKind) {
    navigations.push_back(url);
    return NavigationDecision::allow;
  };
  const auto hasAll = [](const LoopbackServer& from) {
    return std::ranges::all_of(
        pageParts, [&](const std::string& part) { return !from.requests(part).empty(); });
  };
  // The two pages mirror each other: each asks for the parts of both servers, so the same page
  // content can show the rule from either side.
  server.serve("/parts", pageWithParts(elsewhere));
  elsewhere.serve("/parts", pageWithParts(server));
  server.serve("/go",
               page(fmt::format("<script>location.href = '{}'</script>", elsewhere.url("/parts"))));
  for (const std::string& part : pageParts) {
    server.serve(part, "");
    elsewhere.serve(part, "");
  }

  view->request(server.url("/parts"));
  ASSERT_TRUE(waitFor([&] { return hasAll(server); }));
  // The frame of the other server was asked about, and allowed, but its page may not come.
  EXPECT_TRUE(
      waitFor([&] { return std::ranges::count(navigations, elsewhere.url("/frame.html")) > 0; }));
  // This wait is meant to run out. It gives a stray request a second to arrive before its absence
  // is believed.
  EXPECT_FALSE(waitFor([&] { return !elsewhere.requests().empty(); }, 1s));

  // The page that it goes to loads from its own origin, and no longer from the first.
  const std::size_t seenBefore = server.requests().size();
  view->request(server.url("/go"));
  ASSERT_TRUE(waitFor([&] { return hasAll(elsewhere); }));
  // The one request allowed on top is the one for "/go" itself. More would mean that the new page
  // still reached the first server.
  EXPECT_FALSE(waitFor([&] { return server.requests().size() > seenBefore + 1; }, 1s));
}

TEST_F(WebViewTest, AShippedPageLoadsNothingButItselfAndItsOwnPictures) {
  std::vector<std::string> navigations;
  // Refuses everything, so the page stays where it is while its questions are noted.
  view->decideNavigation = [&](const std::string& url, NavigationKind) {
    navigations.push_back(url);
    return NavigationDecision::refuse;
  };
  // A picture of one pixel, written into the page.
  const std::string dot =
      "data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==";
  // The picture's onload tries to leave the page, so the question to the owner proves that a
  // picture written into the page was loaded.
  std::string body = fmt::format("<img src='{}' onload=\"location.href = '{}'\">", dot,
                                 server.url("/pictureShown"));
  // A picture, a script and a fetch from a server, none of which may be requested.
  body += "<img src='" + server.url("/picture.png") + "'><script src='" + server.url("/code.js") +
          "'></script><script>fetch('" + server.url("/data") + "')</script>";
  // Only the HTML is written, since a file carries no headers.
  ASSERT_TRUE(test->files.write("shipped.html", page(body).body, Directory::documents));

  view->requestFile("shipped.html", Directory::documents);
  ASSERT_TRUE(waitFor([&] { return !navigations.empty(); }));
  // The first question comes from the picture, so the request for the shipped file itself was not
  // put to the owner.
  EXPECT_EQ(navigations.front(), server.url("/pictureShown"));
  // The server must stay silent altogether: the refused navigation would show here as well as the
  // parts.
  EXPECT_FALSE(waitFor([&] { return !server.requests().empty(); }, 1s));
}

TEST_F(WebViewTest, APageFromAServerThatNobodyVouchesForFails) {
  const CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  httplib::SSLServer tls(selfSignedCertificate(key.get()).get(), key.get());
  // Atomic, as the server's thread writes it and the test's thread reads it.
  std::atomic<bool> wasAsked = false;
  tls.Get(".*", [&](const httplib::Request&, httplib::Response& reply) {
    wasAsked = true;
    reply.set_content("<p>unverified</p>", "text/html");
  });
  const int port = tls.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread thread([&] { tls.listen_after_bind(); });
  while (!tls.is_running()) std::this_thread::yield();

  const std::string url = fmt::format("https://127.0.0.1:{}/page", port);
  bool hasFailed = false;
  test.scope().listen(view->urlRequested, [&](const WebViewEvent& event) {
    // Keeps a failure once it is seen, and counts it only for this very address.
    hasFailed |= event.type == WebViewEvent::Type::failed && event.url == url;
  });
  view->request(url);
  EXPECT_TRUE(waitFor([&] { return hasFailed; }));
  // The jthread joins at the end of the test, so the server must have stopped by then. The check
  // above is an EXPECT, which lets the test come this far even when it fails.
  tls.stop();
  EXPECT_FALSE(wasAsked);
}

TEST_F(WebViewTest, TwoViewsShareTheEnginesProcessesWhichEndWithTheLastView) {
  view->request(server.url("/moved"));
  ASSERT_TRUE(waitForLoad("/moved"));
  // Taken once a page has loaded, when the engine's processes are running, and compared with the
  // count after the second view.
  const int processes = childProcesses();
  EXPECT_GE(processes, 2);
  auto second = webViews->open(bounds, /*hasBackground=*/false);
  bool isLoaded = false;
  // The fixture listens to the first view only, so the second needs a listener of its own.
  test.scope().listen(second->urlRequested, [&](const WebViewEvent& event) {
    isLoaded |= event.type == WebViewEvent::Type::loaded;
  });
  // The second page comes from another server, so the processes are shared even across origins.
  elsewhere.serve("/other", page("another page"));
  second->request(elsewhere.url("/other"));
  ASSERT_TRUE(waitFor([&] { return isLoaded; }));
  EXPECT_EQ(childProcesses(), processes) << "The second page has no web process of its own";
  second.reset();
  view.reset();
  // The processes take some time to end after the last view is gone, so the count is awaited and
  // not read once.
  EXPECT_TRUE(waitFor([] { return childProcesses() == 0; }));
}

}  // namespace
}  // namespace vantoro
