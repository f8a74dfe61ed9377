#pragma once

#include <string>

#include "platform/core/task.hpp"
#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

class Image;
class Scope;

/// How long a picture from outside the resources is given to be decoded on the picture thread
/// before it is shown. A picture that takes longer is waited for then.
constexpr Milliseconds pictureDecodeTime = 100ms;

/// Shows a picture on `image`, which keeps the size that it has meanwhile. A resource shows at
/// once; a picture from another directory is decoded on the picture thread and shows
/// `pictureDecodeTime` later, so that the frame which asks decodes nothing, and always the same
/// number of frames later. Ending the task leaves the image as it is.
Task showDecoded(Scope& scope, const Ref<Image>& image, std::string file, Directory directory);

}  // namespace vantoro
