#pragma once

namespace vantoro {

/// The sound effects.
enum class Sfx {
  wrong,
  cheers,
  correct,
  answerSelect,
  gameStart,
  locked,
  popupSlide,
  unlock,
  fizzCollect,
  fizzSpawn,
  drain,
  selectSeat,
  cancel,
  notification,
  wheelBonus,
  wheelNoBonus,
  wheelClicks,
  ask,
  buy,
  achievement,
  tokenCreate,
  tokenShatter,
  hint,
  zoom,
  kezFly,
  kezStop,
  UIPress,  // NOLINT(readability-identifier-naming): the name that the sound tables use

  // Only some editions have these; elsewhere they are silent.
  boo,
  postQuestionOn,
  hintOff,
  answerTransition,
  imageScale,
  favouriteOn,
  favouriteOff,
  fiftyfifty,
  tabPress,
  buttonHover,
  galleryFlip,
};

}  // namespace vantoro
