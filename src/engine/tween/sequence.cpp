/*
 * Builds a time line that is itself a tween: its motion keeps other tweens sorted by start time
 * and passes the current time on to them. Adding a tween takes it over from the runner, which
 * stops advancing it, while the shared pointer in the entry keeps it alive. The sequence's
 * duration follows the time line's length, so progress under the linear ease, times length, gives
 * the time. Restarting and yoyo loops go back by seeking the entries in reverse.
 */
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace Quorvel {
namespace {

class Timeline : public Motion {
public:
    // The tween's length is read once, here, so its delay and loops must be set before it is
    // added. Entries with equal starts stay in the order they were added.
    void Add(float start, std::shared_ptr<TweenState> tween) {
        length = std::max(length, start + tween->Length());
        tween->inSequence = true;
        const auto later = std::ranges::upper_bound(m_entries, start, {}, &Entry::start);
        m_entries.insert(later, {start, std::move(tween)});
    }

    void Apply(float progress) override {
        const float time = progress * length;
        const bool backwards = time < m_time;
        // Needs the old `m_time` to tell which entries had started, so it runs before the
        // assignment.
        if (backwards) PlayBackTo(time);
        m_time = time;
        if (backwards) return;
        for (std::size_t i = 0; i < m_entries.size() && state->IsLive(); ++i) {
            // A copy, since a callback run by `Seek` may add to this sequence and move the
            // vector's storage. It may also kill the sequence, which the loop condition notices.
            const Entry entry = m_entries[i];
            if (progress == 1)
                entry.tween->Seek(entry.tween->Length());
            else if (time >= entry.start)
                entry.tween->Seek(time - entry.start);
        }
    }

    void Rewind() override {
        PlayBackTo(0);
        m_time = 0;
    }

    const TweenState* state = nullptr;
    float length = 0;
    float lastStart = 0;

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // Runs from last to first, so that where several entries change one property the earliest has
    // the final word. Clearing `ended` lets an entry play again.
    void PlayBackTo(float time) {
        for (std::size_t i = m_entries.size(); i-- > 0;) {
            const auto [start, tween] = m_entries[i];
            if (!tween->begun || start > m_time || start + tween->Length() < time) continue;
            tween->ended = false;
            // `Seek` ignores times before the delay, so the time is clamped to it: with start 1
            // and delay 0.5, going back to 0 seeks to 0.5, the start value. A tween without
            // duration would complete at once and run its callback, so it is only re-armed.
            if (tween->duration > 0) tween->Seek(std::max(tween->delay, time - start));
        }
    }

    std::vector<Entry> m_entries;
    float m_time = 0;
};

struct Pause : Motion {
    void Apply(float) override {}
};

Timeline& TimelineOf(const TweenState& state) {
    // Holds only for states made by the `Sequence` constructor, as the cast is unchecked.
    return static_cast<Timeline&>(*state.motion);
}

} // namespace

Sequence::Sequence(const Trackable& owner)
    : Tween(World::Current().tweens.Add(owner, 0, std::make_unique<Timeline>()).SetEase(Ease::Linear)) {
    const auto state = m_state.lock();
    TimelineOf(*state).state = state.get();
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = m_state.lock();
    if (const auto inner = tween.m_state.lock(); state && inner) {
        TimelineOf(*state).Add(atSeconds, inner);
        state->duration = TimelineOf(*state).length;
    }
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto state = m_state.lock();
    // Starts at the present end and remembers that for `Join`. After tweens of 0.3 and 0.5
    // seconds, `lastStart` is 0.3 and a joined tween starts there too. `Insert` alone leaves
    // `lastStart` as it was.
    return state ? Insert(TimelineOf(*state).lastStart = state->duration, tween) : *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = m_state.lock();
    return state ? Insert(TimelineOf(*state).lastStart, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto state = m_state.lock();
    // `target` is a raw pointer, so it may be followed only while the state is live.
    if (!state || !state->IsLive()) return *this;
    return Append(World::Current().tweens.Add(*state->target, seconds, std::make_unique<Pause>()));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto state = m_state.lock();
    if (!state || !state->IsLive()) return *this;
    // With no duration it completes on the first `Seek` at or after its start, which runs the
    // callback.
    const Tween moment = World::Current().tweens.Add(*state->target, 0, std::make_unique<Pause>());
    return Append(moment.OnComplete(*state->target, std::move(callback)));
}

} // namespace Quorvel
