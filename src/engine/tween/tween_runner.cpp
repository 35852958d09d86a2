#include "engine/tween/tween_runner.h"

#include <limits>

namespace Quorvel {

float TweenState::Length() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::Seek(float time) {
    // Puts the tween where it stands `time` seconds after it was made, delay included.
    constexpr float ROUNDING = 1e-5f;
    if (!IsLive() || time + ROUNDING < delay) return;
    if (!std::exchange(begun, true)) motion->Begin();

    // 1. Which loop that falls in. Entering a new one first finishes the last, so that a long frame never skips the
    //    end of a pass; a restarting loop then rewinds to its start.
    const bool finished = time + ROUNDING >= Length();
    const float passes = duration > 0 ? std::max(0.f, time - delay) / duration : 0;
    const int loop = finished ? loops - 1 : int(passes);
    if (std::exchange(currentLoop, loop) < loop && loopType != LoopType::Incremental) {
        const bool wasReturning = loopType == LoopType::Yoyo && loop % 2 == 0;
        motion->Apply(wasReturning ? 0 : 1);
        if (loopType == LoopType::Restart) motion->Rewind();
    }

    // 2. The place within the loop, backwards on a yoyo's way home, and one step further for each incremental loop.
    float u = finished ? 1 : passes - float(loop);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    motion->Apply(Evaluate(ease, u, easeAmount) + (loopType == LoopType::Incremental ? float(loop) : 0));
    onUpdate();
    if (!finished || !IsLive()) return;
    ended = true;
    onComplete();
}

Tween TweenRunner::Add(const Trackable& target, float seconds, std::unique_ptr<Motion> motion) {
    auto& state = m_tweens.emplace_back(std::make_shared<TweenState>());
    state->motion = std::move(motion);
    state->target = &target;
    state->targetLife = target.Life();
    state->duration = std::max(0.f, seconds);
    return Tween(state);
}

void TweenRunner::Advance(float seconds) {
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        if (!tween.inSequence) tween.Seek(float(tween.elapsed += seconds));
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsLive() || tween->inSequence; });
}

std::vector<Tween> TweenRunner::Matching(const std::function<bool(const TweenState&)>& matches) const {
    std::vector<Tween> found;
    for (const auto& tween : m_tweens)
        if (tween->IsLive() && !tween->inSequence && matches(*tween)) found.emplace_back(tween);
    return found;
}

} // namespace Quorvel
