#pragma once

#include <functional>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "platform/files/directory.hpp"

namespace vantoro {

struct Context;
class Scope;

/// Keeps which pictures of a folder are there whole, reading each at most once a run.
///
/// A list of adverts names the pictures that it shows: those already there are judged on a thread
/// of their own as the list comes, so that neither the frame it lands in nor the next fill of a
/// billboard decodes them, and only those missing are fetched.
class WholePictures {
public:
  WholePictures(const Context& context, Directory directory);

  /// The pictures that the rows of a list name, in order.
  template <typename Row>
  static std::vector<std::string> namesOf(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const Row& row : rows) names.push_back(row.picture);
    return names;
  }

  /// Starts to read and decode these pictures on a thread of its own, so that has() finds them
  /// judged when the list that names them comes back, instead of decoding them all in that frame.
  void checkAhead(const std::vector<std::string>& names);
  /// For a list that has just come: checks its pictures ahead and calls `fetchMissing` a moment
  /// later, once they are judged, for it to fetch those that has() does not find.
  void checkThenFetch(Scope& scope, const std::vector<std::string>& names,
                      std::function<void()> fetchMissing);
  bool has(const std::string& name);
  /// A download has just brought it whole.
  void arrived(const std::string& name) { whole_.insert(name); }

private:
  /// Waits for what checkAhead() is judging, if anything.
  void takeChecked();

  const Context& context_;
  Directory directory_;
  std::set<std::string> whole_;
  /// The names that checkAhead() is judging; those it finds whole join `whole_` once taken, and
  /// one that it found broken is read again when asked for, as if it had never been checked.
  std::set<std::string> checking_;
  std::future<std::set<std::string>> checked_;
};

}  // namespace vantoro
