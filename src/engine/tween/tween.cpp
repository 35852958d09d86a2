/*
 * Implements the tween handle and the operations on groups of tweens. A handle holds a weak
 * pointer and locks it for each call, so calls on a tween that the runner has dropped do nothing.
 * Setters write to the shared state and return a copy of the handle for chaining. Group calls
 * first collect matching handles from the runner, then act on each.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"

namespace Quorvel {

Tween Tween::SetEase(Ease ease, float amount) const {
    if (const auto state = m_state.lock()) {
        state->ease = ease;
        state->easeAmount = amount;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = m_state.lock()) state->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = m_state.lock()) {
        // No loops counts as one, since `Seek` takes the last loop to be `loops - 1`. Negative
        // counts stay and make the length infinite.
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetTag(std::string_view tag) const {
    if (const auto state = m_state.lock()) state->tag = tag;
    return *this;
}

Tween Tween::OnComplete(const Trackable& owner, std::function<void()> callback) const {
    // Replaces any earlier callback. The owner's lifeline is stored beside it and checked just
    // before the call.
    if (const auto state = m_state.lock()) state->onComplete = {owner.Life(), std::move(callback)};
    return *this;
}

Tween Tween::OnUpdate(const Trackable& owner, std::function<void()> callback) const {
    if (const auto state = m_state.lock()) state->onUpdate = {owner.Life(), std::move(callback)};
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = m_state.lock();
    return state && state->IsLive();
}

void Tween::Kill() const {
    // Only marks the state; the runner removes it at the end of its next `Advance`.
    if (const auto state = m_state.lock()) state->ended = true;
}

void Tween::Complete() const {
    // Seeking to the full length also begins a tween still in its delay, so it reads its start
    // value before it jumps. An endless tween has no finite length to seek to.
    if (const auto state = m_state.lock(); state && state->loops > 0) state->Seek(state->Length());
}

void Tween::Shift(Vec2 offset) const {
    // A scale of 1 leaves just the offset: an end at (3, 4) shifted by (10, 0) becomes (13, 4).
    // Motions that don't override `Remap` ignore this.
    Remap({1, 1}, offset);
}

void Tween::Remap(Vec2 scale, Vec2 offset, bool start) const {
    if (const auto state = m_state.lock()) state->motion->Remap(scale, offset, start);
}

Wait Tween::operator co_await() const {
    // The lambda holds a copy of the handle, which does not keep the tween alive. The wait
    // therefore also ends when the tween is killed or its target goes.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

namespace Tweens {
namespace {

// Tweens inside a sequence are not found, only the sequence itself, by its owner. The result is a
// separate list, so callbacks run by `Complete` can add tweens without disturbing the loop over
// it; those new ones are not completed.
std::vector<Tween> Of(const Trackable& target) {
    return World::Current().tweens.Matching([&target](const TweenState& tween) { return tween.target == &target; });
}

std::vector<Tween> Of(std::string_view tag) {
    return World::Current().tweens.Matching([tag](const TweenState& tween) { return tween.tag == tag; });
}

} // namespace

void Kill(const Trackable& target) {
    std::ranges::for_each(Of(target), &Tween::Kill);
}
void Complete(const Trackable& target) {
    std::ranges::for_each(Of(target), &Tween::Complete);
}
bool IsPlaying(const Trackable& target) {
    // A tween still waiting out its delay counts as playing.
    return !Of(target).empty();
}
namespace {
void RemapOf(const Trackable& target, Motion::Kind kind, Vec2 scale, Vec2 offset, bool start) {
    for (const auto& tween : World::Current().tweens.Matching([&target, kind](const TweenState& state) {
             return state.target == &target && state.motion->Changes() == kind;
         }))
        tween.Remap(scale, offset, start);
}
} // namespace

void RemapLocalMoves(const Trackable& target, Vec2 scale, Vec2 offset) {
    RemapOf(target, Motion::Kind::LocalPlace, scale, offset, true);
}
void RemapScales(const Trackable& target, Vec2 scale) {
    RemapOf(target, Motion::Kind::Scale, scale, {0, 0}, false);
}
void Kill(std::string_view tag) {
    std::ranges::for_each(Of(tag), &Tween::Kill);
}
void Complete(std::string_view tag) {
    std::ranges::for_each(Of(tag), &Tween::Complete);
}
bool IsPlaying(std::string_view tag) {
    return !Of(tag).empty();
}

} // namespace Tweens
} // namespace Quorvel
