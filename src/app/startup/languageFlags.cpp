/*
 * Lays the flags out in a grid inside the given room and reports the language of the one pressed.
 * Each flag runs its own chain of shakes: a timer starts three transitions and then sets the next
 * timer. Timers and transitions go through `scope_`, while the pictures hang in `group_`.
 */
#include "app/startup/languageFlags.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "shared/widgets/flagPicture.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr auto languages = allOf<Language>();

constexpr double flagShareOfCell = 0.8;
constexpr double shakeAngle = 5;
constexpr int swings = 3;
constexpr Milliseconds leanTime = 100ms;
constexpr Milliseconds swingTime = 300ms;

}  // namespace

LanguageFlags::LanguageFlags(Context& context, const Bounds& room,
                             const std::function<void(Language)>& onChosen)
    : context_(context),
      group_(context.stage.root().add<Group>({.name = "languageFlags"})),
      scope_(context.scheduler) {
  const int columns = context.stage.metrics().isLandscape() ? 2 : 3;
  // Six flags fill either grid exactly, 2 by 3 or 3 by 2. A count that `columns` does not divide
  // would lose its last row here and could overrun the room.
  const int rows = static_cast<int>(languages.size()) / columns;
  const double cell = std::min(room.width() / columns, room.height() / rows);
  // The centre of the first cell: with 3 columns, 2 rows and a cell of 100, it lies 100 across and
  // 50 up or down from the room's centre.
  const Vec2 first = room.center() - Vec2(columns - 1, rows - 1) * cell / 2;

  for (int place = 0; const Language language : languages) {
    const auto image =
        group_->add<Image>({.file = flagPicture(language),
                            .size = Vec2(cell, cell) * flagShareOfCell,
                            .position = first + Vec2(place % columns, place / columns) * cell});
    image->name = toText(language);
    onButtonPress(context, *image, [onChosen, language] { onChosen(language); });
    shakeLater(image);
    ++place;
  }
}

void LanguageFlags::shakeLater(const Ref<Image>& flag) {
  scope_.after(Milliseconds(context_.random.between(2000, 8000)), [this, flag] {
    scope_.transition(flag, {.rotation = -shakeAngle, .time = leanTime});
    scope_.transition(flag, {.rotation = shakeAngle,
                             .time = swingTime,
                             .delay = leanTime,
                             .easing = easing::continuousLoop,
                             .iterations = swings});
    // Starts at 100 + 3 * 300 = 1000 ms and ends at 1100 ms. The next shake begins at least 2000
    // ms after this one did, so the shakes of one flag do not overlap.
    scope_.transition(flag,
                      {.rotation = 0, .time = leanTime, .delay = leanTime + swings * swingTime});
    shakeLater(flag);
  });
}

}  // namespace vantoro
