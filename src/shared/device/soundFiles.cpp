/*
 * These tables map effects to the base names of their sound files. Sound starts from the common
 * table and lays the edition's over it, replacing an effect's list as a whole rather than adding
 * to it. Every list needs at least one name, because the first one stands for the effect in
 * fileName(), and a longer list gives random variety.
 */
#include "shared/device/soundFiles.hpp"

#include <fmt/format.h>

namespace vantoro {
namespace {

/// "stem_01", "stem_02", ...
std::vector<std::string> numbered(std::string_view stem, int count) {
  // Numbers start at 1 and are padded to two digits, so a count of 16 runs from "_01" to "_16".
  // The count must match the files: one too many names a file that does not exist, and one too few
  // leaves a variant unheard.
  std::vector<std::string> names;
  for (int number = 1; number <= count; ++number) {
    names.push_back(fmt::format("{}_{:02}", stem, number));
  }
  return names;
}

// Three effects differ from the common table. "boo" has no common version, so an edition without
// its own list has no such effect.
SoundFiles sportsSounds() {
  return {
      {Sfx::notification, {"SFX_Whistle_02"}},
      {Sfx::cheers, numbered("SFX_Crowd_Football_Win", 8)},
      {Sfx::boo, numbered("SFX_Crowd_Football_Lose", 8)},
  };
}

// The two reactions need not have equally many variants, since each is picked from its own list.
SoundFiles comedySounds() {
  return {
      {Sfx::cheers, numbered("Audience_Answer_Right", 16)},
      {Sfx::boo, numbered("Audience_Answer_Wrong", 7)},
  };
}

// This set both replaces and adds. "wrong" drops from four common variants to one, while effects
// such as "galleryFlip" and "tabPress" have no common entry at all. Two effects may name the same
// files, as the two favourite sounds do.
SoundFiles pictureSounds() {
  return {
      {Sfx::cheers, numbered("SFX_CrowdCorrect", 5)},
      {Sfx::boo, numbered("SFX_CrowdIncorrect", 7)},
      {Sfx::postQuestionOn, numbered("SFX_Menu_Disappear", 5)},
      {Sfx::hintOff, numbered("SFX_Menu_Disappear", 5)},
      {Sfx::answerTransition, numbered("SFX_QuestionMenu_In", 2)},
      {Sfx::imageScale, {"SFX_PictureDisplay"}},
      {Sfx::favouriteOn, {"SFX_Like"}},
      {Sfx::favouriteOff, {"SFX_Like"}},
      {Sfx::fiftyfifty, {"SFX_50_50"}},
      {Sfx::gameStart, {"SFX_GameStart"}},
      {Sfx::tabPress, numbered("SFX_Menu_Select", 4)},
      {Sfx::selectSeat, {"SFX_QuestionSelect"}},
      {Sfx::answerSelect, {"SFX_Question_Choose"}},
      {Sfx::buttonHover, numbered("SFX_Question_Hover", 4)},
      {Sfx::correct, {"SFX_Question_Right"}},
      {Sfx::wrong, {"SFX_Question_Wrong"}},
      {Sfx::kezFly, {"SFX_Kez"}},
      {Sfx::galleryFlip, numbered("Card_Turn", 10)},
  };
}

}  // namespace

// An effect missing here and from the edition's table reports false from Sound::has() and plays
// nothing, so callers need no check of their own.
SoundFiles baseSoundFiles() {
  return {
      {Sfx::wrong, numbered("SFX_Answer_Wrong", 4)},
      {Sfx::cheers, numbered("SFX_Cheer_Generic", 8)},
      {Sfx::correct, numbered("SFX_Answer_Correct", 6)},
      {Sfx::answerSelect, {"SFX_Click_Answer_Choose"}},
      {Sfx::gameStart, {"SFX_Game_Start"}},
      {Sfx::locked, {"SFX_Locked"}},
      {Sfx::popupSlide, numbered("SFX_Menu_Slide", 3)},
      {Sfx::unlock, {"sfx_question_unlocked"}},
      {Sfx::fizzCollect, numbered("SFX_Zorbit_Collect", 4)},
      {Sfx::fizzSpawn, numbered("SFX_Zorbit_Spawn", 5)},
      {Sfx::drain, {"Bar_Drain"}},
      {Sfx::selectSeat, numbered("SFX_Select_Seat", 3)},
      {Sfx::cancel, {"SFX_Menu_Click"}},
      {Sfx::notification, {"SFX_Notification"}},
      {Sfx::wheelBonus, {"SFX_Wheel_Bonus"}},
      {Sfx::wheelNoBonus, {"SFX_Wheel_NoBonus"}},
      {Sfx::wheelClicks, numbered("SFX_Wheel_Click", 8)},
      {Sfx::ask, {"SFX_Ask"}},
      {Sfx::buy, {"SFX_Buy"}},
      {Sfx::achievement, {"Trophy"}},
      {Sfx::tokenCreate, numbered("SFX_Token_Create", 4)},
      {Sfx::tokenShatter, {"Kez_Use"}},
      {Sfx::hint, {"Hint"}},
      {Sfx::zoom, {"Block_ZoomIn"}},
      {Sfx::kezFly, {"Kez_FlyIn"}},
      {Sfx::kezStop, {"Kez_Impact"}},
      {Sfx::UIPress, {"SFX_Menu_Select_01"}},
  };
}

SoundFiles editionSoundFiles(EditionKey edition) {
  switch (edition) {
    case EditionKey::corrandel:
    case EditionKey::tollabray:
    case EditionKey::harnvale:
    case EditionKey::talbrisk: return sportsSounds();
    case EditionKey::mirrowen: return comedySounds();
    case EditionKey::fenwarra: return pictureSounds();
    // An empty table means no changes: the edition plays the common sounds as they are.
    default: return {};
  }
}

}  // namespace vantoro
