#pragma once

#include <optional>
#include <string>

#include "shared/effects/pointer.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

/// What a question asks of the venue that it opens over.
class QuestionHost {
public:
  virtual ~QuestionHost() = default;

  /// Has the host say something now, or as soon as he can, and leave a pointing hand.
  virtual void callInfoPopUp(InfoPopupKind kind, std::optional<Pointer::Options> pointer) = 0;
  virtual void removeTutorialPointer() = 0;
  /// The seat's entry in `askedSeats` has gone.
  virtual void removeSeatBadge(const std::string& seatName) = 0;
};

}  // namespace vantoro
