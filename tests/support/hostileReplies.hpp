#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "support/loopbackServer.hpp"

namespace vantoro {

/// What a hostile reply does instead of answering as its stand-in meant.
enum class Hostility {
  none,
  late,           ///< Held until the test lets it go, long after the game stopped waiting.
  cutOff,         ///< Half the body, then the connection drops.
  httpError,      ///< An error status, with or without a body.
  garbage,        ///< Bytes that are neither what was asked nor JSON.
  wrongTypes,     ///< JSON of the same shape, with values of other kinds.
  hugeValues,     ///< JSON of the same shape, with enormous numbers, lists and texts.
  deepNesting,    ///< JSON with a value buried at, and beyond, the nesting that a reader allows.
  escapingNames,  ///< JSON of the same shape, whose texts are names that leave their folder.
};

inline constexpr int hostilityCount = static_cast<int>(Hostility::escapingNames) + 1;

std::string_view nameOf(Hostility hostility);

/// Turns a share of the replies of any stand-in hostile, choosing for each from the seed, the
/// server, the path and how many replies that path has had, so that a run repeats from its seed
/// whatever the order in which the game's threads ask.
///
///     HostileReplies hostile(7);
///     hostile.aimNamesAt(game.folder() / "outside");
///     hostile.attach(contentStore.loopback(), "store");
///     gameServer.alterRecords(hostile.recordAlteration());
///     ...
///     contentStore.loopback().releaseHeld();  // The late replies come at last.
class HostileReplies {
public:
  explicit HostileReplies(std::uint64_t seed);
  HostileReplies(const HostileReplies&) = delete;
  HostileReplies& operator=(const HostileReplies&) = delete;

  /// Of every hundred replies from now on, how many are hostile; 60 at first.
  void setPercent(int percent);
  /// Where names that leave their folder point when they are absolute. Its last part is in every
  /// such name, relative ones too, so that a test can look for it anywhere.
  void aimNamesAt(std::filesystem::path bait);

  /// Makes the server's replies hostile from now on. `name` tells servers apart in the choice.
  void attach(LoopbackServer& server, std::string name);
  /// For a server that seals its records before they travel: alters the record's text first,
  /// with its own choice; the sealed reply may still turn hostile on its way.
  std::function<void(const std::string& path, std::string& record)> recordAlteration();

  /// The JSON text as the hostility makes it; text that is not JSON comes back as it was.
  std::string alterJson(std::string_view text, Hostility hostility, std::uint64_t roll) const;

  /// The replies seen, and how many of them got each hostility.
  int replies() const;
  std::map<Hostility, int> tally() const;
  /// "412 replies: none 160, late 30, ...".
  std::string summary() const;

private:
  struct Choice {
    Hostility hostility = Hostility::none;
    std::uint64_t roll = 0;
  };

  Choice choose(std::string_view server, std::string_view path, bool isJson);
  void alter(std::string_view server, const ServedRequest& request, ServedReply& reply);

  std::uint64_t seed_;
  int percent_ = 60;
  std::filesystem::path bait_ = "/nonexistent/vantoro-bait";
  mutable std::mutex mutex_;
  std::map<std::string, int> repliesByPath_;
  std::map<Hostility, int> tally_;
  int replies_ = 0;
};

}  // namespace vantoro
