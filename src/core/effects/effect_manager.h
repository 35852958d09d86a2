#pragma once

#include "core/services/singleton.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

class Flight;
struct FlightPlan;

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
    /// A label, and the amount that it shows or is counting to.
    struct Counter {
        Ref<Label> text;
        std::int64_t amount;
    };
    /// The gains that one flight stands for.
    struct Gain {
        bool running = false;
        bool counting = false;
        std::int64_t latest = 0;
        /// Set if the counter is one of the player's balances, which may also be spent during the flight.
        const std::int64_t* balance = nullptr;
        std::vector<Counter> counters;
    };
    struct Count {
        Ref<Label> text;
        RoutineHandle routine;
    };

    /// True if the gain needs a flight of its own.
    bool Credit(Gain& gain, std::int64_t& value, Ref<Label> text, std::int64_t newValue);
    void Fly(Gain& gain, FlightPlan plan, const char* landingSound);
    Routine CountDuringFlight(Gain* gain, Ref<Flight> flight);
    void CountUp(Gain& gain);
    Routine UpdateWinValueCoroutine(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue, float duration);

    Gain m_chips;
    Gain m_diamonds;
    std::vector<Count> m_counts;
};

} // namespace Quorvel::Casino
