#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

class Json;

/// One house advert: an edition of the family, or the maker's other app.
struct HouseAdRow {
  std::string picture;  ///< A plain picture name, kept in the documents directory.
  int width = 0;
  int height = 0;
  std::string amazonLink;  ///< For the Amazon build, when the catalogue has none.
  std::string title;
  std::string body;
  std::string key;  ///< The edition's key, or the maker's other app's.
  std::string buttonText;
};

/// One advert traded with another app.
struct TradedAdRow {
  std::string folder;   ///< A plain path below "/cross_pr/" on the content store.
  std::string picture;  ///< A plain picture name, kept in the temporary directory.
  int width = 200;
  int height = 200;
  // Absent when the list has no text there; "" is a shop without the app.
  std::optional<std::string> iOSLink;
  std::optional<std::string> googleLink;
  std::optional<std::string> amazonLink;
  std::string headline;
  std::string body;
  std::string game;  ///< The promoted game, which its reports name.
  bool onTV = false;
  std::string buttonText;
};

/// Which row of a list shows next: the one after the row shown last, round the list.
class AdvertTurn {
public:
  /// The first row that passes `qualifies`, from the one after the row shown last, which it then
  /// becomes; null when none passes.
  template <class Row, class Test>
  const Row* next(const std::vector<Row>& rows, Test qualifies) {
    for (std::size_t tries = 0; tries < rows.size(); ++tries) {
      last_ = last_ % rows.size() + 1;
      if (qualifies(rows[last_ - 1])) return &rows[last_ - 1];
    }
    return nullptr;
  }
  /// A new list: past its end, the row shown last counts as its first.
  void listChanged(std::size_t size) {
    if (last_ > size) last_ = 1;
  }

private:
  std::size_t last_ = 0;  ///< From 1; 0 before the first.
};

/// The most rows of a list that are read: more would only fetch pictures that never show.
inline constexpr int mostAdvertRows = 64;

/// This edition's rows of a downloaded house list, or none when the list has no list for it. A row
/// without a plain picture name that cannot be a file of the game's own, or without a sensible
/// size, is left out; a text of the wrong type reads as empty.
std::optional<std::vector<HouseAdRow>> readHouseRows(const Json& list, std::string_view editionKey);

/// The same for a traded list. A row whose folder is not a plain path, or that gives a size that
/// is not sensible, is left out too; a link of the wrong type reads as absent.
std::optional<std::vector<TradedAdRow>> readTradedRows(const Json& list,
                                                       std::string_view editionKey);

}  // namespace vantoro
