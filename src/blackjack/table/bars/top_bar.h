/*
 * Declares the top bar, which holds the turn timer and keeps the money on display apart from the
 * table's record.
 */
#pragma once

#include "blackjack/table/bars/timer.h"
#include "engine/tween/tween.h"

#include <cstdint>

namespace Quorvel::Casino::Blackjack {

/// The money, the lobby button and the turn timer.
class TopBarBlackjack : public Component {
public:
    WIRED(TimerBlackjack, timer);
    WIRED(Label, moneyText);
    WIRED(Object, buttonLobby);
    WIRED(Object, chipRack);
    float moneyTextUpdateRate = 0.5f;
    // Largest change of the text's scale: 0.2 allows 0.8 to 1.2.
    float maxScaleDiff = 0.2f;

    void UpdateMoney(std::int64_t money, bool animation);
    void SetButtonLobby(bool active);
    void SetEnabled(bool enabled) { buttonsEnabled = enabled; }
    // During a count this is the amount in between, not the target.
    std::int64_t ShownMoney() const { return money; }

private:
    void Start() override;
    void SetText(std::int64_t value);
    bool buttonsEnabled = true;
    std::int64_t money = 0;
    Tween tween;
    Tween countTween;
};

} // namespace Quorvel::Casino::Blackjack
