/*
 * Supplies what a rotation knows without a download: the traits of each kind, the keys under which
 * it looks itself up, the built-in tables, and the lists and source to fall back on.
 * rotationPlace() gives the keys, and startUpTable() and debugTable() use them to turn a table
 * into the same RotationConfig that a document would give. Where a table has no entry for the
 * place, the configuration has none either, and the draw takes the list from fallbackSources().
 * The tables are built at first use and then shared unchanged.
 */
#include "ads/rotation/rotationTables.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/ascii.hpp"
#include "platform/device/device.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

using Sources = std::vector<std::string>;

// The order must follow the values of RotationKind, as rotationMember() uses the kind as an index.
// A swapped pair would make one kind read and store the other's file.
constexpr std::array<RotationMember, 4> members{{
    {.file = "allAdHandlers_v2.json",
     .hasFreshQuery = true,
     .isThrottled = false,
     .hasDebugTable = false},
    {.file = "lockAdHandlers.json",
     .hasFreshQuery = true,
     .isThrottled = false,
     .hasDebugTable = true},
    {.file = "adTokenAdHandler.json",
     .hasFreshQuery = false,
     .isThrottled = false,
     .hasDebugTable = true},
    {.file = "billboardAdHandler_v2.json",
     .hasFreshQuery = true,
     .isThrottled = true,
     .hasDebugTable = false},
}};

/// One shop's lists in a built-in table.
struct StoreLists {
  // Only a view, so the text must outlive the table; the string literals used below do.
  std::string_view store;
  ProviderLists lists;
};

/// A built-in table: the same entries for every edition it names, in every country.
struct BuiltInTable {
  std::vector<std::string_view> editions;
  std::vector<StoreLists> stores;
};

// The tables copy this list at their first use, so they must not be asked for while other files'
// globals are still being made.
const std::vector<std::string_view> advertEditions{"Zimra", "Kestova", "Corrandel", "Plovant",
                                                   "Ondrela"};

// Shared by the video table, the lock debug table and the fallback for Google devices; a change
// here reaches all three.
const Sources googleVideoOrder{"ogury", "vungle", "adcolony", "chartboostvideo"};

// Each shop needs as many odds as lists, because the draw finds the last list by the number of
// odds. For "apple", a first number up to 33 takes the first list, a second one up to 33 takes the
// second, and otherwise the third is taken.
const BuiltInTable& videoTable() {
  static const BuiltInTable table{
      .editions = advertEditions,
      .stores = {
          {"apple",
           {.providerList = {{"chartboostvideo", "vungle", "adcolony"},
                             {"vungle", "adcolony", "chartboostvideo"},
                             {"adcolony", "chartboostvideo", "vungle"}},
            .odds = {33, 33, 100}}},
          {"amazon", {.providerList = {{"adcolony", "chartboostvideo"}}, .odds = {100}}},
          {"google",
           {.providerList = {googleVideoOrder,
                             {"vungle", "ogury", "adcolony", "chartboostvideo"},
                             {"adcolony", "vungle", "ogury", "chartboostvideo"},
                             {"chartboostvideo", "vungle", "ogury", "adcolony"}},
            .odds = {30, 30, 30, 100}}},
      }};
  return table;
}

const BuiltInTable& lockDebugTable() {
  static const BuiltInTable table = [] {
    // Works on a copy, so the video table itself keeps its four Google lists. The other shops'
    // entries stay as they are there.
    BuiltInTable debug = videoTable();
    for (StoreLists& entry : debug.stores) {
      if (entry.store == "google")
        entry.lists = {.providerList = {googleVideoOrder}, .odds = {100}};
    }
    return debug;
  }();
  return table;
}

const BuiltInTable& adTokenTable() {
  static const BuiltInTable table{
      .editions = advertEditions,
      .stores = {{"apple", {.providerList = {{"chartboost"}}, .odds = {100}}},
                 {"amazon", {.providerList = {{"chartboost"}}, .odds = {100}}},
                 {"google", {.providerList = {{"ogury", "chartboost"}}, .odds = {100}}}}};
  return table;
}

// With 80, 100 and 0, a first number up to 80 takes "pubnative" and any other case takes
// "vantoro", as 100 admits every number. The "traded" list is thus not drawn from this table. The
// television shop keys have no entry and get the fallback list.
const BuiltInTable& billboardTable() {
  static const BuiltInTable table{
      .editions = {"Zimra", "Kestova", "Corrandel", "Plovant", "Ondrela", "Mirrowen", "Harnvale",
                   "Tollabray"},
      .stores = {
          {"apple",
           {.providerList = {{"pubnative"}, {"vantoro"}, {"traded"}}, .odds = {80, 100, 0}}},
          {"google",
           {.providerList = {{"pubnative"}, {"vantoro"}, {"traded"}}, .odds = {80, 100, 0}}},
          {"amazon", {.providerList = {{"vantoro"}, {"traded"}}, .odds = {100, 0}}},
      }};
  return table;
}

/// The table's entries, as a node of the place's edition.
RotationConfig editionNodeOf(const BuiltInTable& table, const std::string& store) {
  RotationConfig config{.hasEdition = true};
  const auto entry = std::ranges::find(table.stores, store, &StoreLists::store);
  if (entry != table.stores.end()) config.entry = entry->lists;
  return config;
}

RotationConfig configOf(const BuiltInTable& table, const RotationPlace& place) {
  // An edition that the table does not name gets an empty configuration: "Mirrowen" has billboard
  // lists here but no video lists.
  if (std::ranges::find(table.editions, place.edition) == table.editions.end()) return {};
  return editionNodeOf(table, place.store);
}

std::string storeKeyOf(RotationKind kind, const Context& context) {
  const GameConfig& config = context.config;
  if (kind == RotationKind::billboards) {
    if (!config.isAndroid()) return "apple";
    // The television builds are tested before the shop, so that they get keys of their own and not
    // "amazon" or "google".
    if (context.screen.isAmazonTVBuild) return "firetv";
    if (context.screen.isAndroidTVBuild) return "androidtv";
    return config.isAmazon ? "amazon" : "google";
  }
  // Comes before the system test, so adverts in the simulator read the "google" entry on any
  // system.
  if (config.isSimulator) return "google";
  if (!config.isAndroid()) return "apple";
  return config.isAmazon ? "amazon" : "google";
}

}  // namespace

const RotationMember& rotationMember(RotationKind kind) {
  return members.at(static_cast<std::size_t>(kind));
}

RotationPlace rotationPlace(RotationKind kind, const Context& context) {
  return {.edition = context.unique.key(),
          .country = asciiLower(context.platform.device.locale.country.value_or("")),
          .store = storeKeyOf(kind, context)};
}

std::string defaultSource(RotationKind kind, const Context& context) {
  if (kind == RotationKind::billboards) return "vantoro";
  return context.config.isAmazon ? "amazon" : "vungle";
}

std::vector<std::string> fallbackSources(RotationKind kind, const Context& context) {
  // By the system and the Amazon build, whatever the shop key says.
  const GameConfig& config = context.config;
  const bool isAndroid = config.isAndroid();
  switch (kind) {
    case RotationKind::billboards:
      if (isAndroid && config.isAmazon) return {"vantoro"};
      return {"pubnative", "vantoro"};
    case RotationKind::adToken:
      if (isAndroid && !config.isAmazon) return {"ogury", "chartboost"};
      return {"chartboost"};
    case RotationKind::energy:
    case RotationKind::lock: break;
  }
  // Energy and lock adverts arrive here. A simulator that is not Android has the shop key "google"
  // but still gets the last of these lists.
  if (isAndroid && !config.isAmazon) return googleVideoOrder;
  if (isAndroid) return {"adcolony", "chartboostvideo"};
  return {"vungle", "adcolony", "chartboostvideo"};
}

RotationConfig startUpTable(RotationKind kind, const RotationPlace& place) {
  switch (kind) {
    case RotationKind::energy:
    case RotationKind::lock: return configOf(videoTable(), place);
    case RotationKind::adToken: return configOf(adTokenTable(), place);
    case RotationKind::billboards: break;
  }
  return configOf(billboardTable(), place);
}

RotationConfig debugTable(RotationKind kind, const RotationPlace& place) {
  // Made for whichever edition is running.
  return editionNodeOf(kind == RotationKind::lock ? lockDebugTable() : adTokenTable(), place.store);
}

}  // namespace vantoro
