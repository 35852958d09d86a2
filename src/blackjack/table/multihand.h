#pragma once

#include "engine/base/ref.h"

namespace Quorvel {
class Object;
}

namespace Quorvel::Casino::Blackjack {

class BlackjackController;

/// The seat choice while the players bet: a button over each seat adds a player there (the human or a computer
/// player) or takes one away, and a tap beside an open choice cancels it. After each change the seats are still for a
/// moment, so that one tap cannot change two.
class MultihandScript {
public:
    explicit MultihandScript(BlackjackController& table) : game(table) {}

    /// A tap beside an open seat choice cancels it.
    Ref<Object> seatOverlay;

    bool Shown(int seat) const;
    void SetMultihandBtns();
    void PressedSeatButton(int seat);
    void PressedSeatChoice(int seat, bool human);
    void PressedOverlay();
    void Update(float seconds);

private:
    BlackjackController& game;
    float seatLock = 0;
};

} // namespace Quorvel::Casino::Blackjack
