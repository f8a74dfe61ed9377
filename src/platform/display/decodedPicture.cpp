#include "platform/display/decodedPicture.hpp"

#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {

Task showDecoded(Scope& scope, const Ref<Image>& image, std::string file, Directory directory) {
  if (directory == Directory::resources) {
    image->setFile(file, directory);
    return {};
  }
  // The task holds the decoding, so that setFile() takes the decoded picture.
  auto ahead = image->stage().decodeAhead(file, directory);
  return scope.after(pictureDecodeTime,
                     [image, file = std::move(file), directory, ahead = std::move(ahead)] {
                       image->setFile(file, directory);
                     });
}

}  // namespace vantoro
