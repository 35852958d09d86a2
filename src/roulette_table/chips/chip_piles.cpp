#include "roulette_table/chips/chip_piles.h"

#include "core/defs/chips.h"
#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette_table/chips/bet_tags.h"
#include "roulette_table/chips/chip_item.h"
#include "roulette_table/rules/table_grid.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_sounds.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

/// Under a stream of taps a pile is merged at this height, without waiting for the stream to end.
constexpr int MOST_UNMERGED = 8;

/// The lowest chips of a pile lie well apart and the others closer, so that a full pile on the far row stays in view.
/// A strategy's pile may hold more chips than a player's, but grows no higher.
Vec2 PileOffset(std::size_t index) {
    constexpr float LOOSE_CHIPS = 5, LOOSE_SHIFT = 7, TIGHT_SHIFT = 2.7f;
    const auto height = float(std::min(int(index), Chips::MAX_CHIPS_ON_POSITION));
    return {0, LOOSE_SHIFT * std::min(height, LOOSE_CHIPS) + TIGHT_SHIFT * std::max(height - LOOSE_CHIPS, 0.f)};
}

} // namespace

std::vector<int> ChipPiles::ShownOn(int positionId) const {
    std::vector<int> valueIds;
    if (const auto pile = m_piles.find(positionId); pile != m_piles.end())
        for (const auto& chip : pile->second.chips) valueIds.push_back(chip->GetChipValueId());
    return valueIds;
}

void ChipPiles::Drop(int positionId, std::vector<int> valueIds, float delay) {
    StartRoutine(&ChipPiles::DropCoroutine, positionId, std::move(valueIds), delay);
}

void ChipPiles::Lift(int positionId, std::span<const int> valueIds) {
    Pile& pile = PileOn(positionId);
    for (auto id = valueIds.rbegin(); id != valueIds.rend(); ++id) {
        // A chip that was changed into a larger one reappears on top of it.
        if (pile.chips.empty() || pile.chips.back()->GetChipValueId() != *id)
            PutOnTop(pile, ChipItem::Spawn(*pile.holder, *id));
        TakeTop(pile).FlyBack(*chipsSpawnPosition);
    }
    Restack(positionId);
    ShowTag(positionId);
}

void ChipPiles::LiftAll() {
    for (auto& [positionId, pile] : m_piles)
        while (!pile.chips.empty()) TakeTop(pile).FlyBack(*chipsSpawnPosition);
    for (const auto& chip : std::exchange(m_landing, {})) chip->FlyBack(*chipsSpawnPosition);
    RemoveAll();
}

void ChipPiles::RemoveAll() {
    StopRoutine(&ChipPiles::DropCoroutine);
    for (const auto& chip : std::exchange(m_landing, {})) chip->Owner().Destroy();
    for (auto& [positionId, pile] : std::exchange(m_piles, {})) {
        tags->ForcedHideBetTag(positionId);
        pile.holder->Destroy();
    }
}

void ChipPiles::Grow(std::span<const int> positions, float amount, float duration) {
    for (int positionId : positions)
        for (const auto& chip : PileOn(positionId).chips)
            TweenScale(chip->Owner(), chip->Owner().Scale() + amount, duration);
}

Routine ChipPiles::SendAway(std::vector<int> positions, FlightEnd to, float duration, bool toTotal) {
    for (int positionId : positions) {
        while (!PileOn(positionId).chips.empty()) {
            TakeTop(PileOn(positionId)).FlyAway(to, duration);
            Invoke(duration,
                   [this, toTotal] { toTotal ? sounds->PlaySoundChipOnChip() : sounds->PlaySoundChipToPiggyBank(); });
            co_await NextFrame();
        }
    }
}

ChipPiles::Pile& ChipPiles::PileOn(int positionId) {
    const auto [entry, isNew] = m_piles.try_emplace(positionId);
    if (!isNew) return entry->second;

    const bool american = The::RouletteData().americanRoulette;
    const int rank = Bets::GetOrderedChipPosition(positionId, american);
    int index = canvas->ChildCount();
    for (const auto& [otherId, other] : m_piles)
        if (Bets::GetOrderedChipPosition(otherId, american) > rank)
            index = std::min(index, other.holder->SiblingIndex());
    entry->second.holder = canvas->AddChild("Pile" + std::to_string(positionId))
                               .At(Grid::ChipSpot(positionId, american))
                               .SetSiblingIndex(index);
    return entry->second;
}

ChipItem& ChipPiles::TakeTop(Pile& pile) {
    ChipItem& chip = *pile.chips.back();
    pile.chips.pop_back();
    chip.Leave(*overlay);
    return chip;
}

void ChipPiles::PutOnTop(Pile& pile, ChipItem& chip) {
    Tweens::Kill(chip.Owner());
    chip.Owner().SetParent(*pile.holder, false);
    chip.Owner().At(PileOffset(pile.chips.size())).SetScale(chip.GetScale()).SetAlpha(1);
    pile.chips.push_back(chip);
}

bool ChipPiles::Restack(int positionId) {
    const std::vector<int> wanted = table->Table().ShownOn(positionId, The::Data().total);
    const std::vector<int> shown = ShownOn(positionId);
    if (std::ranges::is_permutation(shown, wanted)) return false;

    Pile& pile = PileOn(positionId);
    const auto kept = std::size_t(std::ranges::mismatch(shown, wanted).in1 - shown.begin());
    for (; pile.chips.size() > kept; pile.chips.pop_back()) pile.chips.back()->FadeOut();
    for (std::size_t i = kept; i < wanted.size(); ++i) {
        ChipItem& chip = ChipItem::Spawn(*pile.holder, wanted[i]);
        PutOnTop(pile, chip);
        chip.FadeIn();
    }
    return true;
}

void ChipPiles::ShowTag(int positionId) {
    const Pile& pile = PileOn(positionId);
    const Vec2 top = pile.holder->AnchoredPosition() + PileOffset(pile.chips.size() + std::size_t(pile.incoming));
    tags->ShowBetTag(positionId, table->Table().StakeOn(positionId), top);
}

Routine ChipPiles::DropCoroutine(int positionId, std::vector<int> valueIds, float delay) {
    // 1. The chips set out from the selector's spawn, a running strategy's from below its own place and smaller.
    if (delay > 0) co_await Seconds(delay);

    const bool byStrategy = The::RouletteData().strategyActive;
    FlightEnd from = *chipsSpawnPosition;
    if (byStrategy && strategyTable)
        from = std::function<Vec2()>([spawn = PlaceOf(*chipsSpawnPosition), strategy = PlaceOf(*strategyTable)] {
            return Vec2{strategy().x, spawn().y};
        });

    // 2. Each flies to the next free place on the pile, which counts it as incoming until it lands. `RemoveAll` stops
    // this routine, so the pile outlives it.
    Pile& pile = PileOn(positionId);
    std::vector<Ref<ChipItem>> chips;
    for (int valueId : valueIds) {
        ChipItem& chip = ChipItem::Spawn(*overlay, valueId);
        const FlightEnd to = PointOf(*pile.holder, PileOffset(pile.chips.size() + std::size_t(pile.incoming++)));
        chip.FlyIn(from, to, ChipItem::SCALE_CHIP_MAX / (byStrategy ? 2 : 1), DURATION_SPAWN_CHIP);
        chips.push_back(chip);
        m_landing.push_back(chip);
    }
    ShowTag(positionId);
    co_await Seconds(DURATION_SPAWN_CHIP);

    // 3. Landed, they join the pile. The last flight to land, or a stream of taps once the pile is high, merges it
    // into as few chips as stand for it.
    for (const auto& chip : chips) {
        std::erase(m_landing, chip);
        PutOnTop(pile, *chip);
        --pile.incoming;
    }
    if (pile.incoming > 0 && int(pile.chips.size()) < MOST_UNMERGED) co_return;
    if (Restack(positionId) && !pile.chips.empty())
        sounds->PlaySoundPileChanged(pile.chips.back()->GetChipValueId() == Chips::CHIP_ALLIN_ID);
    ShowTag(positionId);
}

} // namespace Quorvel::Casino::RouletteTable
