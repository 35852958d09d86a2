#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

/// Chips that fly one after another to a screen's own total, which then counts up and is credited and saved. It
/// answers the messages "SetChipsStartPosition", "ReceiveChips", "UpdateBalance", "SetTotalValueText" and
/// "SetLabelTotalPosition".
class RoyalPassChipsScript : public Component {
public:
    static constexpr float chipsStartScale = 0.36f;
    static constexpr float chipsEndScale = 0.71f;
    static constexpr float FLIGHT_SECONDS = 0.4f;
    static constexpr float STEP_SECONDS = 0.05f;

    std::vector<Ref<Object>> chips;
    /// At least five.
    std::vector<std::string> soundChipOnChip;
    WIRED(Object, labelTotalContent);
    WIRED(Label, labelTotalTextValue);
    WIRED(Object, labelTotalIconChip);

    std::int64_t newBalanceValue = 0;
    bool disabledSoundChipToTotal = false;

    void SetChipsStartPosition(Vec2 pos);
    void ReceiveChips(std::int64_t value);
    void UpdateBalance(std::int64_t value);
    void SetTotalValueText();
    void SetLabelTotalPosition(float mainLabelTotalPosY);

private:
    void Awake() override;
    void Start() override;

    void ResetChip(Object& chip);
    Routine ReceiveChipsAnimation(std::int64_t value);
    Routine UpdateBalanceAnimation();
    void SoundChipOnChip(float delay);
};

} // namespace Quorvel::Casino
