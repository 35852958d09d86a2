#pragma once

#include "core/widgets/game_countdown.h"
#include "engine/base/signal.h"
#include "engine/ui/label.h"
#include "lobby/shop/rules/countdown.h"

namespace Quorvel::Casino {

class ClockAnimation;

/// The time until a card's next gift, beside a ticking clock. It follows the game's time while its object is active.
class CountdownView : public Component {
public:
    WIRED(Label, value);
    WIRED(ClockAnimation, clock);
    Signal<> onEnded;

    void SetSeconds(double seconds);

private:
    void Update() override;

    GameCountdown m_countdown;

    void Show();
};

} // namespace Quorvel::Casino
