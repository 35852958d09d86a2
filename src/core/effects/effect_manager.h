#pragma once

#include "core/effects/flight.h"
#include "core/records/wallet.h"
#include "core/services/singleton.h"
#include "engine/ui/label.h"

#include <optional>
#include <string_view>

namespace Quorvel::Casino {

/// Shows a gain of chips or diamonds, over every screen. It never saves: the caller does.
///
///     The::EffectManager().CreditChips(reward, "daily reward", label, from, to);
///     The::SaveData();
class EffectManager : public Singleton<EffectManager> {
public:
    /// Stores `newValue` in `value` at once. Coins then burst from one place and fly to the other, and `text`
    /// counts up as they arrive. A gain during a flight joins it. A result dialog's burst is larger. `value` is a
    /// count of the caller's own: the player's balances take `CreditChips`.
    void PlayChipsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, FlightEnd from, FlightEnd to,
                            bool resultDialog = false);
    /// The same with one diamond for each gained, up to sixteen.
    void PlayDiamondsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, FlightEnd from,
                               FlightEnd to, bool resultDialog = false);
    /// Credits `gain` to the player's chips through the wallet, naming `reason`, and flies it as above. The label
    /// counts to the balance, which may also be spent during the flight.
    void CreditChips(std::int64_t gain, std::string_view reason, Ref<Label> text, FlightEnd from, FlightEnd to,
                     bool resultDialog = false);
    /// The same for the player's diamonds.
    void CreditDiamonds(std::int64_t gain, std::string_view reason, Ref<Label> text, FlightEnd from, FlightEnd to,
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
        std::optional<Currency> balance;
        std::vector<Counter> counters;
    };
    struct Count {
        Ref<Label> text;
        RoutineHandle routine;
    };

    void Credit(Currency currency, std::int64_t gain, std::string_view reason, Ref<Label> text, FlightEnd from,
                FlightEnd to, bool resultDialog);
    void FlyChips(Ref<Label> text, std::int64_t before, std::int64_t after, std::optional<Currency> balance,
                  FlightEnd from, FlightEnd to, bool resultDialog);
    void FlyDiamonds(Ref<Label> text, std::int64_t before, std::int64_t after, std::optional<Currency> balance,
                     FlightEnd from, FlightEnd to, bool resultDialog);
    /// True if the gain needs a flight of its own.
    bool Join(Gain& gain, Ref<Label> text, std::int64_t before, std::int64_t after, std::optional<Currency> balance);
    void Fly(Gain& gain, FlightPlan plan, const char* landingSound);
    Routine CountDuringFlight(Gain* gain, Ref<Flight> flight);
    void CountUp(Gain& gain);
    Routine UpdateWinValueCoroutine(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue, float duration);

    Gain m_chips;
    Gain m_diamonds;
    std::vector<Count> m_counts;
};

} // namespace Quorvel::Casino
