/*
 * Decides what the host says for each kind of pop-up, and how large. infoPopupPages() turns a kind
 * into phrase keys, looks these up in the language in use, swaps in the television's texts and at
 * last adds the caller's text to the first page. The other functions sort the kinds into spoken
 * ones and panels, and set the font size.
 */
#include "overlay/host/hostPages.hpp"

#include <algorithm>
#include <array>

#include "shared/catalogue/phrases.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

std::vector<std::string_view> phraseKeys(Kind kind) {
  switch (kind) {
    case Kind::welcome1: return {"welcome1", "welcome1b"};
    case Kind::firstQuestion: return {"firstQuestion1", "firstQuestion2"};
    case Kind::firstWrongAnswer: return {"firstWrongAnswer1", "firstWrongAnswer2"};
    case Kind::outOfTime: return {"outOfTime1", "outOfTime2"};
    case Kind::quizpower3: return {"quizpower31", "quizpower32"};
    case Kind::friendBonus: return {"fbBonus"};
    case Kind::gameWin: return {"winGame1", "winGame2"};
    case Kind::scoresOpened: return {"scoresInfo1", "scoresInfo2"};
    case Kind::blindTutorial: return {"blindTut1"};
    case Kind::getZBTutorial: return {"getZorbitTutorial1", "getZorbitTutorial2"};
    // No keys make no pages, so the result for this kind is empty.
    case Kind::unlocked: return {};
    // The remaining kinds have one page, with the kind's own text as its key.
    default: return {toText(kind)};
  }
}

struct TelevisionPage {
  Kind kind;
  std::size_t index;
  std::string_view text;
};

/// In place of the pages that speak of touching the screen.
constexpr std::array<TelevisionPage, 5> televisionPages{{
    {Kind::quizpower3, 1,
     "In a hurry? Pick the Zorbit\nbutton on the top bar and\nwatch a video for more."},
    {Kind::welcome2, 0, "Pick a seat to open a\nquestion."},
    {Kind::under15Seconds, 0,
     "Why not ask a friend the\nquestion by selecting the\nhelper button below?"},
    {Kind::hint2, 0,
     "Wow! If you get really stuck,\nnow you can pick 'I WIN' to\nbeat any question!"},
    {Kind::fillFirstRow, 0, "Woot!\nYou finished a row.\nHere is your bonus Zorbit."},
}};

bool isChallenge(Kind kind) {
  return kind == Kind::challengerow || kind == Kind::challengeblock ||
         kind == Kind::challengerandom;
}

// Names the kinds whose text gets a smaller font in the given language. Languages without a case
// keep the full size.
bool runsLong(Kind kind, Language language) {
  switch (language) {
    case Language::fr:
      return kind == Kind::unlockFullVenue || kind == Kind::firstWrongAnswer ||
             kind == Kind::quizpower3;
    case Language::it:
    case Language::es: return kind == Kind::unlockFullVenue;
    case Language::pt: return kind == Kind::quizpower2;
    case Language::de: return isChallenge(kind);
    default: return false;
  }
}

}  // namespace

std::vector<std::string> infoPopupPages(Kind kind, const Phrases& phrases, HostBuild build,
                                        std::string_view text) {
  // The single page also matters to HostSpeech, which asks its question about tutorials only if
  // this kind has more than one page.
  if (kind == Kind::welcome1 && build.isVideoBuild) {
    return {"Welcome to Vantoro.\nI'm Pemble your host."};
  }
  std::vector<std::string> pages;
  for (const std::string_view key : phraseKeys(kind)) pages.push_back(phrases(key));
  for (const TelevisionPage& page : televisionPages) {
    // The index counts from 0: for quizpower3 it is 1, so the first page stays and the second is
    // replaced. at() throws if a kind has fewer pages than its entry here expects.
    if (build.isTV && page.kind == kind) pages.at(page.index) = page.text;
  }
  // front() needs a page to be there. These kinds all take the default case of phraseKeys(), which
  // gives them exactly one.
  if (isChallenge(kind) || kind == Kind::filled) pages.front() += text;
  return pages;
}

bool isSpoken(Kind kind) {
  return kind != Kind::filled && kind != Kind::dailyBonus && kind != Kind::friendBonus;
}

bool isBonusPanel(Kind kind) {
  return kind == Kind::dailyBonus || kind == Kind::friendBonus;
}

double speechFontSize(Kind kind, Language language, std::string_view font, double shorterSide) {
  constexpr double sizePerWidth = 115.0 / 1920;
  constexpr double smallFontScale = 1.15;
  constexpr double longTextScale = 0.85;
  // The size grows in step with the shorter side. At 1920 it is 115; Questrial-Regular raises that
  // to 132.25, and a text that runs long brings it down again to about 112.4.
  return sizePerWidth * shorterSide * (font == "Questrial-Regular.ttf" ? smallFontScale : 1) *
         (runsLong(kind, language) ? longTextScale : 1);
}

}  // namespace vantoro
