#pragma once

#include <string_view>
#include <vector>

#include "platform/display/scope.hpp"
#include "server/client/serverTypes.hpp"

namespace vantoro {

struct Context;
struct ServerEvents;

/// The news lines of the ticker. Without a network there are none.
class ServerMessages {
public:
  virtual ~ServerMessages() = default;

  virtual void getMessages() {}
};

class Json;
class VisibleArea;
struct GameConfig;

/// The word under which the news file keeps the lines for this build's platform; empty for a
/// platform that it has no word for. The desktop simulator reads the Amazon shop's lines.
std::string_view newsPlatformOf(const GameConfig& config, const VisibleArea& screen);

/// The lines of the news file for an edition and a platform word, in the file's order. An entry
/// for the edition rules out the file's entry for every edition, even when it holds nothing for
/// the platform; within an entry, the platform's list rules out the one for every platform. A line
/// that is not a text, a priority of 1 or 2 and a colour of four channels from 0 to 1 is left out.
std::vector<NewsMessage> chooseNews(const Json& file, std::string_view editionKey,
                                    std::string_view platform);

/// Fetches the content store's news file and hands the ticker what it holds for this edition and
/// platform, or withdraws the news when it holds none, cannot be read or cannot be fetched. An
/// answer that the store refused leaves the ticker as it was. Each call replaces the last one
/// still on its way; the news of one call is not kept for the next.
class NewsFeed final : public ServerMessages {
public:
  NewsFeed(const Context& context, ServerEvents& events);

  void getMessages() override;

private:
  void readStoredFile();

  const Context& context_;
  ServerEvents& events_;
  Scope scope_;
};

}  // namespace vantoro
