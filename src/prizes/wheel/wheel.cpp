/*
 * Keeps one wheel's jackpot level and shows what follows from it. InitJackpot loads the level and
 * SetJackpot changes and saves it; both then call Display, which works out the jackpot, the prize
 * range and the segment prices anew. The raise button only opens the dialog, with the wheel's id
 * and current level.
 */
#include "prizes/wheel/wheel.h"

#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/text/texts.h"
#include "kit/faced_button.h"
#include "prizes/rules/jackpot_raise.h"
#include "prizes/rules/wheel_defs.h"
#include "prizes/shared/dialog_jackpot_raise.h"
#include "prizes/wheel/wheel_controller.h"

namespace Quorvel::Casino::Prizes {

void Wheel::Start() {
    m_btnRaise->onClick.Connect(*this, &Wheel::BtnRaiseClick);
}

void Wheel::BtnRaiseClick() {
    if (!menu->IsSwitchInteractable() || !menu->IsStateBeforeSpin()) return;
    menu->PlaySoundClick();
    menu->dialogJackpotRaise->Show(id, m_jackpotUpgrade);
}

void Wheel::InitJackpot() {
    int& stored = The::Data().wheelJackpotUpgrade[id];
    // A negative level is stored as 0 before StoredLevel reads the data below.
    if (stored < 0) {
        stored = 0;
        The::SaveData();
    }
    m_jackpotUpgrade = JackpotRaise::StoredLevel(The::Data(), FreeTurns::Feature::Wheels, id);
    Display();
}

void Wheel::SetJackpot(int jackpotUpgrade) {
    // Set before Display, because GetChips and GetJackpot work from this field and not from the
    // saved data.
    m_jackpotUpgrade = jackpotUpgrade;
    Display();
    The::Data().wheelJackpotUpgrade[id] = jackpotUpgrade;
    The::SaveData();
}

int Wheel::GetChips(int i) const {
    return WheelDefs::GetChips(id, i, m_jackpotUpgrade);
}

int Wheel::GetJackpot() const {
    return WheelDefs::GetJackpot(id, m_jackpotUpgrade);
}

void Wheel::Display() {
    m_jackpotValue->SetText(Format::GetMoney(GetJackpot()));
    if (m_legendJackpot) m_legendJackpot->SetText(Format::GetMoney(GetJackpot()));
    if (m_legendPrizes) {
        const auto [low, high] = WheelDefs::PrizeRange(id, m_jackpotUpgrade);
        m_legendPrizes->SetText(Format::GetMoney(low) + " – " + Format::GetMoney(high));
    }
    // At the top level the button stays visible but is dimmed and takes no clicks.
    const bool canRaise = m_jackpotUpgrade < WheelDefs::TOTAL_JACKPOT_UPGRADES;
    m_btnRaise->SetInteractable(canRaise);
    m_btnRaise->Owner().SetAlpha(canRaise ? 1 : 0.5f);
    for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i) {
        // The jackpot segment keeps its amount here too, although its label shows the word
        // instead.
        m_prices[i] = GetChips(i);
        if (i == WheelDefs::JackpotPosition(id))
            m_wheelPrices[i]->SetText(Texts::ToUpper(Localize("jackpot")));
        else
            m_wheelPrices[i]->SetText(Format::GetMoney(m_prices[i]));
    }
}

} // namespace Quorvel::Casino::Prizes
