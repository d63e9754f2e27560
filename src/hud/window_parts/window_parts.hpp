#pragma once
// The shared parts of the offer and shop windows, for the boot's type registration and for the windows that use them.
#include "hud/window_parts/advert_choice.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "hud/window_parts/price_difference.hpp"
#include "hud/window_parts/purchase_listener.hpp"
#include "hud/window_parts/shop_section.hpp"
