#pragma once

#include "core/effects/coins_animation_script.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// A screen's own chip counter, which takes in a reward with a flight of coins.
class ChipsScript : public Component {
public:
    WIRED(Label, textTotalValue);
    WIRED(CoinsAnimationScript, scriptCoins);
    /// A label that counts the reward down to 0.
    Ref<Label> textResultValue;
    /// The coins start here, in a large burst, instead of at the start position.
    Ref<Object> resultIconChip;

    /// `reason` names the chips' source in the wallet's log, as the player would. The functions below are also the
    /// messages of the same names, which a screen sends to its own object.
    explicit ChipsScript(std::string_view reason) : m_reason(reason) {
        Receive("SetChipsStartPosition", &ChipsScript::SetChipsStartPosition);
        Receive("ReceiveChips", &ChipsScript::ReceiveChips);
    }

    void SetChipsStartPosition(FlightEnd from) { scriptCoins->SetStartPos(std::move(from)); }
    /// Credits the chips and asks for a save at once; the label follows when the coins arrive.
    void ReceiveChips(std::int64_t value);
    /// The same with no coins: the label counts at once.
    void UpdateBalance(std::int64_t value);

private:
    void Start() override;

    void Credit(std::int64_t value);
    Routine ReceiveChipsAnimation(std::int64_t value);
    Routine ResultChipsRecounterAnimation(std::int64_t value);
    Routine UpdateBalanceAnimation();
    void Show(std::int64_t amount);

    std::string_view m_reason;
    std::int64_t m_shown = -1;
};

} // namespace Quorvel::Casino
