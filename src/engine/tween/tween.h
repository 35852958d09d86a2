#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

#include <string_view>
#include <vector>

namespace Quorvel {

class Graphic;
class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running tween; once that has ended, every operation does nothing.
///
/// A tween reads its start value when its delay is over and ends on exactly its end value. It runs on inactive
/// objects, outlives the routine that started it, and dies silently with its target. Of several on one property
/// the newest wins.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease, float amount = DEFAULT_OVERSHOOT) const;
    Tween SetDelay(float seconds) const;
    /// −1 repeats for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTag(std::string_view tag) const;
    /// The callback is skipped if its owner is gone by then.
    Tween OnComplete(const Trackable& owner, std::function<void()> callback) const;
    Tween OnUpdate(const Trackable& owner, std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Stops where it stands, without the completion callback.
    void Kill() const;
    /// Jumps to the end, with the callback. An endless tween is not affected.
    void Complete() const;
    /// Moves both ends of a running move, scale or size tween.
    void Shift(Vec2 offset) const;
    /// Each end of a running move, scale or size tween becomes `end * scale + offset`; with `start` false, only the
    /// end it goes to.
    void Remap(Vec2 scale, Vec2 offset, bool start = true) const;
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> m_state;
};

/// Tweens and calls on one time line. It dies with its owner.
///
///     Sequence(*this).Append(TweenScale(chip, 1.2f, 0.1f)).AppendInterval(0.5f).Append(TweenAlpha(chip, 0, 0.2f));
class Sequence : public Tween {
public:
    explicit Sequence(const Trackable& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

Tween TweenWorldMove(Object& target, Vec2 to, float seconds);
Tween TweenWorldMoveX(Object& target, float to, float seconds);
Tween TweenWorldMoveY(Object& target, float to, float seconds);
/// A world move whose ends are found again on each step, so that it keeps to them when the screen changes shape.
Tween TweenWorldMoveBetween(Object& target, std::function<Vec2()> from, std::function<Vec2()> to, float seconds);
/// For those ends: the world position of an object as it stands at each step, or where it last stood once it is gone.
std::function<Vec2()> PlaceOf(const Object& object);
/// The same for a point of the object's own space, such as the middle of its parent for a child's local (0, 0).
std::function<Vec2()> PointOf(const Object& object, Vec2 local);
/// Where the target stands now, fixed.
std::function<Vec2()> PlaceNow(const Object& target);
Tween TweenLocalMove(Object& target, Vec2 to, float seconds);
Tween TweenLocalMoveX(Object& target, float to, float seconds);
Tween TweenLocalMoveY(Object& target, float to, float seconds);
Tween TweenAnchoredMove(Object& target, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(Object& target, float to, float seconds);
Tween TweenAnchoredMoveY(Object& target, float to, float seconds);
Tween TweenScale(Object& target, Vec2 to, float seconds);
Tween TweenScale(Object& target, float to, float seconds);
Tween TweenScaleY(Object& target, float to, float seconds);
Tween TweenSize(Object& target, Vec2 to, float seconds);
Tween TweenWidth(Object& target, float to, float seconds);
Tween TweenHeight(Object& target, float to, float seconds);
/// Turns the shortest way.
Tween TweenRotation(Object& target, float toDegrees, float seconds);
/// Turns by that many degrees, past 360 if need be.
Tween TweenRotationBy(Object& target, float degrees, float seconds);
Tween TweenFlip(Object& target, Vec2 toDegrees, float seconds);
/// The group alpha of an object and all below it.
Tween TweenAlpha(Object& target, float to, float seconds);
/// The alpha of one graphic's colour.
Tween TweenAlpha(Graphic& target, float to, float seconds);
Tween TweenColor(Graphic& target, Color to, float seconds);
Tween TweenValue(const Trackable& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Swings out by `punch` and rings down to where it began, `vibrato` swings a second. `elasticity`, from 0 to 1, is
/// how far it swings to the other side.
Tween TweenPunchPosition(Object& target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Object& target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Travels in `jumps` arcs of that height.
Tween TweenLocalJump(Object& target, Vec2 to, float height, int jumps, float seconds);
/// Travels at an even pace from where it is through the points, on a smooth curve or on straight lines.
Tween TweenLocalPath(Object& target, std::vector<Vec2> points, float seconds, bool smooth = true);

namespace Tweens {
/// By target: the object, graphic or owner that the tween was made with.
void Kill(const Trackable& target);
void Complete(const Trackable& target);
bool IsPlaying(const Trackable& target);
/// `Tween::Remap` for each tween that moves the target in its parent's space, as the parent's content is scaled and
/// moved by a new shape of the screen; and for each that scales it.
void RemapLocalMoves(const Trackable& target, Vec2 scale, Vec2 offset);
/// The end that each scaling goes to.
void RemapScales(const Trackable& target, Vec2 scale);
void Kill(std::string_view tag);
void Complete(std::string_view tag);
bool IsPlaying(std::string_view tag);
} // namespace Tweens

} // namespace Quorvel
