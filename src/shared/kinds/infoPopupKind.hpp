/*
 * Lists the popups and the names they are stored under, which match the enumerators letter for
 * letter.
 */
#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// What the host has come to say. `unlocked` has no pages, so it never opens.
enum class InfoPopupKind {
  welcome1,
  welcome2,
  firstQuestion,
  firstWrongAnswer,
  secondWrongAnswer,
  under15Seconds,
  outOfTime,
  quizpower1,
  quizpower2,
  quizpower3,
  quizpowerfree,
  hint1,
  hint2,
  fillFirstRow,
  fillFirstBlock,
  firstDailyReward,
  unlockFirstBlock,
  unlockFullVenue,
  challengerow,
  challengeblock,
  challengerandom,
  vungle,
  filled,
  dailyBonus,
  friendBonus,
  gameWin,
  scoresOpened,
  blindTutorial,
  getZBTutorial,
  unlocked
};

// toText() picks a text by the enumerator's position and allOf() takes its length from this list,
// so a new kind needs its text in the same place. Were "hint1" left out here, hint1 would be
// stored as "hint2" and every later kind would shift too.
constexpr auto storedTexts(InfoPopupKind) {
  return textList("welcome1", "welcome2", "firstQuestion", "firstWrongAnswer", "secondWrongAnswer",
                  "under15Seconds", "outOfTime", "quizpower1", "quizpower2", "quizpower3",
                  "quizpowerfree", "hint1", "hint2", "fillFirstRow", "fillFirstBlock",
                  "firstDailyReward", "unlockFirstBlock", "unlockFullVenue", "challengerow",
                  "challengeblock", "challengerandom", "vungle", "filled", "dailyBonus",
                  "friendBonus", "gameWin", "scoresOpened", "blindTutorial", "getZBTutorial",
                  "unlocked");
}

}  // namespace vantoro
