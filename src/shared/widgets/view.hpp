#pragma once

// What nearly every screen needs to lay itself out, speak and answer a press.

#include "platform/display/display.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/catalogue/theme.hpp"
#include "shared/device/sound.hpp"
#include "shared/device/vibrate.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/press.hpp"
#include "shared/widgets/shadowText.hpp"
