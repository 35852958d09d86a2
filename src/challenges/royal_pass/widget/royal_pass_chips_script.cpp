/*
 * Flies a row of chip objects to the total on screen, then makes the wallet's balance climb by the
 * same amount. Awake binds the messages, and Start hides the chips and takes the current total as
 * the target. The flight runs as a routine whose last chip calls UpdateBalance, which moves
 * newBalanceValue and starts the count-up routine. That field is shared by the count-ups and
 * reread at each step, so a later award extends one already running.
 */
#include "challenges/royal_pass/widget/royal_pass_chips_script.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

void RoyalPassChipsScript::Awake() {
    Receive("SetChipsStartPosition", &RoyalPassChipsScript::SetChipsStartPosition);
    Receive("ReceiveChips", &RoyalPassChipsScript::ReceiveChips);
    Receive("UpdateBalance", &RoyalPassChipsScript::UpdateBalance);
    Receive("SetTotalValueText", &RoyalPassChipsScript::SetTotalValueText);
    Receive("SetLabelTotalPosition", &RoyalPassChipsScript::SetLabelTotalPosition);
}

void RoyalPassChipsScript::Start() {
    for (const Ref<Object>& chip : chips) chip->SetScale(chipsStartScale).SetAlpha(1).SetActive(false);
    SetTotalValueText();
}

void RoyalPassChipsScript::SetChipsStartPosition(Vec2 pos) {
    for (const Ref<Object>& chip : chips) chip->SetWorldPosition(pos);
}

// Undoes the growth and fade of an earlier flight but not the move, so SetChipsStartPosition has
// to come before each flight, or the chips start at the total.
void RoyalPassChipsScript::ResetChip(Object& chip) {
    if (Image* image = chip.Find<Image>()) image->SetColor(WHITE);
    chip.SetScale(chipsStartScale).SetAlpha(1).SetActive(false);
}

void RoyalPassChipsScript::ReceiveChips(std::int64_t value) {
    for (const Ref<Object>& chip : chips) ResetChip(*chip);
    StartRoutine(&RoyalPassChipsScript::ReceiveChipsAnimation, value);
}

Routine RoyalPassChipsScript::ReceiveChipsAnimation(std::int64_t value) {
    co_await Seconds(0.1f);
    for (std::size_t i = 0; i < chips.size(); ++i) {
        Object& chip = *chips[i];
        chip.SetScale(chipsStartScale);
        co_await Seconds(0.01f);
        chip.SetActive(true);
        co_await Seconds(0.05f);
        TweenScale(chip, chipsEndScale, FLIGHT_SECONDS);
        TweenWorldMove(chip, labelTotalIconChip->WorldPosition(), FLIGHT_SECONDS);
        // Started once for the whole row, as the last chip takes off.
        if (i + 1 == chips.size()) UpdateBalance(value);
        SoundChipOnChip(FLIGHT_SECONDS);
        co_await Seconds(0.05f);
        // The fade lasts twice the flight, so a chip is still visible when it lands.
        TweenAlpha(chip, 0, 2 * FLIGHT_SECONDS);
    }
    co_await Seconds(3);
    for (const Ref<Object>& chip : chips) chip->SetActive(false);
}

void RoyalPassChipsScript::SoundChipOnChip(float delay) {
    Invoke(delay, [this] {
        // exchange sets the flag and gives its old value: the first landing sounds, and others
        // within STEP_SECONDS of it are dropped.
        if (std::exchange(disabledSoundChipToTotal, true)) return;
        Invoke(STEP_SECONDS, [this] { disabledSoundChipToTotal = false; });
        // One of the first five, as many as a chip has voices.
        const int voices = std::min(int(soundChipOnChip.size()), 5);
        if (voices > 0) Sound::Play(*this, soundChipOnChip[std::size_t(Random::Stream("challenges").Range(0, voices))]);
    });
}

void RoyalPassChipsScript::UpdateBalance(std::int64_t value) {
    if (value == 0) return;
    // Adds to the target, not to the balance, so awards that arrive during a count-up add up.
    newBalanceValue = std::max<std::int64_t>(0, Money::Add(newBalanceValue, value));
    StartRoutine(&RoyalPassChipsScript::UpdateBalanceAnimation);
}

Routine RoyalPassChipsScript::UpdateBalanceAnimation() {
    // The balance itself counts, step by step, so that every label of it follows the chips.
    Wallet wallet = The::Wallet();
    if (wallet.Chips() != newBalanceValue) {
        const std::int64_t difference = Money::Subtract(newBalanceValue, wallet.Chips());
        // A quarter of the way per step: 1000 goes in four steps of 250. Below 4 the division
        // would give 0 and the loop would not end, so the step is then 1 or -1.
        const std::int64_t step = difference > -4 && difference < 4 ? (difference > 0 ? 1 : -1) : difference / 4;
        do {
            std::int64_t total = Money::Add(wallet.Chips(), step);
            // Never above the target, and never below it on the way down: another count-up may move it meanwhile.
            if (total > newBalanceValue || (step < 0 && total < newBalanceValue)) total = newBalanceValue;
            if (total < 0) break;
            wallet.Settle(Currency::Chips, Money::Subtract(total, wallet.Chips()), "royal pass chips");
            labelTotalTextValue->SetText(Format::GetMoney(total));
            co_await Seconds(STEP_SECONDS);
        } while (wallet.Chips() != newBalanceValue);
        co_await Seconds(STEP_SECONDS);
    }
    // The balance or the target may have moved during the last wait, or the loop may have broken
    // off; what is left is settled at once.
    if (wallet.Chips() != newBalanceValue) {
        wallet.Settle(Currency::Chips, Money::Subtract(newBalanceValue, wallet.Chips()), "royal pass chips");
        labelTotalTextValue->SetText(Format::GetMoney(newBalanceValue));
    }
    The::SaveData();
}

void RoyalPassChipsScript::SetTotalValueText() {
    labelTotalTextValue->SetText(Format::GetMoney(The::Data().total));
    // The target must start from the real balance, since UpdateBalance adds to it.
    newBalanceValue = The::Data().total;
}

void RoyalPassChipsScript::SetLabelTotalPosition(float mainLabelTotalPosY) {
    const Vec2 at = labelTotalContent->WorldPosition();
    labelTotalContent->SetWorldPosition({at.x, mainLabelTotalPosY});
}

} // namespace Quorvel::Casino
