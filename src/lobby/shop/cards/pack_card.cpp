/*
 * Carries a pack through its purchase: a press asks the derived class to Buy, AfterBuyComplete
 * pays, and AfterBuy reopens the card after `GRANT_SECONDS`. `m_active` stays false from an
 * accepted press until then.
 */
#include "lobby/shop/cards/pack_card.h"

#include "core/audio/sound.h"
#include "core/widgets/decimal_mark.h"
#include "engine/ui/label.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/shop.h"

namespace Quorvel::Casino {

void PackCard::InitPack(float price) {
    m_btnBuyValue->SetText(ShopRules::PriceText(price));
    DecimalMark::Follow(*m_btnBuyValue);
    m_btnBuy->onClick.Connect(*this, &PackCard::OnClickBuy);
}

void PackCard::OnClickBuy() {
    // A refused purchase leaves the card active for another try; an accepted one locks it until
    // AfterBuy.
    if (m_id != 0 && m_active) m_active = !Buy();
}

void PackCard::AfterBuyComplete() {
    ShopUi::FadeTo(m_btnBuy->Owner(), ShopUi::WAITING_ALPHA);
    Sound::Play(*this, "ui/purchase");
    Pay();
    Invoke(Shop::GRANT_SECONDS, &PackCard::AfterBuy);
}

void PackCard::AfterBuy() {
    m_active = true;
    ShopUi::FadeTo(m_btnBuy->Owner(), 1);
    EndGrant();
}

void PackCard::EndGrant() {
    m_shop->EnableScrollAndPress();
    m_shop->EnableBtns();
}

} // namespace Quorvel::Casino
