#pragma once

#include <memory>

namespace vantoro {

class AnimatedPictures;
class Platform;

/// The animated pictures of a desktop, a small recorder of our own: each captured frame is a small
/// copy of the frame that the renderer draws anyway, made on the graphics device and read back a
/// frame later, so that recording costs the game's frames next to nothing. The preview plays the
/// frames over the game, above the display list and below the alerts, and a share encodes them as
/// a GIF on a thread of its own and hands that to the share sheet, which puts it in the Pictures
/// folder and the text on the clipboard. Needs the platform's share sheet, which it finds there at
/// each share.
std::shared_ptr<AnimatedPictures> makeDesktopAnimatedPictures(Platform& platform);

}  // namespace vantoro
