/*
 * Picks a segment by weight, plans a turn that ends on it, and reads the turning wheel's angle
 * back as segments. PlanSpin rests 7.33° below the segment's angle, inside the window that
 * IsInPlace tests. No state is kept here, so the caller passes in the last tick.
 */
#include "prizes/rules/wheel_spin.h"

#include "engine/base/random.h"
#include "prizes/rules/wheel_defs.h"

namespace Quorvel::Casino::Prizes::WheelSpin {

float SegmentAngle(int position) {
    return float(position) * ROTATION_ITEM_STEP;
}

int DrawSegment(int kind, Random& random) {
    int sum = 0;
    for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i) sum += WheelDefs::GetChipsProbability(kind, i);
    const int r = random.Range(0, sum);
    // Weight 0 leaves the total unchanged, so r cannot first fall below it there.
    for (int i = 0, total = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i) {
        total += WheelDefs::GetChipsProbability(kind, i);
        if (r < total) return i;
    }
    return WheelDefs::TOTAL_WHEEL_CHIPS - 1;
}

Plan PlanSpin(float z0, int selectedId, const Tuning& tuning) {
    const float a = z0 - ROTATION_ANGLE_ONE_TURN * tuning.DURATION_START * tuning.ROTATION_MAX_SPEED;
    const float b = a - tuning.ROTATION_MAX_SPEED * ROTATION_ANGLE_ONE_TURN * tuning.DURATION_END;
    const float offset = float(360 / WheelDefs::TOTAL_WHEEL_CHIPS) / 3;
    const float c = SegmentAngle(selectedId);
    float delta = 0;
    for (int n = 1; n <= 100; ++n) {
        const float d = b < 0 ? c - z0 - 360.f * float(n) : c - z0 + 360.f * float(n);
        delta = b < 0 ? d - offset : d + offset;
        if (b < 0 ? d <= b : d >= b) break;
    }
    const float durationEnd =
        tuning.DURATION_END + tuning.DURATION_END * delta / (tuning.DURATION_END * ROTATION_ANGLE_ONE_TURN);
    // z0 cancels out only while run-up and slow-down make whole turns, here (0.5 + 7.5) × 0.25 =
    // 2. From z0 = 0 to segment 4, b = -720 and delta = -997.33, so the end is -1717.33, which is
    // 82.67 within a turn.
    return {a, b + delta, durationEnd};
}

bool IsInPlace(float z, int selectedId) {
    constexpr float w = 0.375f * ROTATION_ITEM_STEP, t = ROTATION_ITEM_STEP / 10;
    // The window lies below the centre, so segment 0 counts from 360: about 349.3 to 353.8.
    const float centre = selectedId == 0 ? 360 : SegmentAngle(selectedId);
    return centre - w - t < z && z < centre - w + t;
}

std::optional<int> FindSegment(float z) {
    const auto within = [z](float half) -> std::optional<int> {
        for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i)
            if (SegmentAngle(i) - half <= z && z <= SegmentAngle(i) + half) return i;
        return std::nullopt;
    };
    for (int i = 0; i < WheelDefs::TOTAL_WHEEL_CHIPS; ++i)
        if (SegmentAngle(i) - 11.2f < z && z < SegmentAngle(i) + 11.2f) return i;
    if (z >= 360 - 11.2f || z <= 11.2f) return 0;
    // Angles near a border fall through to here, and the lower position wins a tie: 11.25 gives 0.
    if (auto found = within(11.25f)) return found;
    return within(11.3f);
}

std::optional<int> TickSegment(float z, int last) {
    // Angles fall, so a segment ticks on entry at its upper border; its lowest quarter gives none.
    constexpr float half = ROTATION_ITEM_STEP / 2, quarter = ROTATION_ITEM_STEP / 4;
    for (int j = 1; j < WheelDefs::TOTAL_WHEEL_CHIPS; ++j)
        if (SegmentAngle(j) - half + quarter < z && z < SegmentAngle(j) + half)
            return j != last ? std::optional(j) : std::nullopt;
    if ((z > 360 - half + quarter || z < half) && last != 0) return 0;
    return std::nullopt;
}

} // namespace Quorvel::Casino::Prizes::WheelSpin
