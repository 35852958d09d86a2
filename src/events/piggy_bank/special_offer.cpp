/*
 * Marks the panel as having no active offer and stops its countdown, then runs `Check`, which only
 * asks whether the clock is ready.
 */
#include "events/piggy_bank/special_offer.h"

#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {

void SpecialOffer::Init() {
    m_active = false;
    m_countdown.Stop();
    Check();
}

} // namespace Quorvel::Casino
