#pragma once

#include "engine/scene/component.h"
#include "roulette_table/rules/chip_choice.h"

#include <optional>

namespace Quorvel {
class Image;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// The look of the selector's row: chips grow, rise and brighten as they near the selection point, and the all-in
/// chip waits at the right end until its place in the row comes into view.
class ChipRow : public Component {
public:
    static constexpr float SPACING = 106;
    /// How many places right of the selection point the all-in chip waits.
    static constexpr int ALL_IN_PLACE = 3;
    static constexpr float CHIPS_MIN_SCALE = 0.55f, CHIPS_MAX_SCALE = 0.625f;

    /// Holds the ordinary chips, `SPACING` apart. At x = 0 chip 0 is on the selection point.
    WIRED(Object, chipsContent);
    WIRED(Object, chipAllInBg);
    /// By chip id. The all-in chip stands beside the content, not in it.
    std::vector<Ref<Image>> chips;

    int Nearest() const;
    void Paint(const ChipChoice& choice);
    void PlaceAt(int id);
    void MoveTo(int id, float duration);
    /// The slow move of a row that comes into play.
    void SweepTo(int id);
    void StopMoving();
    void Punch(int id);

private:
    void LateUpdate() override;

    float DistanceOf(int id) const;
    void CheckChipsMoveLimits();
    void CheckAllInRightPos();
    void SetChipsScaleAndAlpha();

    std::optional<ChipChoice> m_painted;
    int m_punchedId = -1;
    bool m_pinned = true;
};

} // namespace Quorvel::Casino::RouletteTable
