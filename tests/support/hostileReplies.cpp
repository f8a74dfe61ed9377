/*
 * Spoils a share of a server's replies in ways that can be repeated from a seed. A reply passes
 * through alter(), a record through the function from recordAlteration(); both ask choose() for a
 * hostility and a roll, which depend on the seed, the server's name, the path and that path's
 * count. Faults of the connection are set on the reply, and changes to JSON go through
 * alterJson(), which hands the roll to an Alteration that rebuilds the value. The settings and
 * counts are shared with the servers' threads, so they are read and written under one mutex.
 */
#include "support/hostileReplies.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <vector>

#include "platform/json/json.hpp"

namespace vantoro {
namespace {

// Spreads each bit of the input over the whole result, so that neighbouring inputs, such as
// replies 0 and 1 of a path, get unrelated rolls. The arithmetic is unsigned, so overflow wraps by
// definition.
std::uint64_t mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Written out here because std::hash may differ between standard libraries, which would change
// what a seed gives. The cast keeps a negative char from spreading its sign over the upper bits.
std::uint64_t hashOf(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

/// A JSON value stands in for this until the text is written, where it becomes deep nesting.
constexpr std::string_view nestingMark = "@@nested-deep-here@@";

// Made afresh for each text, with the roll as its seed. Every decision draws from the one
// generator in turn, so adding, dropping or reordering a draw changes all that follow it for the
// same seed.
class Alteration {
public:
  Alteration(std::uint64_t roll, std::string bait) : random_(roll), bait_(std::move(bait)) {}

  bool chance(int inHundred) { return whole(0, 99) < inHundred; }
  // Both ends are included: chance(30) holds for 0 to 29 of the 100 values from 0 to 99.
  int whole(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }
  template <typename T, std::size_t size>
  const T& oneOf(const std::array<T, size>& choices) {
    return choices[static_cast<std::size_t>(whole(0, static_cast<int>(size) - 1))];
  }

  // A container is replaced whole 30 times in a hundred; otherwise it stays and its items are
  // changed instead, so an empty one can come back as it was.
  Json wrongType(const Json& value) {
    if (value.isContainer() && !chance(30)) return eachOf(value, &Alteration::wrongType);
    const std::array<Json, 7> others{Json("7"),        Json(12), Json(true), Json::array({"x"}),
                                     Json::object({}), Json(),   Json(-0.5)};
    // Draws again until the kind differs. At most two of the seven, the numbers, can match the
    // value's kind, so there is always something left to find.
    for (;;) {
      Json other = oneOf(others);
      const bool isSameKind =
          (other.isString() && value.isString()) || (other.isNumber() && value.isNumber()) ||
          (other.isBool() && value.isBool()) || (other.isArray() && value.isArray()) ||
          (other.isObject() && value.isObject()) || (other.isNull() && value.isNull());
      if (!isSameKind) return other;
    }
  }

  Json huge(const Json& value) {
    if (value.isNumber() || value.isBool()) {
      // Limits and their neighbours: 2147483648 is one more than a signed 32-bit integer holds,
      // and 1 << 32 becomes 0 when cut to 32 bits. 1.5e19 is beyond a signed 64-bit integer but
      // within an unsigned one.
      const std::array<Json, 9> numbers{Json(1e308),
                                        Json(-1e308),
                                        Json(std::numeric_limits<std::int64_t>::max()),
                                        Json(std::numeric_limits<std::int64_t>::min()),
                                        Json(std::int64_t{1} << 32),
                                        Json(std::int64_t{2147483648}),
                                        Json(std::int64_t{-2147483649}),
                                        Json(4.9e-324),
                                        Json(1.5e19)};
      return chance(70) ? oneOf(numbers) : value;
    }
    if (value.isString()) {
      const auto length = static_cast<std::size_t>(whole(1000, 200000));
      // growthLeft_ is shared by the whole reply, so a text that would overrun it stays as it was.
      if (!chance(20) || length > growthLeft_) return value;
      growthLeft_ -= length;
      return Json(std::string(length, 'w'));
    }
    Json grown = eachOf(value, &Alteration::huge);
    if (value.isArray() && !value.empty() && chance(50)) {
      // Many more items, within what is left of the reply's few megabytes. Each item is counted at
      // its own size, as a small first one says nothing of those after it.
      std::vector<std::size_t> sizes;
      for (const Json& item : value.items()) {
        sizes.push_back(std::max<std::size_t>(item.dump().size(), 1));
      }
      // Repeats the original items in turn, not the grown ones. item() counts from one: with three
      // items, index 3 gives at 0 and so item(1). A single item of 200 bytes under an untouched
      // budget is added 30000 times before the budget ends the loop.
      for (int index = grown.size(); index < 50000; ++index) {
        const int at = index % value.size();
        const std::size_t size = sizes[static_cast<std::size_t>(at)];
        if (size > growthLeft_) break;
        growthLeft_ -= size;
        grown.append(value.item(1 + at));
      }
    }
    return grown;
  }

  Json escapingName(const Json& value) {
    if (value.isContainer()) return eachOf(value, &Alteration::escapingName);
    if (!value.isString() || chance(40)) return value;
    // The last part of the bait: "/tmp/outside" gives "outside". A bait that ends in a slash would
    // give an empty stem, and the names could not be recognised by it.
    const std::string stem = std::filesystem::path(bait_).filename().string();
    // The zero character is added as a string of its own, since a literal would end there. Code
    // that reads that name as a C string sees the stem without ".png".
    const std::array<std::string, 16> names{
        "../" + stem,
        "../../" + stem + ".png",
        "../../../../../" + stem + ".json",
        "pictures/../../" + stem + ".jpg",
        bait_ + ".png",
        bait_ + "/" + stem + ".json",
        "/" + stem + ".png",
        "..\\..\\" + stem + ".png",
        std::string(stem) + std::string(1, '\0') + ".png",
        "..",
        ".",
        "",
        "/",
        "prevAnswers.json",
        "../documents/creditData.json",
        "file://" + bait_ + ".png",
    };
    return oneOf(names);
  }

  /// Marks one value at random, which becomes deep nesting when the text is written.
  Json markOne(const Json& value, int& countdown) {
    // Counts down over the values, a container before its items. With {"a": 1, "b": [2]} and a
    // countdown of 2, the object and the 1 are passed and the list is marked. Afterwards the count
    // is below zero, so no second value can be marked.
    if (countdown-- == 0) return nestingMark;
    if (!value.isContainer()) return value;
    return eachOf(
        value, [&](Alteration& self, const Json& item) { return self.markOne(item, countdown); });
  }

  // nested(2) gives [[1]] or {"a":{"a":1}}. It is made as text so that no Json value of such depth
  // has to be built.
  std::string nested(int depth) {
    const bool isObject = chance(50);
    std::string text;
    for (int level = 0; level < depth; ++level) text += isObject ? "{\"a\":" : "[";
    text += "1";
    for (int level = 0; level < depth; ++level) text += isObject ? "}" : "]";
    return text;
  }

private:
  // Rebuilds a container with each item changed, keeping its keys and the order of a list;
  // anything else comes back as it is. The change may be a member function or a callable that
  // takes the Alteration first, as std::invoke accepts both.
  template <typename Change>
  Json eachOf(const Json& value, Change change) {
    if (value.isArray()) {
      Json changed = Json::array();
      for (const Json& item : value.items()) changed.append(std::invoke(change, *this, item));
      return changed;
    }
    if (value.isObject()) {
      Json changed = Json::object();
      for (const auto& [key, item] : value.members()) {
        changed.set(key, std::invoke(change, *this, item));
      }
      return changed;
    }
    return value;
  }

  std::mt19937_64 random_;
  std::string bait_;
  /// How much larger huge() may still make the reply's text.
  std::size_t growthLeft_ = 6'000'000;
};

// Counts containers as well as what they hold, so {"a": 1, "b": [2]} gives 4. It must count the
// same values as markOne() visits, or a countdown could run past the end and mark nothing.
int countValues(const Json& value) {
  int count = 1;
  if (value.isArray()) {
    for (const Json& item : value.items()) count += countValues(item);
  } else if (value.isObject()) {
    for (const auto& [key, item] : value.members()) count += countValues(item);
  }
  return count;
}

std::string garbage(std::string_view body, std::uint64_t roll) {
  std::mt19937_64 random(roll);
  const auto whole = [&](int from, int to) {
    return std::uniform_int_distribution(from, to)(random);
  };
  switch (whole(0, 4)) {
    case 0: {
      std::string bytes(static_cast<std::size_t>(whole(0, 3000)), '\0');
      for (char& byte : bytes) byte = static_cast<char>(whole(0, 255));
      return bytes;
    }
    case 1: return "<html><body><h1>502 Bad Gateway</h1></body></html>";
    case 2: return std::string(body.substr(0, body.size() / 2));  // Half, as if it were all.
    case 3: {
      std::string flipped(body);
      // The mask is never zero, so each byte reached does change. A body shorter than the first
      // position is left as it was.
      for (std::size_t at = whole(0, 40); at < flipped.size(); at += whole(1, 97)) {
        flipped[at] = static_cast<char>(flipped[at] ^ whole(1, 255));
      }
      return flipped;
    }
    default: return {};
  }
}

}  // namespace

// The names stand in the order of the enumeration, whose value is the index; a new hostility needs
// its name at the same place.
std::string_view nameOf(Hostility hostility) {
  constexpr std::array<std::string_view, hostilityCount> names{
      "none",        "late",        "cut off",      "HTTP error",    "garbage",
      "wrong types", "huge values", "deep nesting", "escaping names"};
  return names[static_cast<std::size_t>(hostility)];
}

HostileReplies::HostileReplies(std::uint64_t seed) : seed_(seed) {}

void HostileReplies::setPercent(int percent) {
  const std::scoped_lock lock(mutex_);
  percent_ = percent;
}

void HostileReplies::aimNamesAt(std::filesystem::path bait) {
  const std::scoped_lock lock(mutex_);
  bait_ = std::move(bait);
}

// The server keeps this object's address, so the object must outlive any reply that the server may
// still give.
void HostileReplies::attach(LoopbackServer& server, std::string name) {
  server.alterReplies(
      [this, name = std::move(name)](const ServedRequest& request, ServedReply& reply) {
        alter(name, request, reply);
      });
}

std::function<void(const std::string&, std::string&)> HostileReplies::recordAlteration() {
  return [this](const std::string& path, std::string& record) {
    // The record counts as JSON here, so any hostility may be chosen. Those that act on the whole
    // reply, from late to garbage, leave the record's text as it is.
    const Choice choice = choose("records", path, true);
    record = alterJson(record, choice.hostility, choice.roll);
  };
}

HostileReplies::Choice HostileReplies::choose(std::string_view server, std::string_view path,
                                              bool isJson) {
  const std::scoped_lock lock(mutex_);
  const std::string key = fmt::format("{} {}", server, path);
  // Counted for each server and path apart, so that requests for other paths in between do not
  // change what this one gets.
  const int index = repliesByPath_[key]++;
  const std::uint64_t roll = mix(seed_ ^ mix(hashOf(key) + static_cast<std::uint64_t>(index)));
  // Mixed once more, so that the details of the alteration do not follow from the bits that made
  // the reply hostile.
  Choice choice{.roll = mix(roll)};
  if (static_cast<int>(roll % 100) < percent_) {
    // Relies on the enumeration's order: a reply that is not JSON draws from 1 to 4, late to
    // garbage, and JSON from 1 to 8. The shift takes other bits than the percentage test mainly
    // used.
    const int kinds = isJson ? hostilityCount - 1 : static_cast<int>(Hostility::garbage);
    choice.hostility = static_cast<Hostility>(1 + (roll >> 8) % static_cast<std::uint64_t>(kinds));
  }
  ++tally_[choice.hostility];
  return choice;
}

void HostileReplies::alter(std::string_view server, const ServedRequest& request,
                           ServedReply& reply) {
  const bool isJson = reply.status == 200 && Json::parse(reply.body).has_value();
  const Choice choice = choose(server, request.path, isJson);
  {
    // Locked only after choose() has returned, as it takes the same mutex, which is not recursive.
    const std::scoped_lock lock(mutex_);
    ++replies_;
  }
  switch (choice.hostility) {
    case Hostility::none: return;
    case Hostility::late: reply.fault = ServedReply::Fault::held; return;
    case Hostility::cutOff: reply.fault = ServedReply::Fault::cutOff; return;
    case Hostility::httpError: {
      constexpr std::array statuses{204, 301, 304, 400, 401, 403, 404, 408, 429, 500, 502, 503};
      reply.status = statuses[choice.roll % statuses.size()];
      if ((choice.roll >> 16) % 2 == 0) reply.body.clear();
      return;
    }
    case Hostility::garbage: reply.body = garbage(reply.body, choice.roll); return;
    default: reply.body = alterJson(reply.body, choice.hostility, choice.roll); return;
  }
}

std::string HostileReplies::alterJson(std::string_view text, Hostility hostility,
                                      std::uint64_t roll) const {
  const auto json = Json::parse(text);
  if (!json) return std::string(text);
  std::string bait;
  {
    // Only the copy of the bait needs the lock; the rebuilding, which can make megabytes of text,
    // runs without it.
    const std::scoped_lock lock(mutex_);
    bait = bait_.string();
  }
  Alteration alteration(roll, std::move(bait));
  switch (hostility) {
    case Hostility::wrongTypes: return alteration.wrongType(*json).dump();
    case Hostility::hugeValues: return alteration.huge(*json).dump();
    case Hostility::escapingNames: return alteration.escapingName(*json).dump();
    case Hostility::deepNesting: {
      // From the outermost value, 0, to the last one, so the countdown always reaches a value.
      int countdown = alteration.whole(0, countValues(*json) - 1);
      std::string written = alteration.markOne(*json, countdown).dump();
      // The quotes are replaced along with the mark, so that the nesting becomes JSON and not the
      // contents of a string. The levels around the mark add to the depth: 99 inside a list in an
      // object makes 101.
      const std::string mark = fmt::format("\"{}\"", nestingMark);
      const std::size_t at = written.find(mark);
      constexpr std::array depths{40, 99, 100, 101, 5000};
      if (at != std::string::npos) {
        written.replace(at, mark.size(), alteration.nested(alteration.oneOf(depths)));
      }
      return written;
    }
    default: return std::string(text);
  }
}

int HostileReplies::replies() const {
  const std::scoped_lock lock(mutex_);
  return replies_;
}

std::map<Hostility, int> HostileReplies::tally() const {
  const std::scoped_lock lock(mutex_);
  return tally_;
}

std::string HostileReplies::summary() const {
  // Reads the fields itself, so that the total and the tally are of one moment; replies() and
  // tally() would also lock the mutex a second time.
  const std::scoped_lock lock(mutex_);
  std::string text = fmt::format("{} replies:", replies_);
  for (const auto& [hostility, count] : tally_) {
    text += fmt::format(" {} {},", nameOf(hostility), count);
  }
  if (text.ends_with(',')) text.pop_back();
  return text;
}

}  // namespace vantoro
