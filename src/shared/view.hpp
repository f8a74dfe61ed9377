#pragma once

// What nearly every screen needs to lay itself out, speak and answer a press.

#include "platform/display/display.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/context.hpp"
#include "shared/device/sound.hpp"
#include "shared/device/vibrate.hpp"
#include "shared/device/visibleArea.hpp"
#include "shared/edition/edition.hpp"
#include "shared/edition/theme.hpp"
#include "shared/globals.hpp"
#include "shared/widgets/press.hpp"
#include "shared/widgets/shadowText.hpp"
