/*
 * Keeps the recorded special offer up to date and writes its rewards. A routine waits for the
 * network, lets the rules catch up on missed days and fills the labels; while it runs, the
 * throttled update leaves the midnight turn alone. Either path saves the data only when the rules
 * return true.
 */
#include "lobby/shop/strip/special_offer_item.h"

#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "lobby/shop/rules/shop_defs.h"
#include "lobby/shop/rules/special_offer.h"

#include <fmt/core.h>

namespace Quorvel::Casino {

void SpecialOfferItem::SetSpecialOffer() {
    if (!The::Data().piggyBankTutorial) RestartRoutine(&SpecialOfferItem::WaitingForSpecialOffer);
}

Routine SpecialOfferItem::WaitingForSpecialOffer() {
    while (!NetworkTools::IsReady()) co_await Seconds(0.5f);
    GetSpecialOfferId();
    SetSpecialOfferRewards();
}

int SpecialOfferItem::GetSpecialOfferId() {
    // Without a valid network clock, the days are counted by the device's time.
    const std::int64_t now = NetworkTools::IsClockValid() ? NetworkTools::nowTicks : Ticks::DeviceNow();
    if (ShopRules::CatchUpSpecialOffer(The::Data(), now)) The::SaveData();
    return The::Data().specialOfferId;
}

void SpecialOfferItem::Update() {
    // The first pass sets the flag and the invoke clears it 0.1 seconds later, so the frames
    // between return here.
    if (std::exchange(updateFlag, true)) return;
    Invoke(0.1f, &SpecialOfferItem::SetUpdateFlag);
    UpdateSpecialOffer();
}

void SpecialOfferItem::UpdateSpecialOffer() {
    // The days that were missed are counted first: a turn at midnight would write over their date.
    if (!NetworkTools::IsReady() || IsRunning(&SpecialOfferItem::WaitingForSpecialOffer)) return;
    if (ShopRules::TurnSpecialOfferAtMidnight(The::Data(), NetworkTools::nowTicks)) The::SaveData();
}

void SpecialOfferItem::SetSpecialOfferRewards() {
    for (const auto& line : shopSpecialOfferRewardInfo) line->Owner().SetActive(false);
    const int id = The::Data().specialOfferId % ShopDefs::TOTAL_SPECIAL_OFFERS;
    // A negative id can leave a negative remainder, so this return must come before the tables are
    // read. The lines are all hidden by then.
    if (The::Data().specialOfferId < 0) return;
    const auto write = [this](int line, int count, const char* key) {
        shopSpecialOfferRewardInfo[line]->Owner().SetActive(true);
        shopSpecialOfferRewardInfo[line]->SetText(fmt::format("<b>+{}x</b>  {}", count, Localize(key)));
    };
    write(0, ShopDefs::SPECIAL_OFFER_ROYAL_WHEELS[id], "royal_wheel_first_upper");
    write(2, ShopDefs::SPECIAL_OFFER_PIGGY_BANKS[id], "piggy_bank_first_upper");
}

} // namespace Quorvel::Casino
