#pragma once

#include <optional>

namespace Quorvel {
class Random;
}

/// Where a prize wheel stops. Angles are degrees in [0, 360) of the wheel's own rotation; segment i is under the
/// pointer at 22.5° × i. The wheel always turns towards smaller angles.
namespace Quorvel::Casino::Prizes::WheelSpin {

inline constexpr float ROTATION_ITEM_STEP = 22.5f;
inline constexpr float ROTATION_ANGLE_ONE_TURN = 360;

struct Tuning {
    float ROTATION_MAX_SPEED = 0.25f;
    float DURATION_START = 0.5f;
    float DURATION_END = 7.5f;
    float DURATION_SHORTEN = 2.5f;
    float DURATION_FIND_POSITION = 0.2f;
};

float SegmentAngle(int position);

/// A position by its weight, before the wheel moves. No position of weight 0 comes up.
int DrawSegment(int kind, Random& random);

struct Plan {
    float rotationAngleStart; // The end of the run-up, as a value of the angle that may be below 0.
    float rotationAngleEnd;
    float durationEnd;
};
/// From the angle `z0` at rest, a spin that comes to rest a little past the middle of the segment.
Plan PlanSpin(float z0, int selectedId, const Tuning& tuning = {});

/// The stop watcher's window: the wheel has reached the drawn segment.
bool IsInPlace(float z, int selectedId);
/// The segment under the pointer.
std::optional<int> FindSegment(float z);
/// The segment whose tick is due at that angle, if it differs from the last.
std::optional<int> TickSegment(float z, int last);

} // namespace Quorvel::Casino::Prizes::WheelSpin
