/*
 * Shows one level of a jackpot raise as old value, new value and price, and buys it on a press.
 * Show stores the id and level, fills the panel through Set and pops it in. Each purchase changes
 * the shared player data, saves it, then runs Set again for the next level. The screen behind
 * learns the level reached when Hide runs.
 */
#include "prizes/shared/dialog_jackpot_raise.h"

#include "core/audio/sound.h"
#include "core/effects/effect_manager.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/tween/tween.h"
#include "kit/faced_button.h"
#include "prizes/rules/jackpot_raise.h"
#include "prizes/shared/prize_screen.h"

namespace Quorvel::Casino::Prizes {

void DialogJackpotRaise::Start() {
    m_btnUpgrade->onClick.Connect(*this, &DialogJackpotRaise::BtnUpgradeClick);
    m_btnClose->onClick.Connect(*this, &DialogJackpotRaise::Hide);
    m_overlay->onClick.Connect(*this, &DialogJackpotRaise::Hide);
}

// The panel is filled before it is activated and scaled up from zero, so no figures from the
// previous opening appear.
void DialogJackpotRaise::Show(int id, int jackpotUpgrade) {
    m_id = id;
    m_jackpotUpgrade = jackpotUpgrade;
    m_open = true;
    Set(false);
    m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
    Owner().SetActive(true);
    m_content->SetScale(0);
    m_shadow->SetAlpha(0);
    TweenAlpha(*m_shadow, 1, 0.25f);
    TweenScale(*m_content, 1, 0.25f).SetEase(Ease::OutBack);
    Sound::Play(*this, "prizes/dialog_open");
}

// Redraws everything from the current level and diamond balance, so it must run after either
// changes. With animate false the final layout is placed at once, as on opening; with true it
// slides there after a purchase.
void DialogJackpotRaise::Set(bool animate) {
    const JackpotRaise::Layout layout =
        JackpotRaise::Lay(m_controller->GetFeature(), m_id, m_jackpotUpgrade, The::Data().diamonds);
    m_oldValue->SetText(Format::GetMoney(layout.oldValue));
    m_newValue->SetText(Format::GetMoney(layout.newValue));
    m_availableUpgradesValue->SetText(layout.availableUpgrades);
    for (const Ref<Label>& price : m_priceValue) price->SetText(std::to_string(layout.price));
    m_btnUpgrade->SetInteractable(layout.canRaise);
    m_btnUpgrade->Owner().SetAlpha(layout.canRaise ? 1 : 0.5f);
    // Before the final state the left part and arrows are restored explicitly, because an earlier
    // opening may have left them faded out and the right part moved to FINAL_RIGHT_X.
    if (!layout.final) {
        m_leftDialog->SetAlpha(1);
        m_arrows->SetAlpha(1);
        m_rightDialog->SetAnchoredX(rightDialogX);
    } else if (!animate) {
        m_leftDialog->SetAlpha(0);
        m_arrows->SetAlpha(0);
        m_rightDialog->SetAnchoredX(FINAL_RIGHT_X);
    } else {
        TweenAlpha(*m_leftDialog, 0, 0.25f);
        TweenAlpha(*m_arrows, 0, 0.25f);
        TweenAnchoredMoveX(*m_rightDialog, FINAL_RIGHT_X, 0.25f);
    }
}

void DialogJackpotRaise::BtnUpgradeClick() {
    PlayerData& data = The::Data();
    const FreeTurns::Feature feature = m_controller->GetFeature();
    // The level is stored together with the diamonds that paid for it.
    JackpotRaise::StoredLevel(data, feature, m_id) = m_jackpotUpgrade;
    // Read before Raise changes the balance, so the counter can run from the old amount: with 500
    // diamonds and a price of 120 it goes from 500 to 380.
    const std::int64_t previous = data.diamonds;
    const int price = JackpotRaise::Raise(data, feature, m_id);
    // A price of zero means nothing was bought, so the save, the challenge hooks, the redraw and
    // the sound are all skipped.
    if (price == 0) return;
    m_jackpotUpgrade = JackpotRaise::StoredLevel(data, feature, m_id);
    The::SaveData();
    ChallengeHooks::SpendDiamonds(price);
    The::EffectManager().AnimatedValueUpdate(m_diamonds, previous, data.diamonds, 0.3f);
    m_controller->m_diamonds->SetText(Utilities::FormatMoney(data.diamonds));
    Set(true);
    feature == FreeTurns::Feature::Wheels ? ChallengeHooks::UpgradeWheel(m_id) : ChallengeHooks::UpgradeTicket(m_id);
    Sound::Play(*this, "prizes/raise");
}

// The flag makes a second press harmless while the 0.1 second closing tween still runs, since the
// object stays active until that tween completes. The level goes to the screen even if nothing was
// bought.
void DialogJackpotRaise::Hide() {
    if (!m_open) return;
    m_open = false;
    m_controller->SetJackpot(m_id, m_jackpotUpgrade);
    TweenScale(*m_content, 0, 0.1f).OnComplete(*this, [this] { Owner().SetActive(false); });
    TweenAlpha(*m_shadow, 0, 0.1f);
    Sound::Play(*this, "prizes/dialog_close");
}

} // namespace Quorvel::Casino::Prizes
