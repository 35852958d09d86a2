#pragma once

#include "engine/scene/component.h"
#include "roulette/rules/counter.h"
#include "roulette/time_lock.h"

#include <optional>

namespace Quorvel {
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::Roulette {

/// Shows the free balance and the bet. It only reads the records and counts after them, so it can never lose a chip.
class Balance : public Component {
public:
    WIRED(Label, totalValue);
    WIRED(Label, betValue);
    WIRED(Object, iconChipTotal);
    WIRED(Object, iconChipBet);
    /// The strategies' menu covers the top bar and shows the balance again.
    Ref<Label> totalStrategies;

    /// Shows the records at once.
    void Jump();
    /// Keeps the round's bet on show, until `ReleaseBet`, while its win comes in.
    void ShowWin(std::int64_t bet);
    void ReleaseBet() { m_heldBet.reset(); }
    /// Draws the eye to chips that were granted.
    void PunchTotal();

private:
    struct Amount {
        Counter counter;
        TimeLock stepLock;
        TimeLock pulseLock;
        int pulses = 1;
    };

    void LateUpdate() override;

    /// True if the amount on show has changed.
    bool Follow(Amount& amount, std::int64_t target, Object& icon);
    void AnimateIconChip(Amount& amount, Object& icon);
    void Show();

    Amount m_balance;
    Amount m_bet;
    std::optional<std::int64_t> m_heldBet;
};

} // namespace Quorvel::Casino::Roulette
