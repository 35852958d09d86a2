/*
 * Plays the chip sounds and thins out bursts with time gates. Each gated sound keeps the moment
 * from which it may play again, and a call before that is dropped, not queued. The gates are
 * separate, so one sound does not silence another. The all-in, win and click sounds have no gate.
 */
#include "roulette_table/table/table_sounds.h"

#include "core/audio/sound.h"
#include "core/defs/chips.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float DELAY_BETWEEN_SOUNDS = 0.05f, DELAY_BETWEEN_MORE_CHIPS = 0.5f;
constexpr float DURATION_MUTE_CHANGED_PILES = 1;
constexpr int CHIP_ON_CHIP_SOUNDS = 5;

// Moves the gate only when it lets a sound through, so dropped calls do not lengthen the wait.
// With a delay of 0.05, a sound at 10.00 drops one at 10.03 and lets one at 10.06 play.
bool PassGate(double& opensAt, float delay) {
    if (Time::SinceStart() < opensAt) return false;
    opensAt = Time::SinceStart() + delay;
    return true;
}

} // namespace

void TableSounds::PlaySoundPlaceChip(bool onOtherChips, int chipValueId) {
    // This test comes first, so an all-in chip laid on other chips sounds like an ordinary one.
    if (onOtherChips) return PlaySoundChipOnChip();
    if (chipValueId == Chips::CHIP_ALLIN_ID) return PlaySoundChipAllIn();
    if (PassGate(m_nextChipOnTable, DELAY_BETWEEN_SOUNDS)) Sound::Play(*this, "roulette_table/chip_on_table");
}

void TableSounds::PlaySoundChipOnChip() {
    if (!PassGate(m_nextChipOnChip, DELAY_BETWEEN_SOUNDS)) return;
    const int variant = Random::Stream("roulette_table").Range(0, CHIP_ON_CHIP_SOUNDS) + 1;
    Sound::Play(*this, "roulette_table/chip_on_chip_" + std::to_string(variant));
}

void TableSounds::PlaySoundChipAllIn() {
    Sound::Play(*this, "roulette_table/chip_all_in");
}

void TableSounds::PlaySoundMoreChips() {
    if (PassGate(m_nextMoreChips, DELAY_BETWEEN_MORE_CHIPS)) Sound::Play(*this, "roulette_table/more_chips");
}

void TableSounds::PlaySoundPileChanged(bool allIn) {
    if (Time::SinceStart() < m_changedPilesMutedUntil) return;
    allIn ? PlaySoundChipAllIn() : PlaySoundMoreChips();
}

void TableSounds::MuteChangedPiles() {
    m_changedPilesMutedUntil = Time::SinceStart() + DURATION_MUTE_CHANGED_PILES;
}

void TableSounds::PlaySoundUndoClear(bool moreChips) {
    moreChips ? Sound::Play(*this, "roulette_table/undo_clear") : PlaySoundChipOnChip();
}

void TableSounds::PlaySoundChipToPiggyBank() {
    if (PassGate(m_nextChipToPiggyBank, DELAY_BETWEEN_SOUNDS)) Sound::Play(*this, "roulette_table/chip_lost");
}

void TableSounds::PlaySoundWin() {
    Sound::Play(*this, "roulette_table/win");
}

void TableSounds::PlaySoundClick() {
    Sound::Play(*this, "roulette_table/select");
}

} // namespace Quorvel::Casino::RouletteTable
