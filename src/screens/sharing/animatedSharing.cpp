#include "screens/sharing/animatedSharing.hpp"

#include "screens/sharing/shareSheet.hpp"
#include "shared/context.hpp"
#include "shared/globals.hpp"

namespace vantoro {

void SharePopupGif::open() {
  showShareError(context_);
  close();
}

void SharePopupGif::close() {
  still_.reset();
  context_.globals.isLookingAtShare = false;
}

}  // namespace vantoro
