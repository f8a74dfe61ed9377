/*
 * Answers the game's social network requests from people, codes and tokens held in memory. Each
 * request enters through answer(), which takes the lock, records the request, applies a fault if
 * one is set for its path, and lets answerGraph() choose the reply. Log-in runs in three steps:
 * answerCode() gives out a code, answerPage() or approve() ties it to a person, and answerStatus()
 * trades it once for a token. The other graph paths look the token up to learn who is asking.
 * Tests call the public methods while the server answers, so both sides share one mutex, and the
 * private methods expect it to be held already.
 */
#include "support/socialGraphStandIn.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/color.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/display/pixels.hpp"
#include "platform/net/url.hpp"
#include "platform/render/material.hpp"

namespace vantoro {
namespace {

constexpr int pictureSide = 100;

// Two digits for each byte, so 16 bytes give 32 characters.
std::string randomHex(int bytes) {
  return crypto::toHex(crypto::randomBytes(bytes));
}

/// Eight letters and digits that are easy to read and type.
std::string randomUserCode() {
  // I, O, 0 and 1 are left out as easily confused. The 32 characters left divide 256 evenly, so
  // the remainder below favours none of them. Upper case only: answerPage() relies on that when it
  // tidies what was typed.
  constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  for (const unsigned char byte : crypto::randomBytes(8)) code += alphabet[byte % alphabet.size()];
  return code;
}

ServedReply json(const Json& body, int status = 200) {
  return {.status = status, .body = body.dump(), .headers = {{"Content-Type", "application/json"}}};
}

// Errors travel as status 400 with the reason in the body. The default, 190, is the code for a
// token that is not accepted; the log-in steps pass their own, which is how the game tells "not
// yet" from "expired".
ServedReply oauthError(std::string_view message, int code = 190) {
  return json(
      Json::object(
          {{"error",
            Json::object({{"message", message}, {"type", "OAuthException"}, {"code", code}})}}),
      400);
}

/// "/v2.3/me/friends" gives "me/friends"; a path without a version is kept as it is.
std::string withoutVersion(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.starts_with('v')) {
    const std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  }
  return std::string(path);
}

/// A head and shoulders in a light shade on a colour of the person's own, so that two friends'
/// pictures differ and each reads as a portrait.
std::string pictureOf(std::string_view id) {
  // The colour comes from a digest of the id, so a person keeps the same picture from run to run.
  const std::string digest = crypto::md5Hex(id);
  const auto channel = [&](int at) {
    // Two hex digits become a channel between 0.25 and 0.85: "00" gives 0.25, "80" about 0.55 and
    // "ff" 0.85. The range avoids both black and white grounds.
    return 0.25 + 0.6 * std::stoi(digest.substr(at, 2), nullptr, 16) / 255.0;
  };
  const Color ground{channel(0), channel(2), channel(4), 1};
  // Moves each channel towards white: a ground of 0.25 gives 0.7 and one of 0.85 gives 0.94, so
  // the figure is lighter than any ground.
  const Color figure{0.6 + ground.r * 0.4, 0.6 + ground.g * 0.4, 0.6 + ground.b * 0.4, 1};
  Pixels pixels{pictureSide, pictureSide};
  constexpr double side = pictureSide;
  for (int y = 0; y < pictureSide; ++y) {
    for (int x = 0; x < pictureSide; ++x) {
      // Two ellipses, each scaled so that its edge lies at distance 1. The head is centred at (50,
      // 40) with radii 20 and 22. The body is centred at (50, 102), just below the picture, so
      // only its upper part shows, as shoulders. The head ends at row 62 and the body begins at
      // 66, which leaves a strip of ground between them.
      const double headX = (x - side * 0.5) / (side * 0.2);
      const double headY = (y - side * 0.4) / (side * 0.22);
      const double bodyX = (x - side * 0.5) / (side * 0.38);
      const double bodyY = (y - side * 1.02) / (side * 0.36);
      const bool isFigure = headX * headX + headY * headY < 1 || bodyX * bodyX + bodyY * bodyY < 1;
      pixels.data.push_back(premultiplied(isFigure ? figure : ground, 1));
    }
  }
  return pixels.encode(Pixels::Format::png).value();
}

// The body goes in as it is, so callers must escape whatever text they did not write themselves.
// The doubled braces in the style are how fmt writes single ones.
ServedReply page(std::string_view body) {
  return {.body = fmt::format(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Log in to the game</title>
<style>body{{font-family:sans-serif;max-width:30em;margin:3em auto}}input,select,button{{font-size:1.4em}}</style>
</head><body>{}</body></html>
)",
                              body),
          .headers = {{"Content-Type", "text/html; charset=utf-8"}}};
}

}  // namespace

// The id is a number from 100000 to 165280. It must stay all digits, because answerGraph() knows
// an application's path by that.
SocialGraphStandIn::SocialGraphStandIn()
    : appID_(
          fmt::format("{}", 100000 + static_cast<unsigned char>(crypto::randomBytes(1)[0]) * 256)),
      clientToken_(randomHex(16)) {
  // One handler takes every path, so that recording and faults apply to all of them alike.
  loopback_.handle("/*", [this](const ServedRequest& request) { return answer(request); });
}

std::string SocialGraphStandIn::host() const {
  return fmt::format("127.0.0.1:{}", loopback_.port());
}

// The port is known only once the server is up, so the game has to be given these settings rather
// than fixed ones.
Json SocialGraphStandIn::settings() const {
  return Json::object({{"graphHost", host()},
                       {"facebookAppID", appID_},
                       {"fbClient", clientToken_},
                       {"socialProbeHost", host()}});
}

void SocialGraphStandIn::seed(const Json& data) {
  for (const Json& player : data["players"].items()) {
    const Json& social = player["social"];
    GraphPerson person{.id = social["id"].stringOr(),
                       .name = social["name"].stringOr(),
                       .firstName = social["first_name"].stringOr(),
                       .lastName = social["last_name"].stringOr(),
                       .friends = social["friends"].strings(),
                       .apps = social["apps"].strings(),
                       .gamePlayerID = player["id"].stringOr()};
    // Players without a social id are known to the game server only, and are passed over.
    if (!person.id.empty()) addPerson(std::move(person));
  }
}

void SocialGraphStandIn::addPerson(GraphPerson person) {
  const std::scoped_lock lock(mutex_);
  // "Ada Quill" gives "Ada" and "Quill". A name without a space becomes the first name whole, and
  // the last name stays empty. Names that were given are kept.
  if (person.firstName.empty()) person.firstName = person.name.substr(0, person.name.find(' '));
  if (person.lastName.empty() && person.name.find(' ') != std::string::npos) {
    person.lastName = person.name.substr(person.name.find(' ') + 1);
  }
  // Friendship goes both ways.
  for (const std::string& other : person.friends) {
    // People who are already here and whom the newcomer lists gain the newcomer. An id not yet
    // known stays in the list and is matched by the next loop when that person is added, so the
    // order of adding does not matter.
    const auto found = people_.find(other);
    if (found != people_.end() &&
        std::ranges::find(found->second.friends, person.id) == found->second.friends.end()) {
      found->second.friends.push_back(person.id);
    }
  }
  // The other direction: whoever already lists the newcomer is added to the newcomer's friends.
  // The search in each loop prevents double entries.
  for (const auto& [id, other] : people_) {
    if (std::ranges::find(other.friends, person.id) != other.friends.end() &&
        std::ranges::find(person.friends, id) == person.friends.end()) {
      person.friends.push_back(id);
    }
  }
  // The move is only a cast until the assignment runs, so the id is still whole when it serves as
  // the key. Adding the same id again replaces the record.
  people_[person.id] = std::move(person);
}

bool SocialGraphStandIn::hasPeople() const {
  const std::scoped_lock lock(mutex_);
  return !people_.empty();
}

void SocialGraphStandIn::setCodeLife(Seconds expiresIn, Seconds interval) {
  const std::scoped_lock lock(mutex_);
  // These numbers are only announced with new codes. No clock runs here: a code stays open until
  // it is traded for a token.
  codeLife_ = expiresIn;
  interval_ = interval;
}

std::optional<std::string> SocialGraphStandIn::lastUserCode() const {
  const std::scoped_lock lock(mutex_);
  // Traded codes leave the list, so this is the latest one still open.
  if (codes_.empty()) return {};
  return codes_.back().userCode;
}

bool SocialGraphStandIn::approve(std::string_view userCode, std::string_view socialID) {
  const std::scoped_lock lock(mutex_);
  const auto code = std::ranges::find(codes_, userCode, &Code::userCode);
  if (code == codes_.end() || !people_.contains(std::string(socialID))) return false;
  // Only marks the code. The token is made when the game next asks for the status.
  code->approvedFor = std::string(socialID);
  return true;
}

std::string SocialGraphStandIn::issueToken(std::string_view socialID) {
  const std::scoped_lock lock(mutex_);
  return newToken(std::string(socialID));
}

void SocialGraphStandIn::revokeTokens() {
  const std::scoped_lock lock(mutex_);
  // The people and open codes stay, so the game can log in afresh.
  tokens_.clear();
}

void SocialGraphStandIn::misbehave(std::string path, GraphFault fault) {
  const std::scoped_lock lock(mutex_);
  // One fault a path, the latest winning, and it lasts for all later requests to that path.
  faults_[std::move(path)] = fault;
}

std::vector<ServedRequest> SocialGraphStandIn::requests(std::string_view path) const {
  const std::scoped_lock lock(mutex_);
  std::vector<ServedRequest> found;
  for (const auto& [name, request] : requests_) {
    if (path.empty() || name == path) found.push_back(request);
  }
  return found;
}

// Does not lock, because answerStatus() calls it with the mutex held and the mutex cannot be taken
// twice.
std::string SocialGraphStandIn::newToken(const std::string& socialID) {
  std::string token = "EAAG" + randomHex(24);
  tokens_[token] = socialID;
  return token;
}

ServedReply SocialGraphStandIn::answer(const ServedRequest& request) {
  // Held until the reply is built. Nothing called from here may use a public method that locks,
  // such as approve() or issueToken(), or it would wait for itself; host() takes no lock.
  const std::scoped_lock lock(mutex_);
  std::string path = withoutVersion(request.path);
  // Puts everyone's picture under one name for faults and records. The owner is read again from
  // the request's own path.
  if (path.ends_with("/picture")) path = "picture";
  // Recorded before any fault, so requests that were answered badly are counted too.
  requests_.emplace_back(path, request);

  const auto fault = faults_.find(path);
  ServedReply reply;
  if (fault != faults_.end()) {
    // The real answer is never worked out here, so garbage for "device/login" gives out no code.
    if (fault->second.kind == GraphFault::Kind::garbage) {
      reply.body = "\x01<html>not what was asked";
    } else {
      // The answer is worked out in full and only then cut off, so its effects stand: a dropped
      // "device/login_status" has already used up its code. With kind none the reply is whole and
      // merely late.
      reply = answerGraph(path, request);
      if (fault->second.kind == GraphFault::Kind::drop) reply.fault = ServedReply::Fault::cutOff;
    }
    reply.delay = fault->second.delay;
    return reply;
  }
  return answerGraph(path, request);
}

ServedReply SocialGraphStandIn::answerGraph(const std::string& path, const ServedRequest& request) {
  if (path == "device") return answerPage(request);
  if (path == "device/login") return answerCode(request);
  if (path == "device/login_status") return answerStatus(request);
  // Handled ahead of the token check. "/v2.3/1001/picture" leaves "1001/picture", and the part
  // before the slash is the id.
  if (path == "picture") {  // Pictures are public.
    const std::string owner = withoutVersion(request.path);
    const std::string id = owner.substr(0, owner.find('/'));
    if (!people_.contains(id)) return oauthError("Unknown person.", 100);
    return {.body = pictureOf(id), .headers = {{"Content-Type", "image/png"}}};
  }

  const auto token = request.fields.find("access_token");
  // A missing token and an unknown one both end as tokens_.end(), and so get the same error.
  const auto owner = token == request.fields.end() ? tokens_.end() : tokens_.find(token->second);
  if (owner == tokens_.end()) return oauthError("Invalid OAuth access token.");
  // The token's person must have been added, since at() throws for an id that is not there.
  const GraphPerson& person = people_.at(owner->second);

  const auto field = request.fields.find("fields");
  const std::string fields = field == request.fields.end() ? "" : field->second;
  if (path == "me") return json(profile(person, fields));
  if (path == "me/ids_for_business") {
    return json(Json::object({{"data", profile(person, "ids_for_business")["ids_for_business"]}}));
  }
  if (path == "me/friends") return json(friendsOf(person, std::nullopt));
  // An application's id: who among the friends plays it.
  if (!path.empty() && std::ranges::all_of(path, [](char c) { return c >= '0' && c <= '9'; })) {
    // For path "100256", only friends whose apps include "100256" are listed.
    Json context = Json::object(
        {{"friends_using_app", Json::object({{"data", friendsOf(person, path)["data"]}})},
         {"id", randomHex(8)}});
    return json(Json::object({{"context", std::move(context)}, {"id", path}}));
  }
  return json(Json::object({{"error", Json::object({{"message", "Unknown path."},
                                                    {"type", "GraphMethodException"},
                                                    {"code", 100}})}}),
              400);
}

Json SocialGraphStandIn::profile(const GraphPerson& person, const std::string& fields) const {
  Json record = Json::object({{"id", person.id}});
  // Without a list of fields the reply holds the id and the three names. Friends and the business
  // entries come only when asked for.
  const auto asks = [&](std::string_view name) {
    return fields.empty()
               ? name != "friends" && name != "ids_for_business" && name != "token_for_business"
               : fields.find(name) != std::string::npos;
  };
  if (asks("name")) record.set("name", person.name);
  if (asks("first_name")) record.set("first_name", person.firstName);
  if (asks("last_name")) record.set("last_name", person.lastName);
  if (asks("token_for_business"))
    record.set("token_for_business", "tfb" + crypto::md5Hex(person.id));
  if (asks("ids_for_business")) {
    Json ids = Json::array();
    for (const std::string& app : person.apps) {
      // Derived from person and application together, so the same pair gives the same id each time
      // while each application sees a different one.
      ids.append(Json::object({{"id", crypto::md5Hex(person.id + app).substr(0, 15)},
                               {"app", Json::object({{"id", app}})}}));
    }
    record.set("ids_for_business", std::move(ids));
  }
  if (fields.find("friends") != std::string::npos) {
    record.set("friends", friendsOf(person, std::nullopt));
  }
  return record;
}

Json SocialGraphStandIn::friendsOf(const GraphPerson& person,
                                   std::optional<std::string_view> app) const {
  Json data = Json::array();
  for (const std::string& id : person.friends) {
    const auto found = people_.find(id);
    // A friend may be listed before being added; until then the id is left out of the reply.
    if (found == people_.end()) continue;
    if (app && std::ranges::find(found->second.apps, *app) == found->second.apps.end()) continue;
    data.append(Json::object({{"id", id}, {"name", found->second.name}}));
  }
  // Taken before the list is moved away, and after the filter, so the total matches the entries
  // sent.
  const int count = data.size();
  return Json::object(
      {{"data", std::move(data)}, {"summary", Json::object({{"total_count", count}})}});
}

ServedReply SocialGraphStandIn::answerCode(const ServedRequest& request) {
  const auto token = request.fields.find("access_token");
  // No person is logged in yet, so the application vouches for itself with its id and client token
  // joined by a bar.
  if (token == request.fields.end() || token->second != appID_ + "|" + clientToken_) {
    return oauthError("Invalid client token.");
  }
  Code code{.code = randomHex(16), .userCode = randomUserCode()};
  // Stored as a copy, because the reply below still reads from `code`.
  codes_.push_back(code);
  return json(Json::object({{"code", code.code},
                            {"user_code", code.userCode},
                            {"verification_uri", fmt::format("http://{}/device", host())},
                            {"expires_in", static_cast<int>(codeLife_.count())},
                            {"interval", static_cast<int>(interval_.count())}}));
}

// Asked repeatedly while the player types the code elsewhere. It ends in one of three ways:
// unknown code, code not yet approved, or a token.
ServedReply SocialGraphStandIn::answerStatus(const ServedRequest& request) {
  const auto token = request.fields.find("access_token");
  if (token == request.fields.end() || token->second != appID_ + "|" + clientToken_) {
    return oauthError("Invalid client token.");
  }
  const auto sent = request.fields.find("code");
  const auto code = sent == request.fields.end()
                        ? codes_.end()
                        : std::ranges::find(codes_, sent->second, &Code::code);
  if (code == codes_.end()) return oauthError("This code has expired.", 1349152);
  if (!code->approvedFor) return oauthError("The user has not yet entered the code.", 31);
  // Copied out first, since erasing the code destroys the string. Erasing makes the code good for
  // one token: asking again gets the "expired" error.
  const std::string socialID = *code->approvedFor;
  codes_.erase(code);
  return json(Json::object({{"access_token", newToken(socialID)}, {"expires_in", 5183944}}));
}

ServedReply SocialGraphStandIn::answerPage(const ServedRequest& request) {
  const auto field = [&](const char* name) {
    const auto found = request.fields.find(name);
    return found == request.fields.end() ? std::string() : found->second;
  };
  std::string notice;
  if (request.method == "POST") {
    std::string typed = field("user_code");
    // Forgives how people type: "abcd-2345" becomes "ABCD2345", the form in which codes are
    // stored.
    std::erase_if(typed, [](char c) { return c == ' ' || c == '-'; });
    std::ranges::transform(typed, typed.begin(), [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    const std::string who = field("person");
    const auto code = std::ranges::find(codes_, typed, &Code::userCode);
    // Both must be known before anything is marked. Otherwise the form is shown again with a
    // notice above it.
    if (code != codes_.end() && people_.contains(who)) {
      code->approvedFor = who;
      return page(fmt::format("<h1>Done</h1><p>You are logging in as {}. Go back to the game.</p>",
                              escapeHtml(people_.at(who).name)));
    }
    notice = "<p><strong>That code is not known. Check it and try again.</strong></p>";
  }
  std::string people;
  for (const auto& [id, person] : people_) {
    // Ids and names come from the seed or a test, so they are escaped before they go into the
    // markup.
    people +=
        fmt::format(R"(<option value="{}">{}</option>)", escapeHtml(id), escapeHtml(person.name));
  }
  return page(fmt::format(R"(<h1>Log in to the game</h1>{}
<form method="post" action="/device">
<p><label>Enter the code that the game shows:<br><input name="user_code" autofocus autocomplete="off"></label></p>
<p><label>Log in as:<br><select name="person">{}</select></label></p>
<p><button type="submit">Continue</button></p>
</form>)",
                          notice, people));
}

}  // namespace vantoro
