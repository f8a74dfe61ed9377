#pragma once

namespace vantoro {

struct Ads;
struct Context;
class Player;

/// Puts the big screens' native adverts and their pop-up in their places in `ads`.
void installNativeAdverts(Ads& ads, Context& context, const Player& player);

}  // namespace vantoro
