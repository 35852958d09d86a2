#pragma once

#include "engine/tween/tween.h"

#include <string>

namespace Quorvel {

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Reads the start value.
    virtual void Begin() {}
    /// `progress` is eased: 0 at the start, 1 at the end.
    virtual void Apply(float progress) = 0;
    /// Called between two loops that restart.
    virtual void Rewind() {}
    /// Each end of a move, scale or size becomes `end * scale + offset`; with `start` false, only the far one.
    virtual void Remap(Vec2 /*scale*/, Vec2 /*offset*/, bool /*start*/) {}
    enum class Kind { Other, LocalPlace, Scale };
    /// What of its target it changes, as far as `Tweens::Remap` needs to know.
    virtual Kind Changes() const { return Kind::Other; }
};

/// A motion with its timing.
struct TweenState {
    struct Callback {
        Lifeline owner;
        std::function<void()> call;
        void operator()() const {
            if (owner.IsAlive()) call();
        }
    };

    bool IsLive() const { return !ended && targetLife.IsAlive(); }
    /// With the delay and all loops; infinite for an endless tween.
    float Length() const;
    /// Shows the state at that time since the tween's creation, and ends the tween if that is past its length.
    void Seek(float time);

    std::unique_ptr<Motion> motion;
    const Trackable* target = nullptr;
    Lifeline targetLife;
    std::string tag;
    Callback onComplete;
    Callback onUpdate;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    float easeAmount = DEFAULT_OVERSHOOT;
    int loops = 1;
    int currentLoop = 0;
    LoopType loopType = LoopType::Restart;
    bool begun = false;
    bool ended = false;
    bool inSequence = false;
};

/// Advances all tweens, the oldest first.
class TweenRunner {
public:
    Tween Add(const Trackable& target, float seconds, std::unique_ptr<Motion> motion);
    void Advance(float seconds);
    std::vector<Tween> Matching(const std::function<bool(const TweenState&)>& matches) const;

private:
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace Quorvel
