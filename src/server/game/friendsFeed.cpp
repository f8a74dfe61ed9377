/*
 * Turns history rows from the server into timeline items with finished sentences.
 * applyFriendsHistory resolves a row's player to a social id and its game to an edition, has
 * historyText build the sentence, and puts the item into the caller's vector. historyText chooses
 * the phrase by the row's type and fills it from the catalogue. Both read the type through typeOf,
 * and no state is kept between calls.
 */
#include "server/game/friendsFeed.hpp"

#include <algorithm>
#include <ranges>

#include "server/client/serverIdentity.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

/// What stands for the name in a phrase of the catalogue.
constexpr std::string_view placeholder = "#";
constexpr std::string_view noUnlockedAllBlocks = "unlocked all of the blocks";

// Fills phrase 1 and adds the leading blank and the full stop: "won #" with "Gold" gives " won
// Gold.". A null value, as from a failed lookup, or a missing phrase 1 gives nothing.
std::optional<std::string> filled(const Numbered<std::string>& phrases, const std::string* value) {
  if (value == nullptr || !phrases.has(1)) return {};
  return " " + replaceAll(phrases[1], placeholder, *value) + ".";
}

std::optional<HistoryEventType> typeOf(const std::string& text) {
  // A new kind needs an entry here as well as a case in historyText, or its rows get no text.
  for (const HistoryEventType type :
       {HistoryEventType::achievement, HistoryEventType::wheelPrize, HistoryEventType::cameBack,
        HistoryEventType::blockUnlocked}) {
    if (text == std::to_string(static_cast<int>(type))) return type;
  }
  return {};
}

}  // namespace

std::optional<std::string> historyText(const HistoryRow& row, const std::string& game,
                                       const FeedWording& wording) {
  const Catalogue& catalogue = wording.catalogue;
  const PhraseRecord& phrases = catalogue.phrasesIn(wording.language);
  const CatalogueEntry* entry = catalogue.entry(game);
  if (entry == nullptr) return {};
  const EditionTexts& texts = entry->in(wording.language);
  switch (typeOf(row.type).value_or(HistoryEventType::none)) {
    case HistoryEventType::achievement:
      return filled(phrases.achievementsPhrases, texts.achievements.find(row.id));
    case HistoryEventType::wheelPrize: {
      const std::string* prize = phrases.wheelPrizes.find(row.id);
      if (prize == nullptr || !phrases.wheelPhrases.has(1)) return {};
      // The prize leads and nothing is put after it, so a blank or full stop has to come from the
      // phrase.
      return " " + *prize + phrases.wheelPhrases[1];
    }
    case HistoryEventType::cameBack:
      return filled(phrases.backToPlay, catalogue.nicenames.find(row.game));
    case HistoryEventType::blockUnlocked:
      if (wording.usingSingleBlockUnlock) {
        return " " + phrases.unlockedAllBlocks.value_or(std::string(noUnlockedAllBlocks)) + ".";
      }
      return filled(phrases.blockPhrases, texts.blocks.find(row.id));
    default: return {};
  }
}

bool applyFriendsHistory(const std::vector<HistoryRow>& rows, const LoginState& login,
                         const FeedWording& wording, std::vector<FriendsHistoryItem>& history) {
  if (login.account.userType != UserType::facebook) return false;
  // Each item goes in at the front, so the walk runs backwards: rows A, B and a timeline X end as
  // A, B, X.
  for (const HistoryRow& row : rows | std::views::reverse) {
    std::string socialID;
    if (row.playerID == login.account.userID) {
      socialID = login.social.facebookID;
    } else if (const FriendRecord* friendRecord = friendWithPlayerID(login, row.playerID)) {
      socialID = friendRecord->id;
    } else {
      continue;
    }
    const std::string* game = wording.catalogue.servernames.find(row.game);
    const CatalogueEntry* entry = game ? wording.catalogue.entry(*game) : nullptr;
    if (entry == nullptr || !entry->complete) continue;
    auto text = historyText(row, *game, wording);
    if (!text) {
      if (wording.dprnt) (*wording.dprnt)("[RC] empty history string", row.type, row.id);
      continue;
    }

    // historyText gives a text only when typeOf knows the type, so this is never empty.
    const HistoryEventType type = *typeOf(row.type);
    const bool isOnce =
        type == HistoryEventType::achievement || type == HistoryEventType::blockUnlocked;
    // Compared by text, not id: with usingSingleBlockUnlock, two block unlocks of one player read
    // alike and count as one. Items added earlier in this loop are checked too, so of two such
    // rows in one reply the later one stays.
    if (isOnce && std::ranges::any_of(history, [&](const FriendsHistoryItem& item) {
          return item.string == *text && item.player_id == row.playerID;
        })) {
      continue;
    }
    history.insert(history.begin(), {.type = type,
                                     .player_id = row.playerID,
                                     .facebook_id = socialID,
                                     .game = *game,
                                     .time = row.time,
                                     .server_time = row.serverTime,
                                     .id = row.id,
                                     .string = std::move(*text)});
  }
  return true;
}

}  // namespace vantoro
