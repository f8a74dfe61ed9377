/*
 * Dresses the screen for a shared picture: a plain background goes behind the question inside the
 * question's own group, while the header and footer bands go into a new group on the stage's root.
 * The constructor does all the work in one pass, from the places that the layout gives. The two
 * owning members then keep the pieces, and nothing is refitted later.
 */
#include "questions/view/shareFrame.hpp"

#include "questions/view/screenShape.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

double footerFontSize(const VisibleArea& screen) {
  if (!screen.isLandscape()) return 80;
  switch (deviceTypeOf(screen.size())) {
    case DeviceType::phoneTall: return 70;
    case DeviceType::phoneShort: return 60;
    case DeviceType::tablet: break;
  }
  return 55;
}

Ref<Rect> addBand(Group& parent, const Bounds& bounds, Color color) {
  return parent.add<Rect>({.size = bounds.size(), .position = bounds.center(), .color = color});
}

}  // namespace

ShareFrame::ShareFrame(const Context& context, Group& question, const ShareFrameLayout& layout)
    : background_(addBand(question, context.screen.bounds(), context.images.secondaryColor)),
      bands_(context.stage.root().add<Group>({.name = "shareFrame"})) {
  // It was added after the question's own parts, so without this it would cover them.
  background_->toBack();

  addBand(*bands_, layout.header, context.images.logoColor);
  const auto picture =
      bands_->add<Image>({.file = layout.headerPicture, .position = layout.header.center()});
  // The scale divides by the picture's own size, so it is worked out only once the file has
  // loaded. The smaller ratio keeps the whole picture inside the header: 500 by 400 in a header of
  // 1000 by 200 gives min(0.5, 2) = 0.5, and a share of 0.8 makes that 0.4.
  if (picture->isLoaded()) {
    picture->setScale(layout.headerPictureShare * std::min(layout.header.height() / picture->height,
                                                           layout.header.width() / picture->width));
  }

  addBand(*bands_, layout.footer, context.images.secondaryColor);
  // The footer's band is already drawn here, so a layout without words still gets its colour.
  if (!layout.hasFooterWords) return;
  newShadowText(*bands_, {.text = context.phrases("freeInAppStores") + ".",
                          .font = context.images.fontsRaw.OSReg,
                          .fontSize = layout.footerFontSize > 0 ? layout.footerFontSize
                                                                : footerFontSize(context.screen),
                          .position = layout.footer.center(),
                          .width = layout.footer.width(),
                          .align = TextAlign::center,
                          .textColor = layout.footerWordsColor,
                          .shadowColor = layout.footerShadowColor,
                          .yOffset = -5});
}

}  // namespace vantoro
