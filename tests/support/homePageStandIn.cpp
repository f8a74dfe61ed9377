/*
 * Serves a home page, a help page and a privacy page from a loopback server, and gives tests the
 * settings that lead the game there. The constructor registers the pages once; the home page is
 * written anew for each request from the fields that came with it, while the other two are fixed
 * texts. A test can get a page with fetch() and pass it to linksOf() to see where it leads.
 */
#include "support/homePageStandIn.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <regex>

#include "platform/net/url.hpp"

namespace vantoro {
namespace {

constexpr const char* actionPaths[] = {"/facebook",       "/twitter", "/rateapp", "/support",
                                       "/directsettings", "/blocker", "/custom1", "/custom2",
                                       "/custom3",        "/custom4"};

/// Ours, in the game's colours, with the query's edition and language in its greeting.
std::string homePage(const ServedRequest& request, const std::string& origin) {
  // A field that the request lacks becomes empty text, so a bare address still gives a page.
  // Values are escaped because they go straight into the HTML.
  const auto field = [&request](const char* name) {
    const auto value = request.fields.find(name);
    return escapeHtml(value == request.fields.end() ? "" : value->second);
  };
  std::string links;
  for (const char* path : actionPaths) {
    // path + 1 steps over the slash, so "/rateapp" is labelled "rateapp".
    links += fmt::format(R"(<li><a href="{}{}">{}</a></li>)", origin, path, path + 1);
  }
  links += fmt::format(R"(<li><a href="{}/help">second support</a></li>)", origin);
  links += fmt::format(R"(<li><a href="{}">outside</a></li>)", HomePageStandIn::outsideLink);
  return fmt::format(
      R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Home</title><style>
body {{ background: #9e005d; color: #fff4dc; font-family: "Open Sans", sans-serif; }}
h1 {{ color: #fdaa35; }} a {{ color: #fff4dc; }}
</style></head><body><h1>Welcome to {}</h1><p>Shown in {} ({}), on {} {} from the {} store.</p>
<ul>{}</ul></body></html>)",
      field("version"), field("langInUse"), field("langid"), field("OS"), field("versionnumber"),
      field("store"), links);
}

}  // namespace

HomePageStandIn::HomePageStandIn() {
  // The handlers keep a copy of this text. It stays right after the server has refused connections
  // for a while, since it reopens on the same port.
  const std::string origin = loopback_.url();
  for (const char* page : {"/webViews/homepage.php", "/webViews/homepageTest.php"}) {
    loopback_.handle(page, [origin](const ServedRequest& request) {
      return ServedReply{.body = homePage(request, origin),
                         .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
    });
  }
  loopback_.serve("/help", "<!DOCTYPE html><p>How can we help?</p>");
  // The maker's privacy page, which the settings open in a web view of their own.
  loopback_.handle("/webViews/privacyWebview.html", [](const ServedRequest&) {
    return ServedReply{
        .body = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Privacy</title><style>
body { background: #fff4dc; color: #5a0a3c; font-family: "Open Sans", sans-serif; margin: 2em; }
h1 { color: #9e005d; }
</style></head><body><h1>Privacy policy</h1>
<p>The game keeps your progress on your device. When you log in, your scores and seats are kept
on our server too, so that your friends can see them and you can play on another device.</p>
<p>We count how the game is played, without your name, to make it better.</p>
<p><a href="https://example.org/">A page elsewhere</a>, which this view does not open.</p>
</body></html>)",
        .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
  });
}

Json HomePageStandIn::settings() const {
  return Json::object({{"homePageHost", host()},
                       {"makerURL", loopback_.url()},
                       {"secondSupportURL", loopback_.url("/help")},
                       {"socialPageID", "vantoroGames"},
                       {"shortMessageAccount", "vantoro"}});
}

std::string HomePageStandIn::host() const {
  return fmt::format("127.0.0.1:{}", loopback_.port());
}

// Takes the path and query from the address and asks this server for them, whatever host the
// address names. An address that does not parse, or a request that fails, gives empty text.
std::string HomePageStandIn::fetch(const std::string& url) const {
  const auto parts = Url::parse(url);
  if (!parts) return {};
  httplib::Client client(loopback_.url());
  const auto answer = client.Get(parts->path + (parts->query.empty() ? "" : "?" + parts->query));
  return answer ? answer->body : std::string();
}

std::vector<std::string> HomePageStandIn::linksOf(const std::string& page) {
  // The backslash keeps the bracket and quote before it from ending the raw string early; the
  // expression reads it as a plain quote. Addresses come back as the page writes them, with HTML
  // escapes left in.
  static const std::regex link(R"(href="([^"]*)\")");
  std::vector<std::string> links;
  for (auto match = std::sregex_iterator(page.begin(), page.end(), link);
       match != std::sregex_iterator(); ++match) {
    links.push_back((*match)[1]);
  }
  return links;
}

}  // namespace vantoro
