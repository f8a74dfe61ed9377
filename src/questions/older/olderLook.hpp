#pragma once

#include "questions/play/questionRules.hpp"
#include "questions/text/textQuestionView.hpp"

namespace vantoro {

/// The rules of the older pop-up: the current one's, but that the other answers dim to half while
/// one is held or chosen, that every hint used plays the hint sound, that the drain is silent in an
/// edition without cheers, that a friend is asked a tenth of a second after the camera's flash,
/// and that the simulator explains the fifty-fifty only with the tutorials on.
QuestionRules olderRules(const Context& context);

/// How the older pop-up draws a text question: its own layout, a plain card with the seat's number
/// on it, the question's picture where the edition has them, ask-a-friend in its place from the
/// opening, the answers left as they are when the time runs out, a finger lifted on the answer held
/// last closing it at once after an instant win, the remote's answer swelling no more than a
/// touched one, and its own bands on the still sent to a friend.
TextQuestionLook olderLook(const Context& context);

}  // namespace vantoro
