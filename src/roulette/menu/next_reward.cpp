/*
 * Counts down to a gift of chips, pays it and starts over. Update takes the elapsed time off the
 * countdown in the player's data, then pays at zero or redraws the text when a whole second has
 * gone by. Nothing counts until EnableNextRewardCountdown has been called and its one-second wait
 * is over.
 */
#include "roulette/menu/next_reward.h"

#include "core/audio/sound.h"
#include "core/util/format.h"
#include "core/widgets/pulses.h"
#include "engine/ui/label.h"
#include "roulette/controls/balance.h"
#include "roulette/fades.h"
#include "roulette/records.h"
#include "roulette/roulette_controller.h"
#include "roulette/rules/round.h"

namespace Quorvel::Casino::Roulette {
namespace {

float& Countdown() {
    return The::Data().nextRewardCountdown;
}

} // namespace

void NextReward::Start() {
    small.root->SetActive(false);
    large.root->SetActive(false);
    SetNextReward();
    if (!Record().tutorial) EnableNextRewardCountdown();
}

void NextReward::EnableNextRewardCountdown() {
    if (std::exchange(m_shown, true)) return;
    ShowForBalance();
    Invoke(1, [this] { m_running = true; });
}

void NextReward::ShowForBalance() {
    if (!m_shown) return;
    const bool outOfChips = IsOutOfChips(Record(), Total());
    FadeActive(*small.root, !outOfChips, 0.25f);
    FadeActive(*large.root, outOfChips, 0.25f);
}

void NextReward::Update() {
    if (!m_running) return m_step.Reset();
    const float before = std::exchange(Countdown(), float(Countdown() - m_step.Take(Time::Delta())));
    // A step from 12.1 to 11.9 crosses a whole second and redraws; one from 11.9 to 11.8 does not.
    if (Countdown() <= 0)
        Pay();
    else if (std::floor(before) != std::floor(Countdown()))
        SetNextReward();
}

void NextReward::Pay() {
    // Set to the full delay, not increased by it, so a long step past zero pays once and its
    // excess is dropped.
    Countdown() = MainDefs::NEXT_REWARD_DELAY_IN_SECONDS;
    game->UpdateBalance(MainDefs::NEXT_REWARD_CHIPS);
    game->balance->PunchTotal();
    if (!game->IsRouletteSpins()) Sound::Play(*this, "ui/reward");
    SetNextReward();
    ShowForBalance();
    // Raised last, so that the menu's Play button is set from the balance with the reward in it.
    onPaid.Raise();
}

void NextReward::SetNextReward() {
    const std::string time = Format::GetTime(Countdown() + 0.25f);
    small.value->SetText(time);
    // The large one fades out on "0:00" rather than on the next minute.
    const bool justPaid = Countdown() == MainDefs::NEXT_REWARD_DELAY_IN_SECONDS && m_running;
    large.value->SetText(justPaid ? Format::GetTime(0.f) : time);
    small.dial->NextStep();
    large.dial->NextStep();
}

} // namespace Quorvel::Casino::Roulette
