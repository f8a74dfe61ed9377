/*
 * Shows the shared widgets and the particle emitters by themselves, with no game running. Each
 * case starts an empty screen, lays a Showcase over it and adds its objects to the showcase's root
 * group, with places given as offsets from the middle. The screen must then be stepped or run
 * before a picture is taken. Widgets held in local variables live until their case ends, so they
 * outlast every picture in it.
 */
#include <deque>

#include "screenshots/tour.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/sharedServices.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "shared/widgets/scrollBar.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/switch.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The shared services over a pop-up's panel, with places measured from the middle of the screen.
struct Showcase {
  // The visible area is applied and the panel built here, before a case adds its own widgets to
  // the same root.
  explicit Showcase(ScreenDriver& screen) : services(*screen) {
    services.visibleArea().apply();
    const PopupBGClass background(context, root);
  }

  // With the middle at (540, 960), at(-250, -560) gives (290, 400).
  Vec2 at(double x, double y) const { return context.screen.center() + Vec2{x, y}; }

  // Must stay the first member: context and root are references reached through it, and members
  // are initialised in the order of their declaration.
  SharedServices services;
  Context& context = services.context();
  Group& root = context.stage.root();
};

TEST_P(Tour, Widgets) {
  ScreenDriver& screen = startEmpty();
  Showcase show(screen);
  Context& context = show.context;
  Group& root = show.root;

  const Button answer(context, root,
                      {.name = ButtonKind::answer,
                       .string = "An answer",
                       .position = show.at(-250, -560),
                       .imageSize = {900, 260},
                       .shadowFile = "images/shape_tell.png",
                       .generateMask = true});
  const Button ask(context, root, {.position = show.at(480, -560), .scale = 0.9});
  const Button tell(context, root,
                    {.name = ButtonKind::tell,
                     .position = show.at(-420, -130),
                     .imageSize = {560, 292},
                     .shadowFile = "images/shape_tell.png",
                     .maskFile = "masks/mask_tell.png",
                     .counter = 3});
  // One switch is given a value and the other left at its default, to show the two side by side.
  const Switch on(context, root, {.value = true, .position = show.at(120, -130)});
  const Switch off(context, root, {.position = show.at(440, -130)});
  newPopupButton(context, root,
                 {.position = show.at(-430, 300), .size = {500, 200}, .icon = "tick"});
  newPopupButton(context, root,
                 {.position = show.at(-430, 560), .size = {500, 200}, .label = "No thanks"});
  ReloadTabButton reload;
  reload.create(root, show.at(270, 430));
  const Vec2 corner = show.at(720, -250);
  // The bar's box is given by its edges, with corner as its right end and 950 as its height. With
  // the middle at (540, 960), corner is (1260, 710) and the box ends at 1660.
  ScrollBar(root, {0, corner.y, corner.x, corner.y + 950}, 3000).update(-500);
  screen.step();
  ASSERT_TRUE(screen.shows("An answer"));
  shoot("widgets");

  context.spinner.show();
  screen.step(10);
  shoot("spinner");
}

TEST_P(Tour, Particles) {
  ScreenDriver& screen = startEmpty();
  Showcase show(screen);
  const auto can = show.root.add<Rect>({.size = {100, 200}, .position = show.at(-350, 500)});
  const std::pair<ParticleMode, Vec2> places[] = {{ParticleMode::spray, can->position()},
                                                  {ParticleMode::trail, can->position()},
                                                  {ParticleMode::rain, show.at(450, -600)},
                                                  {ParticleMode::firework, show.at(450, 400)}};
  // A deque leaves its elements where they are when another is added at the end, so the emitters
  // are never moved while they are being set up.
  std::deque<FizzParticles> emitters;
  for (const auto& [mode, position] : places) {
    emitters
        .emplace_back(show.context, FizzParticles::Options{mode, nullptr, can, nullptr, position})
        .autoEmit();
  }
  screen.run(500ms);
  // Each emitter must have a live particle after the half second, so one mode that stays idle
  // fails the case even if the others emit.
  for (const FizzParticles& emitter : emitters) EXPECT_GT(emitter.liveCount(), 0);
  shoot("particles");
}

}  // namespace
}  // namespace vantoro
