// The stand-in servers on their own, for playing the game against them: scripts/serve starts it.
//
//     vantoro-serve [--seed FILE]
//
// It writes a settings file that points the game at them, prints its path as the first line and
// serves until it is stopped.

#include <fmt/format.h>
#include <stdlib.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/json/json.hpp"
#include "support/standIns.hpp"

namespace {

// Set by the signal handler and polled by main's loop. Atomic, because a handler may interrupt the
// loop at any point and the loop must still see the change.
std::atomic<bool> isStopping = false;

// Does no more than set the flag, since little else is allowed inside a signal handler. The
// cleaning up is left to main.
void stop(int) {
  isStopping = true;
}

/// Without a seed, two friends to log in as.
void addTwoFriends(vantoro::SocialGraphStandIn& graph) {
  // Both play this application, so each shows up when the game asks which friends use it. Only the
  // second names the other: addPerson makes the friendship mutual.
  graph.addPerson({.id = "1001", .name = "Ada Quill", .apps = {graph.appID()}});
  graph.addPerson(
      {.id = "1002", .name = "Bram Fenn", .friends = {"1001"}, .apps = {graph.appID()}});
}

/// Without a seed, a promo code to try, which gives each player eight cans once.
constexpr const char* defaultPromoCode = "SPRING";

// A file that cannot be opened gives an empty string and no error, so the caller has to judge the
// content.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantoro;
  std::optional<std::filesystem::path> seedFile;
  std::optional<Json> seed;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    // A "--seed" with nothing after it falls through to the usage message. The exit status is 2
    // for a wrong command line and 1 for a seed or folder that cannot be used.
    if (argument == "--seed" && index + 1 < argc) {
      seedFile = argv[++index];
    } else {
      std::cerr << "Usage: vantoro-serve [--seed FILE]\n";
      return 2;
    }
  }

  StandIns servers;
  if (seedFile) {
    seed = Json::parse(readFile(*seedFile));
    if (!seed || !seed->isObject()) {
      std::cerr << "The seed file " << seedFile->string() << " holds no JSON object.\n";
      return 1;
    }
    servers.seed(*seed);
  }
  // Asked after seeding, so a seed file whose players have no social ids still gets two people to
  // log in as.
  if (!servers.graph.hasPeople()) addTwoFriends(servers.graph);
  // The presence of the key decides: a seed that brings its own codes does not get the default one
  // as well.
  const bool hasOwnCodes = seed && seed->has("promoCodes");
  if (!hasOwnCodes) {
    // These 80 are the 8 cans that the greeting below promises, so the two numbers change
    // together.
    servers.gameServer.seed(Json::object(
        {{"promoCodes",
          Json::object({{defaultPromoCode, Json::object({{"specialTokens", 80}})}})}}));
  }
  GameServerStandIn& gameServer = servers.gameServer;
  const SocialGraphStandIn& graph = servers.graph;
  const ContentStoreStandIn& contentStore = servers.contentStore;
  const PictureBucketStandIn& bucket = servers.bucket;
  const HomePageStandIn& homePage = servers.homePage;
  CollectorStandIn& collector = servers.collector;
  const CharityStandIn& charity = servers.charity;
  const AdvertPartnerStandIn& advertPartner = servers.advertPartner;

  // mkdtemp writes the real name over the six X's, so the path must be a string of our own that
  // can be changed. Afterwards `folder` holds the name that was made.
  std::string folder = (std::filesystem::temp_directory_path() / "vantoro-serve-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    std::cerr << "No folder could be made for the settings.\n";
    return 1;
  }
  const std::filesystem::path settingsFile = std::filesystem::path(folder) / "settings.json";
  const Json settings = servers.settings();
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is printed and a reader may open it at once.
  std::ofstream(settingsFile) << settings.dump() << '\n';
  // The path has to stay the first line, alone, because a script may read it from there. The flush
  // matters when the output is a pipe, which would otherwise hold the text back.
  std::cout << settingsFile.string() << '\n'
            << fmt::format("The game server is at http://{}/ until this is stopped.\n",
                           gameServer.host())
            << fmt::format("Log in to the social network at http://{}/device.\n", graph.host())
            << (hasOwnCodes ? std::string()
                            : fmt::format("The promo code {} gives each player 8 cans, once.\n",
                                          defaultPromoCode))
            << fmt::format("The content store is at {}.\n", contentStore.loopback().url("/"))
            << fmt::format("Bought pictures come from http://{}/.\n", bucket.host())
            << fmt::format("The home page is at http://{}/webViews/homepage.php.\n",
                           homePage.host())
            << fmt::format("Usage statistics are collected at {}/collect.\n", collector.url())
            << fmt::format("The charity partner takes signed posts at {}.\n",
                           charity.loopback().url("/api/"))
            << fmt::format("The native-advert partner serves promotions at {}.\n",
                           advertPartner.loopback().url(AdvertPartnerStandIn::promotionsPath))
            << std::flush;

  // Prints one line a call, such as "name (plain)", "name (enciphered)" or "name (enciphered,
  // under no known key)". A call without a method name shows its path instead.
  gameServer.watch([](const GameServerCall& call) {
    std::cout << fmt::format("{} {}{}\n", call.method.empty() ? call.raw.path : call.method,
                             call.hasPackage ? "(enciphered" : "(plain",
                             call.hasPackage && call.key.empty() ? ", under no known key)" : ")")
              << std::flush;
  });
  collector.watch([](const ReceivedHit& hit) {
    // A field that the hit lacks prints as nothing, so a hit with only a "t" still gives a line.
    const auto field = [&hit](const char* name) {
      const auto value = hit.find(name);
      return value == hit.end() ? std::string() : value->second;
    };
    const std::string queued =
        field("qt").empty() ? "" : fmt::format(", queued {} ms", field("qt"));
    std::cout << fmt::format("hit {} {} {} \"{}\"{}\n", field("t"), field("ec"), field("ea"),
                             field("el"), queued)
              << std::flush;
  });
  // Both an interrupt from the keyboard and an ordinary kill end the loop below rather than the
  // process, so that the folder is removed and the servers are destroyed in the usual way. The
  // loop notices within about 200 ms.
  std::signal(SIGINT, stop);
  std::signal(SIGTERM, stop);
  while (!isStopping) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::filesystem::remove_all(folder);
  return 0;
}
