/*
 * Runs the cards, chips, bet fields and hands of the table, with the state changes and the
 * animations that go with them. A chip made by MakeChip reaches a field through AddChip, which
 * finds it a column, raises the bet and may charge the seat; RemoveChip undoes this, and HandOver
 * flies the chips away without a refund. A card reaches a hand through AddCard and counts in the
 * sum once RegisterCard sees it face up. Results go through AnimateResultText, which swaps the
 * label by SetResult while its text is faded out. The longer animations are routines, so their
 * final state holds only after they have been awaited to the end.
 */
#include "blackjack/table/pieces.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "core/defs/chips.h"
#include "core/defs/games_defs.h"
#include "core/services/the.h"
#include "core/util/money.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "kit/cards.h"
#include "kit/chips.h"

#include <cmath>
#include <numbers>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr Color SUM_BG = Color::Hex(0x0b0a16, 0.9f);
constexpr Color SUM_WIN = Color::Hex(0x1d8a4c, 0.95f);
constexpr Color SUM_LOSS = Color::Hex(0xa3202b, 0.95f);
constexpr Color SUM_TEXT_BLACKJACK = Palette::GOLD_LIGHT;
constexpr float SUM_OFFSET = 18;
constexpr float COLUMN_STEP = 0.09f; // Of a chip's side, from chip to chip.
constexpr int MAX_CHIPS_IN_COLUMN = 10;
constexpr float ALLOWED_OVERLAP = 0.1f;
constexpr float FIRST_COLUMN_DROP = 0.3f; // Of a chip's side, below the ring's middle.

// One named stream serves all the random draws here, the choice of a column as well as flight
// times and angles, so an added draw shifts the ones that follow it.
Random& Rng() {
    return Random::Stream("blackjack");
}

} // namespace

// Cards

void CardBlackjack::Init(int id, bool cutCard) {
    // Visible is left as it was, so the picture shows the side already set; ShowAt or Turn changes
    // it.
    ID = id;
    Value = CardValue(id);
    CutCard = cutCard;
    Refresh();
}

// The cut card has one picture for both sides, so turning it changes Visible but not what is seen.
void CardBlackjack::Refresh() {
    if (CutCard)
        picture->SetSprite("blackjack/cut_card");
    else
        picture->SetSprite(Visible ? CardSprite(KitCard(ID)) : CardBackSprite(GamesDefs::ID_CASINO_OFFLINE));
}

// The sprite changes at 90 degrees, when the card stands edge-on and the swap can't be seen.
// Visible therefore turns true halfway through, before the card lies flat again; code that needs
// the finished turn must check the flip angle too, as AddCard does.
Routine CardBlackjack::Turn(bool faceUp, float seconds) {
    if (Visible == faceUp) co_return;
    co_await TweenFlip(*body, {0, 90}, seconds / 2).SetEase(Ease::Linear);
    Visible = faceUp;
    Refresh();
    co_await TweenFlip(*body, {0, 0}, seconds / 2).SetEase(Ease::Linear);
}

// Bet fields

void ChipBlackjack::SetGlow(bool on) {
    if (glow) glow->Owner().SetActive(on && !AllIn);
}

// Whether the chip can be used is read only at this call, so the shadow has to be set again after
// that changes.
void ChipBlackjack::SetShadow(bool on) {
    if (shadow) shadow->Owner().SetActive(on && !AllIn && Owner().IsInteractable());
}

// The kit id serves the name and the picture only. The chip keeps the table's own id, so an all-in
// chip carries ALL_IN_ID and the whole amount as its value.
ChipBlackjack& MakeChip(Object& parent, int id, std::int64_t value) {
    const int kitId = id == ALL_IN_ID ? Chips::CHIP_ALLIN_ID : id;
    Object& object = Instantiate(parent, [kitId, id, value](Object& holder) -> Object& {
        Image& image = AddChip(holder, ChipName(kitId), kitId, CHIP_SIDE);
        ChipBlackjack& chip = image.Owner().Add<ChipBlackjack>();
        chip.picture = image;
        chip.ID = id;
        chip.Value = value;
        chip.AllIn = id == ALL_IN_ID;
        image.SetBlocksInput(false);
        // A tap on a chip of the betting seat's field takes it back.
        image.Owner().Add<Button>().onClick.Connect(chip, [&chip] {
            // The field is looked up at the tap, not when the chip is made, because a chip changes
            // parents as it moves. A chip that lies in no field ignores the tap.
            if (BetFieldBlackjack* field = chip.Owner().FindInParents<BetFieldBlackjack>()) field->PressedChip(chip);
        });
        return image.Owner();
    });
    return object.Get<ChipBlackjack>();
}

// The field's own bet changes in any state, but the record follows only during betting. Chips that
// leave a field later, as in HandOver, thus don't touch the stored bet. The insurance bet is not
// recorded.
void BetFieldBlackjack::SetBet(std::int64_t bet) {
    m_bet = bet;
    BlackjackController* game = BlackjackController::Self;
    if (!game || game->GameState() != BlackjackController::GameStates::Betting || kind == Kind::Insurance) return;
    auto& stored = kind == Kind::Left ? Record().leftBetFieldMoney : Record().rightBetFieldMoney;
    stored[std::size_t(player->id)] = bet;
}

// Tries the points one chip side away from each column, in steps of one degree, and returns
// nothing when none is free. Columns that are empty but not yet destroyed still take up room here,
// unlike in ColumnFor.
std::optional<Vec2> BetFieldBlackjack::FreeColumnSpace(float side) const {
    const Vec2 size = Owner().Size();
    const float o = ALLOWED_OVERLAP * side;
    const auto columns = Owner().Children();
    std::vector<Object*> live;
    for (Object* column : columns)
        if (!column->IsBeingDestroyed()) live.push_back(column);
    // The first column stands low in the ring, so that its stack grows towards the cards without reaching them.
    if (live.empty()) return Vec2{0, -FIRST_COLUMN_DROP * side};
    const auto overlaps = [&](Vec2 at, const Object* except) {
        for (const Object* column : live) {
            // The column the point was measured from must be left out: at 45 degrees the point is
            // only about 0.71 of a side away on both axes and would count as an overlap, though it
            // is a full side away.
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
        // Heights within half a unit count as equal, and then a point must be more than half a
        // unit nearer the middle to win. Rounding noise between neighbouring angles so doesn't
        // decide, and a near tie keeps the point found first.
        if (std::abs(a.y - b.y) > 0.5f) return a.y < b.y;
        return std::abs(a.x) < std::abs(b.x) - 0.5f;
    };
    for (const Object* column : live)
        for (int angle = 0; angle < 360; ++angle) {
            const float radians = float(angle) * 0.017453292f;
            const Vec2 at = column->AnchoredPosition() + Vec2{std::cos(radians), std::sin(radians)} * side;
            const Vec2 corner = at + size / 2.f;
            // Positions are measured from the field's middle, corner from its edge. In a field 200
            // wide with a side of 60, o is 6, so corner.x must lie between 6 and 194 and at.x
            // between -94 and 94. This bounds the column's middle; its chips may reach further
            // out.
            if (corner.x <= o || corner.x >= size.x - o || corner.y <= o || corner.y >= size.y - o) continue;
            if (!overlaps(at, column) && (!best || better(at, *best))) best = at;
        }
    return best;
}

// Picks the chip's column in order: one with the same value, then a place that depends on how the
// chip arrives. A new column is returned empty, and Update destroys empty columns, so the caller
// must put the chip in it at once, as AddChip does.
Object& BetFieldBlackjack::ColumnFor(const ChipBlackjack& chip, bool animate) {
    std::vector<Object*> live;
    for (Object* column : Owner().Children())
        if (!column->IsBeingDestroyed() && column->ChildCount() > 0) live.push_back(column);
    // The first column that already holds a chip of the same value.
    for (Object* column : live)
        for (const Object* other : column->Children())
            if (const auto* held = other->Find<ChipBlackjack>(); held && held != &chip && held->Value == chip.Value)
                return *column;
    std::optional<Vec2> place;
    if (animate) {
        place = FreeColumnSpace(CHIP_SIDE);
        if (!place && !live.empty()) return *live[std::size_t(Rng().Range(0, int(live.size())))];
    } else {
        // A dropped chip joins the column it lies on, or founds one where it lies.
        const Vec2 at = Owner().ToLocal(chip.Owner().WorldPosition());
        // Eight tenths of a side: a chip dropped nearer than that to a column's middle on both
        // axes joins it, and one that only grazes its edge founds its own.
        const float inner = CHIP_SIDE * (1 - 2 * ALLOWED_OVERLAP);
        for (Object* column : live)
            if (std::abs(column->AnchoredPosition().x - at.x) < inner &&
                std::abs(column->AnchoredPosition().y - at.y) < inner)
                return *column;
        const Vec2 half = Owner().Size() / 2.f;
        place = Vec2{std::clamp(at.x, -half.x, half.x), std::clamp(at.y, -half.y, half.y)};
    }
    // The fallback to the middle serves a flying chip that found no free place while no column
    // holds a chip, which can happen when emptied columns still fill the field.
    Object& column =
        AddGroup(Owner(), "Column" + std::to_string(chip.ID), place.value_or(Vec2{0, 0}), {CHIP_SIDE, CHIP_SIDE});
    // Lower columns are drawn over higher ones.
    std::vector<Object*> sorted = Owner().Children();
    // Sorted from the highest to the lowest, so that the lowest column gets the last sibling index
    // and is drawn last.
    std::ranges::sort(
        sorted, [](const Object* a, const Object* b) { return a->AnchoredPosition().y > b->AnchoredPosition().y; });
    for (std::size_t index = 0; index < sorted.size(); ++index) sorted[index]->SetSiblingIndex(int(index));
    return column;
}

// Makes the chip part of the bet at once, while its flight still runs. BetChanged comes last, so
// that the seat sees the new bet and the new money together.
void BetFieldBlackjack::AddChip(ChipBlackjack& chip, bool animate, bool updateMoney, bool playSound) {
    Object& column = ColumnFor(chip, animate);
    // Counted before the chip joins, so k is the number of chips under it. The first lies at
    // height 0, the fourth (k = 3) at 0.27 of a side, and from the tenth on they share 0.81, which
    // keeps a tall stack from growing further.
    const int k = column.ChildCount();
    chip.Owner().SetParent(column);
    chip.Owner().SetScale(1);
    const float jitter = k == 0 ? 0 : 0.06f * CHIP_SIDE;
    const Vec2 target{Rng().Range(-jitter, jitter),
                      COLUMN_STEP * CHIP_SIDE * float(std::min(k, MAX_CHIPS_IN_COLUMN - 1))};
    // Only a dropped chip that founds its own column stays where it was let go.
    if (animate || k > 0) {
        const float time = Rng().Range(TIMES.chipFlightMin, TIMES.chipFlightMax);
        TweenAnchoredMove(chip.Owner(), target, time).SetEase(Ease::OutCubic);
        TweenRotation(chip.Owner(), Rng().Range(-20.f, 20.f), time);
        Sequence(chip)
            .Append(TweenScale(chip.Owner(), 1.25f, time / 2).SetEase(Ease::OutQuad))
            .Append(TweenScale(chip.Owner(), 1, time / 2).SetEase(Ease::InQuad));
    } else {
        // Here k is 0, so the target is the column's own middle, which ColumnFor has put at the
        // drop point, clamped to the field.
        chip.Owner().At(target);
    }
    m_chips.push_back(chip);
    SetBet(Casino::Money::Add(m_bet, chip.Value));
    // Without updateMoney the bet grows and the seat's money stays as it is.
    if (updateMoney) player->AddMoney(-chip.Value);
    if (playSound && HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    player->BetChanged();
}

void BetFieldBlackjack::Refund(std::int64_t value) {
    player->AddMoney(value);
}

// Takes the chip off the list before the money moves, so a second call for the same chip finds
// nothing and can't refund it twice.
void BetFieldBlackjack::RemoveChip(ChipBlackjack& chip, bool playSound) {
    const auto found = std::ranges::find_if(m_chips, [&chip](const Ref<ChipBlackjack>& own) { return own == &chip; });
    if (found == m_chips.end()) return; // Only the field's own chips come back from it.
    m_chips.erase(found);
    chip.Owner().Destroy();
    SetBet(m_bet - chip.Value);
    Refund(chip.Value);
    if (playSound && HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    player->BetChanged();
}

// Chips come back by a tap only from the left field of the seat that the bottom bar is serving,
// during betting and outside the tutorial.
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
    // One sound for the whole lot; the single removals below are silent. The loop ends because
    // RemoveChip erases the last chip each time.
    if (HelperBlackjack::Self) HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Chip);
    while (!m_chips.empty()) RemoveChip(*m_chips.back(), false);
}

// An amount of zero or less returns at once, without sound or wait. An all-in amount is a single
// chip that carries the whole value.
Routine BetFieldBlackjack::PlaceFromRack(Vec2 rack, std::int64_t value, bool updateMoney, bool animate, bool allIn) {
    if (value <= 0) co_return;
    std::vector<int> ids = allIn ? std::vector<int>{ALL_IN_ID} : BreakDown(value);
    HelperBlackjack& helper = *HelperBlackjack::Self;
    helper.PlaySound(HelperBlackjack::Sounds::Chip);
    Object& flights = *helper.canvas->Find("Flights");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        ChipBlackjack& chip = MakeChip(flights, id, allIn ? value : CHIP_VALUES[std::size_t(id)]);
        chip.Owner().SetWorldPosition(rack);
        AddChip(chip, true, updateMoney, false);
        const std::size_t left = ids.size() - i - 1;
        // Counting the chips still left puts the odd group first: with 12 chips and a
        // maxChunkCount of 5, the pauses come when 10 and 5 are left, so the groups are 2, 5 and
        // 5.
        if (animate && left > 0 && left % std::size_t(TIMES.maxChunkCount) == 0) {
            co_await Seconds(TIMES.chunkDelay);
            helper.PlaySound(HelperBlackjack::Sounds::Chip);
        }
    }
    // Flight times are random up to chipFlightMax, so this wait outlasts the last chip's flight.
    co_await Seconds(TIMES.chipFlightMax + 0.05f);
}

// Empties the field without paying the seat. The total is in handedOver only once the routine has
// ended; until then it reads 0.
Routine BetFieldBlackjack::HandOver(Vec2 target, float rate) {
    handedOver = 0;
    if (m_chips.empty()) co_return;
    HelperBlackjack& helper = *HelperBlackjack::Self;
    Object& flights = *helper.canvas->Find("Flights");
    std::int64_t arriving = 0;
    for (Object* column : Owner().Children()) {
        if (column->IsBeingDestroyed() || column->ChildCount() == 0) continue;
        helper.PlaySound(HelperBlackjack::Sounds::Chip);
        // A copy, because SetParent below takes the chips out of the column during the loop. It is
        // walked backwards, so the top chip leaves first.
        const auto chipsOfColumn = column->Children();
        for (auto chipObject = chipsOfColumn.rbegin(); chipObject != chipsOfColumn.rend(); ++chipObject) {
            ChipBlackjack* chip = (*chipObject)->Find<ChipBlackjack>();
            const auto found =
                std::ranges::find_if(m_chips, [chip](const Ref<ChipBlackjack>& own) { return own == chip; });
            if (!chip || found == m_chips.end()) continue;
            m_chips.erase(found);
            SetBet(m_bet - chip->Value);
            arriving += chip->Value;
            chip->Owner().SetParent(flights);
            const float time = Rng().Range(TIMES.chipFlightMin, TIMES.chipFlightMax);
            Object& flying = chip->Owner();
            TweenWorldMove(flying, target, time).SetEase(Ease::InOutQuad).OnComplete(flying, [&flying] {
                flying.Destroy();
            });
            TweenAlpha(flying, 0.6f, time);
        }
        co_await Seconds(rate);
    }
    player->BetChanged();
    co_await Seconds(TIMES.chipFlightMax + 0.1f);
    handedOver = arriving;
}

// Sweeps up columns whose last chip has gone, whichever way it left.
void BetFieldBlackjack::Update() {
    for (Object* column : Owner().Children())
        if (column->ChildCount() == 0 && !column->IsBeingDestroyed()) column->Destroy();
}

// Hands

float HandBlackjack::RestingScale() const {
    return isDealer ? CARD_SCALE_SMALL : CARD_SCALE_NORMAL;
}

// Centres the row on the hand's middle. Three cards stand at -step, 0 and +step, and at a seat
// each one lies 6 units lower than the one before; the dealer's stay level.
Vec2 HandBlackjack::CardPlace(int index, int count) const {
    const float step = TIMES.cardSpacing * CARD_WIDTH;
    return {-step * float(count - 1) / 2 + step * float(index), -6.0f * float(index) * (isDealer ? 0 : 1)};
}

// An alignToCount above 1 gives the card its place in a row of that many, so the first of two goes
// straight to -step / 2 and needn't move later. Otherwise the earlier cards slide over to make
// room.
Routine HandBlackjack::AddCard(CardBlackjack& card, bool hidden, int alignToCount) {
    cards.push_back(card);
    const int n = int(cards.size());
    card.Owner().SetParent(*cardField);
    card.body->Child("Shadow").SetAlpha(1);
    TweenScale(card.Owner(), 1, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    if (alignToCount <= 1)
        for (int index = 0; index + 1 < n; ++index)
            TweenAnchoredMove(cards[std::size_t(index)]->Owner(), CardPlace(index, n), 0.15f).SetEase(Ease::Linear);
    const Vec2 place = alignToCount > 1 ? CardPlace(n - 1, std::max(alignToCount, n)) : CardPlace(n - 1, n);
    const float angle = Rng().Range(-TIMES.cardAngleRange, TIMES.cardAngleRange);
    TweenRotation(card.Owner(), angle, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    // Visible equal to hidden means that the wrong side is showing. The turn runs alongside the
    // flight and isn't awaited here.
    if (card.Visible == hidden) card.StartRoutine(card.Turn(!hidden, TIMES.cardRotationTime));
    co_await TweenAnchoredMove(card.Owner(), place, TIMES.cardAnimationTime).SetEase(Ease::OutExpo);
    // Waits for the flat card as well as the face, since Visible is already true at mid-turn.
    if (!hidden) co_await Until([&card] { return card.Visible && card.body->Flip().y == 0; });
    RegisterCard(card);
}

// A face-down card is passed over, so a hidden one needs another call after it has been turned up.
// Calling twice for an open card would count it twice.
void HandBlackjack::RegisterCard(const CardBlackjack& card) {
    if (!card.Visible) return;
    sum.Add(card.Value);
    UpdateLabel();
}

// The card leaves the hand but is not destroyed; it passes to the caller. A face-down card was
// never counted, so nothing is taken off the sum for it.
CardBlackjack* HandBlackjack::RemoveCard() {
    if (cards.empty()) return nullptr;
    CardBlackjack* card = cards.back().Get();
    cards.pop_back();
    if (card->Visible) sum.Remove(card->Value);
    UpdateLabel();
    return card;
}

void HandBlackjack::UpdateLabel() {
    if (sum.cardSum == 0 || cards.empty()) return;
    // Once a result is set its text stays, and this call only fits the label's size and place to
    // it.
    if (result == Results::None) sumText->SetText(sum.Label());
    const float width = sumText->PreferredSize().x + 2 * SUM_OFFSET;
    // A text 30 wide gives 66 with its margins and is widened to 76; one 60 wide gives 96.
    sumBg->Owner().SetWidth(std::max(width, 76.f));
    sumText->Owner().SetWidth(std::max(width, 76.f));
    if (isDealer) {
        // The dealer's sum stands to the right of the cards, clear of the rack above.
        const float step = TIMES.cardSpacing * CARD_WIDTH;
        const float right = (CARD_WIDTH + step * float(std::max(GetCardCount() - 1, 0))) / 2;
        sumBg->Owner().At({right + std::max(width, 76.f) / 2 + 14, 0});
    } else {
        sumBg->Owner().At({0, CARD_SIZE.y / 2 + 34});
    }
    // A fully faded label is about to appear anew, so the last result's colours are cleared before
    // it fades in.
    if (sumBg->Owner().Alpha() == 0) {
        sumBg->SetColor(SUM_BG);
        sumText->SetColor(WHITE);
        TweenAlpha(sumBg->Owner(), 1, TIMES.resultFadeSpeed);
    }
}

// Sibling indices compare only under one parent, so nothing happens when hand and field have
// different ones.
void HandBlackjack::DrawOverField(bool over) {
    if (!betField || betField->Owner().Parent() != Owner().Parent()) return;
    const int field = betField->Owner().SiblingIndex();
    if (over)
        Owner().SetAsLastSibling();
    else if (Owner().SiblingIndex() > field)
        Owner().SetSiblingIndex(field); // Just under the field, still over the felt's ring.
}

Routine HandBlackjack::Activate(bool value) {
    // The sound marks a real change only; the scaling below is awaited even when the state stays
    // the same.
    if (active != value && HelperBlackjack::Self)
        HelperBlackjack::Self->PlaySound(value ? HelperBlackjack::Sounds::CardsPick
                                               : HelperBlackjack::Sounds::CardsPut);
    active = value;
    DrawOverField(value);
    co_await TweenScale(Owner(), value ? 1 : RestingScale(), TIMES.activeHandScaleTime);
}

std::int64_t HandBlackjack::GetWinValue(bool includeBet) const {
    const bool insured = player && player->Insured;
    const std::int64_t insurance = player && player->insuranceBetField ? player->insuranceBetField->Bet() : 0;
    // Qualified, because the member of the same name hides the free function that holds the payout
    // rules.
    return Blackjack::GetWinValue(result, betField->Bet(), insured, insurance, includeBet);
}

// The result is stored first, since UpdateLabel would otherwise write the sum over the new text.
// None only fades the label out and leaves its old text in place.
void HandBlackjack::SetResult(Results newResult) {
    result = newResult;
    if (newResult == Results::None) {
        TweenAlpha(sumBg->Owner(), 0, TIMES.resultFadeSpeed);
        return;
    }
    std::string text = ResultName(newResult);
    if (!isDealer && newResult != Results::Push) {
        const std::int64_t value = GetWinValue(true);
        text += (value > 0 ? " +" : " ") + HelperBlackjack::FormatMoney(value);
    }
    sumText->SetText(text);
    if (newResult == Results::Blackjack) sumText->SetColor(SUM_TEXT_BLACKJACK);
    UpdateLabel();
}

Routine HandBlackjack::AnimateResultText(Results newResult) {
    if (result == newResult) co_return;
    const bool human = player && player->IsHuman() && !isDealer;
    // The lost bets are cleared and saved before the first wait, so the record is right even if
    // the animation is cut short. They are written directly because SetBet stores only during
    // betting.
    if (!isDealer && (newResult == Results::Loss || newResult == Results::Bust)) {
        Record().leftBetFieldMoney[std::size_t(player->id)] = 0;
        Record().rightBetFieldMoney[std::size_t(player->id)] = 0;
        The::SaveData();
    }
    if (!active) co_await Activate(true);
    co_await Seconds(TIMES.activeHandScaleTime);
    co_await TweenAlpha(*sumText, 0, TIMES.resultFadeSpeed).SetEase(Ease::Linear);
    // Done while the text is invisible, so its change of wording and width isn't seen as a jump.
    SetResult(newResult);
    TweenAlpha(*sumText, 1, TIMES.resultFadeSpeed).SetEase(Ease::Linear);
    if (newResult == Results::Win) TweenColor(*sumBg, SUM_WIN, TIMES.resultFadeSpeed);
    if (newResult == Results::Loss || newResult == Results::Bust) TweenColor(*sumBg, SUM_LOSS, TIMES.resultFadeSpeed);
    if (human && HelperBlackjack::Self) {
        using enum HelperBlackjack::Sounds;
        switch (newResult) {
        case Results::Win: HelperBlackjack::Self->PlaySound(ResultPositive); break;
        case Results::Blackjack: HelperBlackjack::Self->PlaySound(ResultBlackjack); break;
        case Results::Loss:
        case Results::Bust: HelperBlackjack::Self->PlaySound(ResultNegative); break;
        default: break;
        }
    }
    co_await Seconds(TIMES.resultFadeSpeed * 3);
    if (human && HelperBlackjack::Self) HelperBlackjack::Self->UpdateTopBars(true);
    // The dealer's hand stays active after its result.
    if (!isDealer) co_await Activate(false);
}

// Lets go of the cards without destroying them, and leaves active and ResultShown as they are.
void HandBlackjack::ResetHand() {
    sum = {};
    cards.clear();
    SetResult(Results::None);
    // A blackjack has left the text gold.
    sumText->SetColor(WHITE);
    DoubleDownDone = false;
    CanDoubleDown = false;
}

} // namespace Quorvel::Casino::Blackjack
