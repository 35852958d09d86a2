/*
 * Changes the amount at once, then shows the gain with flying sprites and a counting label. Chips
 * and diamonds each have one shared gain state: the first gain launches a flight, and later ones
 * only update its target and labels. A routine watches the flight every frame, starts counting
 * after the first landing and clears the state when the flight is gone. Label counts are tracked
 * separately, so a newer count can replace an older one.
 */
#include "core/effects/effect_manager.h"

#include "core/audio/sound.h"
#include "core/effects/flight.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino {
namespace {

constexpr int MAX_SPRITES = 16;
constexpr float COUNT_DURATION = 0.6f;
constexpr float SCALE_START = 0.5f;
constexpr float SCALE_START_DIALOG = 1.5f;
constexpr float SCALE_START_DIALOG_DIAMONDS = 8.f / 7;

float Spread(bool resultDialog) {
    return resultDialog ? FlightPlan::SHIFT_BIG : FlightPlan::SHIFT_BASIC;
}

} // namespace

void EffectManager::PlayChipsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, FlightEnd from,
                                       FlightEnd to, bool resultDialog) {
    // The exchange stores the new value and passes on the old one, from which the label counts.
    FlyChips(text, std::exchange(value, newValue), newValue, std::nullopt, from, to, resultDialog);
}

void EffectManager::PlayDiamondsAnimation(std::int64_t& value, Ref<Label> text, std::int64_t newValue, FlightEnd from,
                                          FlightEnd to, bool resultDialog) {
    FlyDiamonds(text, std::exchange(value, newValue), newValue, std::nullopt, from, to, resultDialog);
}

void EffectManager::CreditChips(std::int64_t gain, std::string_view reason, Ref<Label> text, FlightEnd from,
                                FlightEnd to, bool resultDialog) {
    Credit(Currency::Chips, gain, reason, text, from, to, resultDialog);
}

void EffectManager::CreditDiamonds(std::int64_t gain, std::string_view reason, Ref<Label> text, FlightEnd from,
                                   FlightEnd to, bool resultDialog) {
    Credit(Currency::Diamonds, gain, reason, text, from, to, resultDialog);
}

void EffectManager::Credit(Currency currency, std::int64_t gain, std::string_view reason, Ref<Label> text,
                           FlightEnd from, FlightEnd to, bool resultDialog) {
    Wallet wallet = The::Wallet();
    // Read before the credit; the end amount is read back from the wallet, so the label follows
    // what it really holds.
    const std::int64_t before = wallet.Balance(currency);
    wallet.Credit(currency, gain, reason);
    if (currency == Currency::Chips)
        FlyChips(text, before, wallet.Balance(currency), currency, from, to, resultDialog);
    else
        FlyDiamonds(text, before, wallet.Balance(currency), currency, from, to, resultDialog);
}

void EffectManager::FlyChips(Ref<Label> text, std::int64_t before, std::int64_t after, std::optional<Currency> balance,
                             FlightEnd from, FlightEnd to, bool resultDialog) {
    // A gain that joins adds no coins, and its own start and end places go unused.
    if (!Join(m_chips, text, before, after, balance)) return;
    Fly(m_chips,
        {.sprite = "item/coin",
         .count = MAX_SPRITES,
         .from = from,
         .to = to,
         .startScale = resultDialog ? SCALE_START_DIALOG : SCALE_START,
         .spread = Spread(resultDialog)},
        "ui/coin");
}

void EffectManager::FlyDiamonds(Ref<Label> text, std::int64_t before, std::int64_t after,
                                std::optional<Currency> balance, FlightEnd from, FlightEnd to, bool resultDialog) {
    // A gain of 5 flies 5 diamonds and one of 40 flies 16. A loss flies none, yet the empty flight
    // still runs its time and the label is counted at its end.
    const int count = int(std::clamp<std::int64_t>(Money::Subtract(after, before), 0, MAX_SPRITES));
    if (!Join(m_diamonds, text, before, after, balance)) return;
    Fly(m_diamonds,
        {.sprite = "item/diamond",
         .count = count,
         .from = from,
         .to = to,
         .startScale = resultDialog ? SCALE_START_DIALOG_DIAMONDS : 1,
         .spread = Spread(resultDialog),
         .spins = false},
        "ui/diamond");
}

bool EffectManager::Join(Gain& gain, Ref<Label> text, std::int64_t before, std::int64_t after,
                         std::optional<Currency> balance) {
    // A label already listed keeps its first amount. If 100 grows to 150 and a second gain makes
    // it 180 before any landing, the label counts from 100 to 180.
    if (std::ranges::find(gain.counters, text, &Counter::text) == gain.counters.end())
        gain.counters.push_back({text, before});
    gain.latest = after;
    gain.balance = balance;
    // Marks the flight as running and returns true only to the caller that found it idle.
    return !std::exchange(gain.running, true);
}

void EffectManager::Fly(Gain& gain, FlightPlan plan, const char* landingSound) {
    // The callback and the routine both hold on to the gain itself, so it must be one of the
    // manager's members, not a local.
    plan.onLand = [this, &gain, landingSound](int id) {
        gain.counting = true;
        if (id % 2 == 0) Sound::Play(*this, landingSound, 0.5f, 1 + 0.015f * float(id));
    };
    StartRoutine(CountDuringFlight(&gain, Flight::Launch(*this, std::move(plan))));
}

Routine EffectManager::CountDuringFlight(Gain* gain, Ref<Flight> flight) {
    while (flight) {
        if (gain->counting) CountUp(*gain);
        co_await NextFrame();
    }
    // Catches what changed after the last frame's check, and flights in which nothing landed. The
    // reset that follows lets the next gain launch anew.
    CountUp(*gain);
    *gain = {};
}

void EffectManager::CountUp(Gain& gain) {
    // A balance is read live: 50 gained on 100, with 20 spent on the way, counts to 130.
    const std::int64_t target = gain.balance ? The::Wallet().Balance(*gain.balance) : gain.latest;
    for (Counter& counter : gain.counters)
        AnimatedValueUpdate(counter.text, std::exchange(counter.amount, target), target, COUNT_DURATION);
}

void EffectManager::AnimatedValueUpdate(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue,
                                        float duration) {
    // CountUp calls this every frame, mostly with an unchanged target; returning here leaves the
    // running count undisturbed.
    if (!text || previousValue == newValue) return;
    // Two counts on one label would overwrite each other's text, so the older one is stopped
    // first.
    for (const Count& count : m_counts)
        if (count.text == text) count.routine.Stop();
    std::erase_if(m_counts, [](const Count& count) { return !count.routine.IsRunning(); });
    m_counts.push_back({text, StartRoutine(UpdateWinValueCoroutine(text, previousValue, newValue, duration))});
}

Routine EffectManager::UpdateWinValueCoroutine(Ref<Label> text, std::int64_t previousValue, std::int64_t newValue,
                                               float duration) {
    const std::int64_t change = Money::Subtract(newValue, previousValue);
    // The frame time is sampled once. At 60 frames a second, 0.6 gives 21.6 steps, about 0.36
    // seconds; a zero frame time gives a single step.
    const float steps = Time::Delta() > 0 ? std::max(1.f, duration / Time::Delta() * duration) : 1;
    // Rounding up keeps the step at 1 or more, so the loop ends: a change of 1'000 over 21.6 steps
    // moves 47 a frame and arrives on the 22nd.
    const std::int64_t step = Money::Truncate(std::ceil(std::abs(float(change)) / steps));

    for (std::int64_t shown = previousValue; text && shown != newValue;) {
        // The last step is cut to land exactly on the new value, which the loop's test for
        // equality needs.
        shown =
            change > 0 ? std::min(Money::Add(shown, step), newValue) : std::max(Money::Subtract(shown, step), newValue);
        text->SetText(Utilities::FormatMoney(shown));
        co_await NextFrame();
    }
}

} // namespace Quorvel::Casino
