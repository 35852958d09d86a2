/*
 * Shows the pot as piles of chips with a value beside them. The record says which pile belongs to
 * a seat and how high it is, while the chip objects exist beforehand and are shown or hidden by
 * their alpha. Bets fly in at the end of a betting round, and visible chips fly out to the winners
 * when a pot is paid.
 */
#include "poker/table/pot/pot_script.h"

#include "engine/tween/tween.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/table_layout.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

namespace {

/// Where the piles lie, from the pot's own place.
constexpr std::array<BySeat<Vec2>, POT_LAYOUTS> POT_CHIPS_POSITIONS{{
    {{{-28, 46}, {28, 44}, {-84, 42}, {84, 46}, {140, 40}}},
    {{{26, 48}, {-30, 42}, {82, 40}, {-86, 47}, {-142, 40}}},
    {{{-34, 42}, {22, 50}, {78, 42}, {-90, 44}, {134, 44}}},
    {{{32, 42}, {-24, 49}, {-80, 41}, {88, 45}, {-136, 43}}},
    {{{0, 50}, {-56, 42}, {56, 42}, {-112, 45}, {112, 45}}},
    {{{2, 42}, {58, 49}, {-54, 48}, {114, 40}, {-110, 40}}},
}};
// Offset of each level from the one below, so level 3 lies 21 above the base of its pile.
constexpr Vec2 PILE_STEP{0, 7};

} // namespace

void PotScript::InitPotChipsPositions() {
    // A negative id, with no layout chosen, falls back to the first one.
    const BySeat<Vec2>& layout = POT_CHIPS_POSITIONS[std::max(Record().potChipsPositionsId, 0)];
    for (int pile = 0; pile < MAX_PLAYERS; ++pile) {
        for (int level = 0; level < PILE_HEIGHT; ++level) {
            Tweens::Kill(*potChips[pile][level]);
            potChips[pile][level]->At(Layout::POT + layout[pile] + PILE_STEP * float(level)).SetAlpha(0);
        }
    }
}

void PotScript::InitPot() {
    const Table& table = Record();
    const std::int64_t total = GetTotalPot(table);
    InitPotChipsPositions();
    potValue->Set(total);
    // Stops a fade still running from the last hand, which would otherwise overwrite the alpha set
    // next.
    Tweens::Kill(*potContent);
    potContent->SetAlpha(total > 0 ? 1 : 0);
    for (int seat = 0; seat < MAX_PLAYERS && total > 0; ++seat)
        for (int level = 0; level < table.potChipsPointer[seat]; ++level)
            potChips[table.potChipsPlayersPointer[seat]][level]->SetAlpha(1);
}

Object* PotScript::TopChip(int seat) const {
    const int pile = Record().potChipsPlayersPointer[seat];
    // The pointer is a count, so a pile of 3 has its top at level 2. A seat without a pile gives
    // null, which callers must check.
    return pile < 0 ? nullptr : potChips[pile][Record().potChipsPointer[seat] - 1].Get();
}

Routine PotScript::SendBetsToPotCoroutine(BySeat<std::int64_t> bets) {
    if (bets == BySeat<std::int64_t>{}) co_return;
    sounds->PlaySoundTransferChips();
    sounds->PlaySoundBetRaise();
    // The record already includes these bets, so the top chip is the place where the bet will
    // land. Without a pile the bet heads for the pot's centre.
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (bets[seat] > 0) Seat(seat).MoveBetToPot(TopChip(seat) ? TopChip(seat)->AnchoredPosition() : Layout::POT);

    // The pot and its new top chips fade in during the last third of the flight: for a flight of
    // 0.6 seconds, after 0.4.
    constexpr float SHOW = DURATION_TRANSFER_BET_TO_POT / 3;
    co_await Seconds(DURATION_TRANSFER_BET_TO_POT - SHOW);
    ShowPot(SHOW);
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        if (bets[seat] > 0 && TopChip(seat)) TweenAlpha(*TopChip(seat), 1, SHOW);
    UpdatePot();
    co_await Seconds(SHOW);
}

void PotScript::ShowPot(float duration) {
    TweenAlpha(*potContent, 1, duration);
}

void PotScript::HidePot() {
    TweenAlpha(*potContent, 0, 0.1f);
}

// The payout is taken by value because this routine is started on its own and must keep its copy
// while it is suspended.
Routine PotScript::MovePotToPlayersCoroutine(Payout payout) {
    sounds->PlaySoundTransferChips();
    sounds->PlaySoundBetRaise();

    std::vector<Object*> chips;
    // Gathered from the top level down, so a part payment takes the upper chips and leaves the
    // lower ones lying.
    for (int level = PILE_HEIGHT - 1; level >= 0; --level)
        for (const auto& pile : potChips)
            if (pile[level]->Alpha() > 0) chips.push_back(pile[level].Get());

    // The chips go in proportion to the amount, and at least one to each winner.
    const bool last = Record().actualPots.empty();
    // Uses the value still on display, so it must come before UpdatePot. A payment of 300 from
    // 1200 gives 0.25; the last one takes everything and needs no division.
    const double share = last ? 1 : double(payout.total) / double(potValue->Value());
    const size_t winners = payout.winners.size();
    // With 10 chips and a share of 0.25, 2 would fly, but three winners raise that to 3. The
    // number of visible chips is the upper limit.
    const size_t flying = std::min(chips.size(), std::max(size_t(double(chips.size()) * share), winners));
    // Splits the chips into runs of nearly equal length: with 5 chips and 2 winners, the first
    // gets chips 0 to 2 and the second 3 and 4.
    for (size_t i = 0; i < flying; ++i) MovePotChipToPlayer(*chips[i], payout.winners[i * winners / flying]);
    UpdatePot();

    co_await Seconds(DURATION_TRANSFER_POT);
    for (int seat : payout.winners) Seat(seat).UpdateTotal(Record().playersTotal[seat]);
    if (last) HidePot();
}

void PotScript::MovePotChipToPlayer(Object& chip, int seat) {
    TweenAnchoredMove(chip, Seat(seat).GetTotalMainPos(), DURATION_TRANSFER_POT).SetEase(Ease::OutCubic);
    // The chip stays visible for nine tenths of the flight and fades as it arrives.
    TweenAlpha(chip, 0, DURATION_TRANSFER_POT * 0.1f).SetDelay(DURATION_TRANSFER_POT * 0.9f);
}

} // namespace Quorvel::Casino::Poker
