#pragma once

#include <memory>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/services/animatedPictures.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class MegacoolManager;
class Shell;
struct ChooserMeasures;
struct Context;
struct Edition;

/// What goes with a still shared from the chooser: the invitation and the shops' links.
std::string stillShareText(const Edition& edition);

/// The share chooser of the picture edition, after a question: the still of the question with an
/// invitation, or the animated picture that the recorder made of it. Android and the simulator
/// show the two side by side (stacked in landscape); other systems only the animated picture,
/// with a button for each service. It shows at once and slides out; one shows at a time, and it
/// closes once, whatever asks it to.
///
/// The recorder is reached through its owner at each call, as a test may replace it.
class SharePopupGif {
public:
  SharePopupGif(const Context& context, Shell& shell,
                const std::unique_ptr<MegacoolManager>& recorder);
  ~SharePopupGif();

  /// Takes over the still, which goes when the chooser closes.
  void setStaticImage(const Ref<Image>& picture);
  /// The chooser's group; empty, and nothing changes, while one is showing.
  Ref<Group> open();
  /// Slides out. Closed already, it only dismisses the recorder's preview.
  void close();
  /// Goes at once, for a venue that is built again.
  void dismiss();
  /// From open() until the slide-out has ended.
  bool isShowing() const { return popup_.isShowing(); }

private:
  void build(Group& content);
  void buildPanels(Group& content, const ChooserMeasures& measures);
  void buildServices(Group& content, const ChooserMeasures& measures);
  void turn();
  void shareStill(const Bounds& button);
  void shareAnimated(const Ref<Image>& button, Vec2 anchorSize, AnimatedPictures::ShareMode mode);
  void cancel();
  bool canShareAnimated() const;
  MegacoolManager& recorder() const { return *recorder_; }

  const Context& context_;
  Shell& shell_;
  const std::unique_ptr<MegacoolManager>& recorder_;
  Owned<Image> still_;
  bool openedInLandscape_ = false;
  bool isLandscape_ = false;
  Popup popup_;
};

}  // namespace vantoro
