/*
 * Turns a parsed advert list into typed rows, for house adverts and for traded ones. Both readers
 * go through readRows, which takes the edition's rows, hands each to its row reader and drops
 * those the reader refuses. An empty optional means that the list has nothing for the edition,
 * while an empty vector means that it held no usable row; HouseAdverts::update tells the two
 * apart.
 */
#include "ads/billboards/billboardRows.hpp"

#include <array>

#include "ads/rowChecks.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"

namespace vantoro {
namespace {

/// Pictures that the game keeps of its own beside the house adverts' pictures.
constexpr std::string_view friendPhotoPrefix = "friend";
constexpr std::array<std::string_view, 2> capturedPictures{"achievement.jpg", "hintcapture.jpg"};

// House pictures are saved in the documents directory, so a row named "achievement.jpg", or one
// starting with "friend", would take the name of a file of the game's own.
bool isHousePictureName(std::string_view name) {
  return isPlainPictureName(name) && !name.starts_with(friendPhotoPrefix) &&
         std::ranges::find(capturedPictures, name) == capturedPictures.end();
}

// Keeps an empty text apart from a value that is no text: "" stays "", while a number or null
// gives no link. TradedAdverts treats the two differently.
std::optional<std::string> linkOf(const Json& value) {
  return value.isString() ? value.toString() : std::nullopt;
}

/// The rows of this edition, at most `mostAdvertRows` of them.
std::optional<std::vector<Json>> rowsOf(const Json& list, std::string_view editionKey) {
  const Json& rows = list[editionKey];
  if (!rows.isContainer()) return std::nullopt;
  std::vector<Json> values = rows.values();
  // The cut comes before the rows are checked: of 70 rows the first 64 are kept, and if 3 of those
  // are refused, 61 remain.
  if (values.size() > mostAdvertRows) values.resize(mostAdvertRows);
  return values;
}

std::optional<HouseAdRow> readHouseRow(const Json& row) {
  const std::string picture = textOf(row.item(1));
  const auto width = pictureSide(row.item(2));
  const auto height = pictureSide(row.item(3));
  if (!row.isArray() || !isHousePictureName(picture) || !width || !height) return std::nullopt;
  return HouseAdRow{.picture = picture,
                    .width = *width,
                    .height = *height,
                    .amazonLink = textOf(row.item(5)),
                    .title = textOf(row.item(6)),
                    .body = textOf(row.item(7)),
                    .key = textOf(row.item(8)),
                    .buttonText = textOf(row.item(10))};
}

/// An absent side takes the default; one that is there must be sensible.
bool readSide(const Json& value, int& side) {
  // The side keeps what it held, which is 200 for a traded row.
  if (value.isNull()) return true;
  const auto read = pictureSide(value);
  if (read) side = *read;
  return read.has_value();
}

std::optional<TradedAdRow> readTradedRow(const Json& row) {
  TradedAdRow read{.folder = textOf(row.item(1)),
                   .picture = textOf(row.item(2)),
                   .iOSLink = linkOf(row.item(5)),
                   .googleLink = linkOf(row.item(6)),
                   .amazonLink = linkOf(row.item(7)),
                   .headline = textOf(row.item(8)),
                   .body = textOf(row.item(9)),
                   .game = textOf(row.item(10)),
                   .onTV = row.item(11).isBool() && row.item(11).boolOr(false),
                   .buttonText = textOf(row.item(12))};
  // A folder of the wrong type was read as empty text, so its type is tested as well as its form.
  // The readSide calls also fill in the sizes, so they must run before the row is returned.
  if (!row.isArray() || !row.item(1).isString() || !isPlainFolder(read.folder) ||
      !isPlainPictureName(read.picture) || !readSide(row.item(3), read.width) ||
      !readSide(row.item(4), read.height)) {
    return std::nullopt;
  }
  return read;
}

template <class Row>
std::optional<std::vector<Row>> readRows(const Json& list, std::string_view editionKey,
                                         std::optional<Row> (*readRow)(const Json&)) {
  const auto rows = rowsOf(list, editionKey);
  if (!rows) return std::nullopt;
  std::vector<Row> read;
  for (const Json& row : *rows) {
    if (auto each = readRow(row)) read.push_back(std::move(*each));
  }
  return read;
}

}  // namespace

std::optional<std::vector<HouseAdRow>> readHouseRows(const Json& list,
                                                     std::string_view editionKey) {
  return readRows(list, editionKey, readHouseRow);
}

std::optional<std::vector<TradedAdRow>> readTradedRows(const Json& list,
                                                       std::string_view editionKey) {
  return readRows(list, editionKey, readTradedRow);
}

}  // namespace vantoro
