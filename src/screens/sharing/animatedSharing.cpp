/*
 * Opening the chooser reports a sharing error, then releases the still picture it held.
 */
#include "screens/sharing/animatedSharing.hpp"

#include "screens/sharing/shareSheet.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

void SharePopupGif::open() {
  showShareError(context_);
  close();
}

void SharePopupGif::close() {
  still_.reset();
}

}  // namespace vantoro
