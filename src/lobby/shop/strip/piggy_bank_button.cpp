/*
 * Mirrors the piggy bank's record on its shop button. Each frame compares the record with the
 * snapshot last shown, and a difference redraws picture, balance, badge, effects and text from a
 * new snapshot. A drain takes over the balance text while it runs and hands it back with a last
 * redraw.
 */
#include "lobby/shop/strip/piggy_bank_button.h"

#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/animation/particles.h"
#include "engine/tween/tween.h"
#include "kit/count_badge.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

PiggyBankButton::State PiggyBankButton::Recorded() {
    const PlayerData& data = The::Data();
    return {data.piggyBankBalance, data.piggyBankCount, data.piggyBankFull, data.piggyBankTutorial};
}

void PiggyBankButton::Update() {
    if (m_shown != Recorded()) SetPiggyBank(false);
}

void PiggyBankButton::SetPiggyBank(bool instant) {
    // The old snapshot is kept so that the broken picture appears only when a positive balance has
    // just gone. A bank that is empty from the start keeps the picture it has.
    const State before = std::exchange(m_shown, Recorded());
    m_shown.balance > 0 ? ShowPiggyBankBtnActive(instant) : HidePiggyBankBtnActive(instant);
    if (m_shown.balance > 0)
        picture->SetSprite(wholeSprite);
    else if (before.balance > 0)
        picture->SetSprite(brokenSprite);
    // A change of the record during a drain would otherwise write over the number being counted
    // down.
    if (!m_draining) balanceValue->SetText(Format::GetMoney(m_shown.balance));
    // Puts the light out at once, so that the next call can fade it in from dark if the bank is
    // full.
    if (instant) SetShopPiggyBankEffects(false, true);
    UpdatePiggyBankIconNotification();
}

void PiggyBankButton::SetShopPiggyBankTexts() {
    int chosen = m_shown.freeBreaks > 0 ? ID_PB_BTN_TEXT_BREAK_NOW : ID_PB_BTN_TEXT_BUY;
    if (m_shown.tutorial && m_shown.full) chosen = ID_PB_BTN_TEXT_BREAK_NOW_FOR_FREE;
    for (int i = 0; i < std::ssize(shopPiggyBankBtnTexts); ++i) shopPiggyBankBtnTexts[i]->SetActive(i == chosen);
}

void PiggyBankButton::UpdatePiggyBankIconNotification() {
    m_shown.freeBreaks > 0 ? ShowPiggyBankIconNotification() : HidePiggyBankIconNotification();
    SetShopPiggyBankEffects(m_shown.full, false);
    SetShopPiggyBankTexts();
}

void PiggyBankButton::ShowPiggyBankIconNotification() {
    CountBadge& badge = *shopPiggyBankIconNotification;
    // The badge's old count is compared before SetCount replaces it. A badge at another scale,
    // such as one still growing, takes the new number without a punch.
    if (m_shown.freeBreaks != badge.Count() && badge.Owner().Scale().x == 1)
        TweenPunchScale(badge.Owner(), Vec2(LobbyController::PUNCH_SCALE_ICON_NOTIFICATION[0]),
                        LobbyController::DURATION_ICON_NOTIFICATION_SHOW);
    badge.SetCount(m_shown.freeBreaks);
}

void PiggyBankButton::HidePiggyBankIconNotification() {
    shopPiggyBankIconNotification->SetCount(0);
}

void PiggyBankButton::SetShopPiggyBankEffects(bool enable, bool instant) {
    const bool lit = enable && !instant;
    ShopUi::Fade(*shopPiggyBankEffectsLight, lit, instant ? 0 : ShopUi::FADE_SECONDS);
    lit ? shopPiggyBankEffectsParticles->Play() : shopPiggyBankEffectsParticles->Stop();
}

Routine PiggyBankButton::DrainCoroutine(std::int64_t balance) {
    constexpr int STEPS = 10;
    m_draining = true;
    TweenPunchScale(picture->Owner(), Vec2(0.25f), 0.4f);
    shopPiggyBankEffectsParticles->Emit(30);
    co_await Seconds(1.15f);
    // A balance of 7 gives a step of 1 instead of 0, reaches zero on the seventh pass and is held
    // there by the clamp for the last three.
    const std::int64_t step = std::max<std::int64_t>(1, balance / STEPS);
    for (int i = 0; i < STEPS; ++i) {
        balance = std::max<std::int64_t>(0, balance - step);
        balanceValue->SetText(Format::GetMoney(balance));
        co_await Seconds(0.05f);
    }
    m_draining = false;
    SetPiggyBank(false);
}

} // namespace Quorvel::Casino
