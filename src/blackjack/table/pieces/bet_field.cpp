#include "blackjack/table/pieces/bet_field.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "core/services/the.h"
#include "core/util/money.h"
#include "engine/tween/tween.h"

#include <cmath>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr float COLUMN_STEP = 0.09f; // Of a chip's side, from chip to chip.
constexpr int MAX_CHIPS_IN_COLUMN = 10;
constexpr float ALLOWED_OVERLAP = 0.1f;
constexpr float FIRST_COLUMN_DROP = 0.3f; // Of a chip's side, below the ring's middle.
/// Of a chip's side: how far inside the field's oval a column's middle stays across and up or down, so that its
/// chips stand within the ring's rim.
constexpr Vec2 RING_MARGIN{0.08f, 0.21f};

Random& Rng() {
    return Random::Stream("blackjack");
}

} // namespace

std::int64_t BetFieldBlackjack::Bet() const {
    const BlackjackController* game = BlackjackController::Self;
    return game && player ? game->BetOn(*player, kind) : 0;
}

std::optional<Vec2> BetFieldBlackjack::FreeColumnSpace(float side) const {
    const Vec2 size = Owner().Size();
    const auto columns = Owner().Children();
    std::vector<Object*> live;
    for (Object* column : columns)
        if (!column->IsBeingDestroyed()) live.push_back(column);
    // The first column stands low in the ring, so that its stack grows towards the cards without reaching them.
    if (live.empty()) return Vec2{0, -FIRST_COLUMN_DROP * side};
    const auto overlaps = [&](Vec2 at, const Object* except) {
        for (const Object* column : live) {
            if (column == except) continue;
            const Vec2 delta = column->AnchoredPosition() - at;
            if (std::abs(delta.x) < side && std::abs(delta.y) < side) return true;
        }
        return false;
    };
    // Of the free places beside the columns, the lowest and then the most central: the cards lie above the ring, so
    // a new column goes in front of them, never over them.
    std::optional<Vec2> best;
    const auto better = [](Vec2 a, Vec2 b) {
        if (std::abs(a.y - b.y) > 0.5f) return a.y < b.y;
        return std::abs(a.x) < std::abs(b.x) - 0.5f;
    };
    // The ring is an oval: a column stands where its chips stay inside it.
    const Vec2 reach = size / 2.f - RING_MARGIN * side;
    const auto inRing = [&reach](Vec2 at) {
        return reach.x > 0 && reach.y > 0 &&
               (at.x / reach.x) * (at.x / reach.x) + (at.y / reach.y) * (at.y / reach.y) <= 1;
    };
    for (const Object* column : live)
        for (int angle = 0; angle < 360; ++angle) {
            const float radians = float(angle) * 0.017453292f;
            const Vec2 at = column->AnchoredPosition() + Vec2{std::cos(radians), std::sin(radians)} * side;
            if (!inRing(at)) continue;
            if (!overlaps(at, column) && (!best || better(at, *best))) best = at;
        }
    return best;
}

Object& BetFieldBlackjack::ColumnFor(const ChipBlackjack& chip, bool animate) {
    std::vector<Object*> live;
    for (Object* column : Owner().Children())
        if (!column->IsBeingDestroyed() && column->ChildCount() > 0) live.push_back(column);
    // 1. A chip joins the first column that already holds one of its value.
    for (Object* column : live)
        for (const Object* other : column->Children())
            if (const auto* held = other->Find<ChipBlackjack>(); held && held != &chip && held->Value == chip.Value)
                return *column;
    // 2. A chip that flies in founds a column in the best free place; on a full field it joins a column drawn at
    //    random.
    std::optional<Vec2> place;
    if (animate) {
        place = FreeColumnSpace(CHIP_SIDE);
        if (!place && !live.empty()) return *live[std::size_t(Rng().Range(0, int(live.size())))];
    } else {
        // 3. A dropped chip joins the column it lies on, or founds one where it lies, kept inside the field.
        const Vec2 at = Owner().ToLocal(chip.Owner().WorldPosition());
        const float inner = CHIP_SIDE * (1 - 2 * ALLOWED_OVERLAP);
        for (Object* column : live)
            if (std::abs(column->AnchoredPosition().x - at.x) < inner &&
                std::abs(column->AnchoredPosition().y - at.y) < inner)
                return *column;
        const Vec2 half = Owner().Size() / 2.f;
        place = Vec2{std::clamp(at.x, -half.x, half.x), std::clamp(at.y, -half.y, half.y)};
    }
    Object& column =
        AddGroup(Owner(), "Column" + std::to_string(chip.ID), place.value_or(Vec2{0, 0}), {CHIP_SIDE, CHIP_SIDE});
    // 4. The new column; lower columns are drawn over higher ones.
    std::vector<Object*> sorted = Owner().Children();
    std::ranges::sort(
        sorted, [](const Object* a, const Object* b) { return a->AnchoredPosition().y > b->AnchoredPosition().y; });
    for (std::size_t index = 0; index < sorted.size(); ++index) sorted[index]->SetSiblingIndex(int(index));
    return column;
}

void BetFieldBlackjack::AddChip(ChipBlackjack& chip, bool animate, bool playSound, const Object* from) {
    Object& column = ColumnFor(chip, animate);
    const int k = column.ChildCount();
    chip.Owner().SetParent(column);
    chip.Owner().SetScale(1);
    const float jitter = k == 0 ? 0 : 0.06f * CHIP_SIDE;
    const Vec2 target{Rng().Range(-jitter, jitter),
                      COLUMN_STEP * CHIP_SIDE * float(std::min(k, MAX_CHIPS_IN_COLUMN - 1))};
    // Only a dropped chip that founds its own column stays where it was let go.
    if (animate || k > 0) {
        const float time = Rng().Range(TIMES.chipFlightMin, TIMES.chipFlightMax);
        if (from) {
            Object& flying = chip.Owner();
            TweenValue(flying, 0, 1, time, [&flying, start = PlaceOf(*from), target](float share) {
                const Vec2 anchorOffset = flying.LocalPosition() - flying.AnchoredPosition();
                flying.At(Lerp(flying.Parent()->ToLocal(start()) - anchorOffset, target, share));
            }).SetEase(Ease::OutCubic);
        } else {
            TweenAnchoredMove(chip.Owner(), target, time).SetEase(Ease::OutCubic);
        }
        TweenRotation(chip.Owner(), Rng().Range(-20.f, 20.f), time);
        Sequence(chip)
            .Append(TweenScale(chip.Owner(), 1.25f, time / 2).SetEase(Ease::OutQuad))
            .Append(TweenScale(chip.Owner(), 1, time / 2).SetEase(Ease::InQuad));
    } else {
        chip.Owner().At(target);
    }
    m_chips.push_back(chip);
    if (playSound && HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    player->BetChanged();
}

void BetFieldBlackjack::RemoveChip(ChipBlackjack& chip, bool playSound) {
    const auto found = std::ranges::find_if(m_chips, [&chip](const Ref<ChipBlackjack>& own) { return own == &chip; });
    if (found == m_chips.end()) return; // Only the field's own chips come back from it.
    m_chips.erase(found);
    chip.Owner().Destroy();
    if (BlackjackController::Self) BlackjackController::Self->Stake(*player, kind, -chip.Value);
    if (playSound && HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    player->BetChanged();
}

void BetFieldBlackjack::PressedChip(ChipBlackjack& chip) {
    BlackjackController* game = BlackjackController::Self;
    if (!game || game->GameState() != BlackjackController::GameStates::Betting || kind != Kind::Left) return;
    if (TutorialBlackjack::Self && TutorialBlackjack::Self->Active()) return;
    if (game->bottomBar->GetPlayerId() != player->id) return;
    RemoveChip(chip, true);
}

void BetFieldBlackjack::RemoveLastChip() {
    if (!m_chips.empty()) RemoveChip(*m_chips.back(), true);
}

void BetFieldBlackjack::RemoveAllChips() {
    if (m_chips.empty()) return;
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    while (!m_chips.empty()) RemoveChip(*m_chips.back(), false);
}

Routine BetFieldBlackjack::PlaceFromRack(const Object& rack, std::int64_t value, bool animate, bool allIn) {
    if (value <= 0) co_return;
    std::vector<int> ids = allIn ? std::vector<int>{ALL_IN_ID} : BreakDown(value);
    HelperBlackjack& helper = *HelperBlackjack::Self;
    helper.PlaySound(HelperBlackjack::Sounds::Chip);
    Object& flights = *helper.canvas->Find("Flights");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        ChipBlackjack& chip = MakeChip(flights, id, allIn ? value : CHIP_VALUES[std::size_t(id)]);
        chip.Owner().SetWorldPosition(rack.WorldPosition());
        AddChip(chip, true, false, &rack);
        const std::size_t left = ids.size() - i - 1;
        if (animate && left > 0 && left % std::size_t(TIMES.maxChunkCount) == 0) {
            co_await Seconds(TIMES.chunkDelay);
            helper.PlaySound(HelperBlackjack::Sounds::Chip);
        }
    }
    co_await Seconds(TIMES.chipFlightMax + 0.05f);
}

Routine BetFieldBlackjack::HandOver(const Object& rack, float rate) {
    if (m_chips.empty()) co_return;
    HelperBlackjack& helper = *HelperBlackjack::Self;
    Object& flights = *helper.canvas->Find("Flights");
    for (Object* column : Owner().Children()) {
        if (column->IsBeingDestroyed() || column->ChildCount() == 0) continue;
        helper.PlaySound(HelperBlackjack::Sounds::Chip);
        const auto chipsOfColumn = column->Children();
        for (auto chipObject = chipsOfColumn.rbegin(); chipObject != chipsOfColumn.rend(); ++chipObject) {
            ChipBlackjack* chip = (*chipObject)->Find<ChipBlackjack>();
            const auto found =
                std::ranges::find_if(m_chips, [chip](const Ref<ChipBlackjack>& own) { return own == chip; });
            if (!chip || found == m_chips.end()) continue;
            m_chips.erase(found);
            // The chip leaves from its place on the field and goes to the rack, each where it stands as it goes.
            const auto from = PointOf(Owner(), Owner().ToLocal(chip->Owner().WorldPosition()));
            chip->Owner().SetParent(flights);
            const float time = Rng().Range(TIMES.chipFlightMin, TIMES.chipFlightMax);
            Object& flying = chip->Owner();
            TweenWorldMoveBetween(flying, from, PlaceOf(rack), time)
                .SetEase(Ease::InOutQuad)
                .OnComplete(flying, [&flying] { flying.Destroy(); });
            TweenAlpha(flying, 0.6f, time);
        }
        co_await Seconds(rate);
    }
    player->BetChanged();
    co_await Seconds(TIMES.chipFlightMax + 0.1f);
}

void BetFieldBlackjack::Update() {
    for (Object* column : Owner().Children())
        if (column->ChildCount() == 0 && !column->IsBeingDestroyed()) column->Destroy();
}

} // namespace Quorvel::Casino::Blackjack
