#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

struct ServedRequest {
  std::string method;
  std::string path;
  std::string query;  ///< Still escaped.
  std::string body;
  std::map<std::string, std::string> headers;  ///< Names in lower case.
  std::map<std::string, std::string> fields;   ///< Of the query, and of the body as a form.
};

struct ServedReply {
  enum class Fault {
    none,
    cutOff,          ///< The connection drops half way through the body: a network error.
    silence,         ///< No answer for as long as the server lives.
    held,            ///< The answer waits for releaseHeld(), or until the port closes.
    stalledHalfWay,  ///< Half the body comes, then nothing more for as long as the server lives.
  };

  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  Fault fault = Fault::none;
  /// In real time, before the answer starts.
  Milliseconds delay{};
};

/// The text as it may stand in a page of a stand-in, or in one of its attributes.
std::string escapeHtml(std::string_view text);

/// A real HTTP server on this machine. A path that is not served gets a 404.
///
///     LoopbackServer server;
///     server.serve("/news.json", R"({"items": []})");
///     GameDriver game({.settings = Json::object({{"contentStore", server.url("/")}})});
class LoopbackServer {
public:
  /// Runs on the server's thread, one at a time, while the test's frames go on or wait for it.
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  /// Listens on `address`, such as "127.0.0.2" or "::1".
  explicit LoopbackServer(std::string address = "127.0.0.1");
  ~LoopbackServer();

  int port() const;
  /// "http://127.0.0.1:port", or the address it listens on, and the path.
  std::string url(std::string_view path = {}) const;
  /// A port on which nothing listens.
  static int closedPort();

  /// Replaces what the path gave before. One that ends in "*" stands for all that begin like it;
  /// the longest match wins.
  void handle(std::string path, Handler handler);
  void serve(std::string path, ServedReply reply);
  void serve(std::string path, std::string body, int status = 200);

  /// Runs on the server's thread on every reply that a handler gives, before it travels.
  using Alteration = std::function<void(const ServedRequest&, ServedReply&)>;
  void alterReplies(Alteration alteration);

  /// All so far, or those for one path, in order.
  std::vector<ServedRequest> requests(std::string_view path = {}) const;

  /// Lets every answer that is held go.
  void releaseHeld();
  /// Closes the port, so that connections are refused, or opens it again.
  void setRefusing(bool isRefusing);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vantoro
