#pragma once

#include "core/services/singleton.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// Shows a gain of chips or diamonds, over every screen. It never saves: the caller does.
///
///     The::EffectManager().PlayChipsAnimation(data.total, label, Money::Add(data.total, reward), from, to);
///     The::SaveData();
class EffectManager : public Singleton<EffectManager> {
public:
    /// Stores `newValue` in `value` at once. Coins then burst from one world point and fly to the other, and `text`
    /// counts up as they arrive. A gain during a flight joins it. A result dialog's burst is larger.
    void PlayChipsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, Vec2 from, Vec2 to,
                            bool resultDialog = false);
    /// The same with one diamond for each gained, up to sixteen.
    void PlayDiamondsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, Vec2 from, Vec2 to,
                               bool resultDialog = false);

    /// Counts a label from one amount to the other in about `duration` squared seconds, in place of any count that
    /// it is running.
    void AnimatedValueUpdate(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue, float duration);

    bool IsFlyingChips() const { return m_chips.running; }
    bool IsFlyingDiamonds() const { return m_diamonds.running; }

private:
    /// A label that a flight will count.
    struct Counter {
        Ref<Label> text;
        std::int64_t from;
    };
    struct Gain {
        bool running = false;
        bool counting = false;
        const std::int64_t* value = nullptr;
        std::int64_t latest = 0;
        std::vector<Counter> counters;
    };
    struct Count {
        Ref<Label> text;
        RoutineHandle routine;
    };

    bool Credit(Gain& gain, std::int64_t& value, Ref<Label> text, std::int64_t newValue);
    Routine FlightCoroutine(Gain* gain, Routine flight);
    void CountUp(Gain& gain);
    Routine UpdateWinValueCoroutine(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue, float duration);

    Gain m_chips;
    Gain m_diamonds;
    std::vector<Count> m_counts;
};

} // namespace Quorvel::Casino
