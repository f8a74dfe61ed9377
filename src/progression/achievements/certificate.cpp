/*
 * Draws a certificate as one group: a blank sheet with the logo, a plate with title and
 * description, a seal, the player's photo and name, the date and a signature. The helpers work in
 * units of a sheet 1600 wide, with the origin in its middle and y growing downwards, and
 * drawCertificate() scales the whole group to the side asked for. The blank sheet is added first,
 * so that the rest lies on top of it. Nothing is kept between calls; each one draws afresh from
 * the context.
 */
#include "progression/achievements/certificate.hpp"

#include "platform/files/fileNames.hpp"
#include "progression/popups/popupParts.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/hsl.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// Everything is measured from the middle of a sheet of this side, which is then scaled.
constexpr double sheetSide = 1600;
constexpr Vec2 logoSize{1228.8, 291.2};
constexpr double logoY = -496;
// Spans -507 to 663 across and -271.5 to 111.5 down; the title and the description are placed from
// these edges.
constexpr Bounds plate = Bounds::around({78, -80}, {1170, 383});
constexpr Vec2 titlePlace{0.11 * sheetSide, plate.center().y - 0.08 * sheetSide};
constexpr double columnX = 222;  // Of the description.
// Centred on columnX, the column runs from -188, where the wax of the seal ends, to 632, which is
// 31 short of the plate's right edge.
constexpr double columnWidth = 820;
constexpr Vec2 sealPlace{-468, -80};
constexpr double motifSide = sheetSide / 4.72;
constexpr double photoSide = 200;
constexpr double playerY = 352;
constexpr double signatureY = 580;

// The name is checked before it becomes part of a path. If it is not plain, or no such picture
// exists, the certificate goes without a logo.
void addLogo(const Context& context, Group& sheet) {
  const std::string& logo = context.catList.ownEntry().logtab.logo;
  if (!isPlainPictureName(logo) || !context.stage.pictureSize("images/" + logo)) return;
  sheet.add<Image>({.file = "images/" + logo, .size = logoSize, .position = {0, logoY}});
}

void addPlate(const Context& context, Group& sheet, const AchievementDetail& detail) {
  const Theme& theme = context.images;
  const Color foot =
      Color{theme.logoColor.r, theme.logoColor.g, theme.secondaryColor.b}.shaded(0.5);
  sheet.add<Rect>({.size = plate.size(),
                   .position = plate.center(),
                   .cornerRadius = 46,
                   .fill = Gradient{theme.secondaryColor, foot}});
  const auto title = addLabel(sheet, {.text = '"' + detail.title + '"',
                                      .font = theme.fontsRaw.OSSemiBold,
                                      .size = 76,
                                      .position = titlePlace,
                                      .face = PopupLabel::Face::gold,
                                      .lift = 5});
  // A long title shrinks in steps, until it takes no more than three quarters of the plate.
  double titleScale = 1;
  while (title->face().size().x * titleScale > 0.75 * plate.width()) titleScale *= 0.95;
  // The limit is 877.5, so a title 1000 wide takes three steps and ends at a scale of about 0.857.
  // The loop multiplies the unscaled width itself, which is why the scale is set only once,
  // afterwards.
  title->setScale(titleScale);

  // A long description gets smaller letters, so as to stay on the plate.
  const double room = 240;
  // Measured with the same font and width as the label below; if they differed, the height found
  // here would not be the height drawn.
  Text::Options description{.text = detail.description,
                            .font = theme.fontsRaw.OSReg,
                            .fontSize = sheetSide / 22,
                            .width = columnWidth};
  // Letters start at about 72.7. The limit of 20 ends the loop for a text that never fits, and as
  // it is tested before each step, the smallest size is about 19.2.
  while (context.stage.measureText(description).y > room && description.fontSize > 20) {
    description.fontSize *= 0.95;
  }
  // The description stands lower in the picture edition, and a little lower on Android.
  const double drop = VisibleArea::newTextOffset * ((context.unique.isPictureQuiz ? 5 : 0) +
                                                    (context.config.isAndroid() ? 1 : 0));
  // Without the drop the centre lies at -28.5, so a text that fills the room of 240 ends 20 above
  // the plate's lower edge.
  addLabel(sheet, {.text = description.text,
                   .font = description.font,
                   .size = description.fontSize,
                   .position = {columnX, plate.yMax - 20 - room / 2 + drop},
                   .wrapWidth = columnWidth,
                   .lift = 5});
}

void addSeal(const Context& context, Group& sheet, int achievement) {
  const Vec2 size{motifSide, motifSide};
  // The wax, about 559 wide, goes down first, and the motif of about 339 is laid on it.
  sheet.add<Image>({.file = "images/WaxSeal.png", .size = size * 1.65, .position = sealPlace});
  sheet.add<Image>({.file = context.unique.achievementPicture(achievement),
                    .size = size,
                    .position = sealPlace - Vec2{5, 0}});
}

/// In the theme's colour at its brightest.
Ref<Text> handwrite(const Context& context, Group& parent, Text::Options text, double maxWidth) {
  Hsl ink = RGBtoHSL(context.images.logoColor);
  ink.s = 1;
  text.font = context.images.fontsRaw.GochiHand;
  text.color = HSLtoRGB(ink);
  auto written = parent.add<Text>(text);
  // Only ever shrinks: a text 1200 wide with 900 allowed gets 0.75, a shorter one stays at 1. The
  // inner maximum prevents a division by zero for an empty text.
  written->setScale(std::min(1.0, maxWidth / std::max(written->size().x, 1.0)));
  return written;
}

void addPlayer(const Context& context, Group& sheet) {
  const LoginState& login = context.login;
  const auto player = sheet.add<Group>({.position = {0, playerY}});
  const auto photo = login.social.userHasPhoto && !login.account.userID.empty()
                         ? findPhoto(context, login.social.facebookID)
                         : std::nullopt;
  Image::Options portrait{.size = Vec2{photoSide, photoSide}};
  if (photo) {
    portrait.file = *photo;
    portrait.directory = Directory::documents;
  } else {
    portrait.frame = context.mainSheet.frame("noPic");
  }
  // The scale is 200 / 256, about 0.78, which fits a mask picture 256 across to the photo.
  player->add<Image>(portrait)->setMask(
      Mask{.file = "images/friendMask.png", .scale = Vec2{photoSide, photoSide} / 256});

  const bool isNamed = !login.social.facebookName.empty();
  const auto addName = [&](const std::string& name, double y) {
    handwrite(
        context, *player,
        {.text = name, .fontSize = 106, .position = {photoSide / 2 + 40, y}, .anchor = {0, 0.5}},
        900);
  };
  addName(isNamed ? login.social.firstName : "Quiz", -50);
  addName(isNamed ? login.social.lastName : "Genius", 50);
  // The photo sits on the group's origin and the names run to its right. Bounds from -100 to 700
  // have their centre at 300, so the group moves left by 300. This must follow the last name, or
  // the bounds would be too narrow.
  player->x = -player->localBounds().center().x;
}

}  // namespace

// The achievement must have details in the edition. The returned group can be captured, faded or
// hidden as a whole.
Ref<Group> drawCertificate(const Context& context, Group& parent, int achievement, Vec2 centre,
                           double side) {
  auto sheet = parent.add<Group>({.position = centre, .name = "capture"});
  sheet->setScale(side / sheetSide);
  sheet->add<Image>({.file = "images/BlankCert_new_512.png", .size = Vec2{sheetSide, sheetSide}});
  addLogo(context, *sheet);
  addPlate(context, *sheet, context.unique.achievementDetails[achievement]);
  addSeal(context, *sheet, achievement);
  addPlayer(context, *sheet);

  const std::string date = context.clock.calendar().localDate().format("%b %d %Y");
  // The widths allowed keep the date within -531 to -41 and the signature within 220 to 570, so
  // the two cannot meet.
  handwrite(context, *sheet, {.text = date, .fontSize = 93, .position = {-286, signatureY}}, 490);
  handwrite(context, *sheet, {.text = "Pemble", .fontSize = 93, .position = {395, signatureY}},
            350);
  return sheet;
}

}  // namespace vantoro
