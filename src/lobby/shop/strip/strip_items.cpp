/*
 * Runs three items of the shop's strip from their Start methods. The special offer has two
 * routines: one catches up on missed days and writes the rewards, the other polls for midnight
 * once the first has ended. The video button and the daily reward take their first look from the
 * record and the network clock.
 */
#include "lobby/shop/strip/strip_items.h"

#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "lobby/shop/rules/shop_defs.h"
#include "lobby/shop/rules/special_offer.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

void SpecialOfferItem::Start() {
    // Started before UpdateSpecialOffer, whose first step asks whether this routine is running. In
    // the tutorial it is not started, and the polling begins without it.
    if (!The::Data().piggyBankTutorial) StartRoutine(&SpecialOfferItem::WaitingForSpecialOffer);
    StartRoutine(&SpecialOfferItem::UpdateSpecialOffer);
}

Routine SpecialOfferItem::WaitingForSpecialOffer() {
    while (!NetworkTools::IsReady()) co_await Seconds(0.5f);
    if (ShopRules::CatchUpSpecialOffer(The::Data(), NetworkTools::nowTicks)) The::SaveData();
    SetSpecialOfferRewards();
}

Routine SpecialOfferItem::UpdateSpecialOffer() {
    // The days that were missed are counted first: a turn at midnight would write over their date.
    while (IsRunning(&SpecialOfferItem::WaitingForSpecialOffer)) co_await Seconds(0.1f);
    for (;;) {
        if (NetworkTools::IsReady() && ShopRules::TurnSpecialOfferAtMidnight(The::Data(), NetworkTools::nowTicks))
            The::SaveData();
        // This wait gives control back in each round; without it the endless loop would hold up
        // the game.
        co_await Seconds(0.1f);
    }
}

void SpecialOfferItem::SetSpecialOfferRewards() {
    // The remainder wraps the id round the tables: an id equal to TOTAL_SPECIAL_OFFERS reads entry
    // 0 again.
    const int id = The::Data().specialOfferId % ShopDefs::TOTAL_SPECIAL_OFFERS;
    const auto write = [this](int line, int count, const char* key) {
        shopSpecialOfferRewardInfo[line]->Owner().SetActive(true);
        shopSpecialOfferRewardInfo[line]->SetText(fmt::format("<b>+{}x</b>  {}", count, Localize(key)));
    };
    write(0, ShopDefs::SPECIAL_OFFER_ROYAL_WHEELS[id], "royal_wheel_first_upper");
    shopSpecialOfferRewardInfo[1]->Owner().SetActive(false);
    write(2, ShopDefs::SPECIAL_OFFER_PIGGY_BANKS[id], "piggy_bank_first_upper");
}

void RewardedVideoButton::Start() {
    SetRewardedVideo(The::Data().rewardedVideoReady, true);
}

void RewardedVideoButton::SetRewardedVideo(bool ready, bool instant) {
    const float seconds = instant ? 0 : ShopUi::FADE_SECONDS;
    look.Show(ready, instant);
    ShopUi::Fade(*shopRewardedVideoBtnWatchVideo, ready, seconds);
    ShopUi::Fade(*shopRewardedVideoTime, !ready, seconds);
}

void DailyRewardController::Start() {
    if (!NetworkTools::IsReady()) shopDailyRewardBtnContent->SetAlpha(ShopButtonLook::CONTENT_ALPHA_MIN);
}

} // namespace Quorvel::Casino
