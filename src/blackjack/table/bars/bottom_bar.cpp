/*
 * Runs the player's controls under the table: the scrolling chip bar, the betting buttons and the
 * Hit, Stand and Double buttons. UpdateButtons derives what is shown and usable from the game
 * state, the table record and `tempMoney`, the amount the betting seat may still put down. Taps,
 * dropped copies and Last Bet all end in the controller's Stake, followed by chips laid on the
 * seat's left bet field. The playing buttons only pass a decision to the controller. Scrolling is
 * kept as a position from 0 to 1, converted to and from chip numbers by the chip spacing.
 */
#include "blackjack/table/bars/bottom_bar.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/scene/time.h"
#include "kit/chips.h"

#include <cmath>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr float ALPHA_BTN_ACTIVE = 1;
constexpr float ALPHA_BTN_INACTIVE = 0.6f;
// Covers the whole swap: 0.25 seconds to shrink one button and 0.25 to grow the other.
constexpr float DURATION_CHANGE_DEAL_BTN = 0.5f;

using GameStates = BlackjackController::GameStates;

} // namespace

void BottomBarBlackjack::Start() {
    chipBarScrollRect->onValueChanged.Connect(*this, [this](Vec2) { BarScrolled(); });
    // Called once by hand, so that arrows and fading are right before the first scroll event
    // arrives.
    BarScrolled();
}

// Blocks the arrows, ScrollBy and ScrollToPosition, but not ScrollToChip, so code can still move a
// locked bar.
void BottomBarBlackjack::SetDisableScroll(bool value) {
    disableScroll = value;
    chipBarScrollRect->horizontal = !value;
    BarScrolled();
}

// How far the chips overhang the view: eight chips 100 apart in a view 500 wide give 300. The
// lower limit of 1 keeps the divisions by this range valid when all chips fit.
float BottomBarBlackjack::ScrollRange() const {
    return std::max(chipSpacing * float(CHIP_COUNT) - chipBarScrollRect->Owner().Size().x, 1.f);
}

// Gives the chip count up to the view's right edge, not the left. With spacing 100, width 500 and
// range 300, a position of 1/3 gives (100 + 500) / 100 = 6.
int BottomBarBlackjack::GetScrolledChipID() const {
    const float p = chipBarScrollRect->NormalizedPosition().x;
    return int(std::nearbyint((p * ScrollRange() + chipBarScrollRect->Owner().Size().x) / chipSpacing));
}

// The inverse of GetScrolledChipID: it brings the end of the first `id` chips to the right edge.
// With the same numbers, 6 gives (600 - 500) / 300 = 1/3. Clamping lets callers pass numbers
// beyond either end.
void BottomBarBlackjack::ScrollToChip(int id) {
    if (!TutorialActive()) scrollTween.Kill();
    const float from = chipBarScrollRect->NormalizedPosition().x;
    const float to =
        std::clamp((chipSpacing * float(id) - chipBarScrollRect->Owner().Size().x) / ScrollRange(), 0.f, 1.f);
    scrollTween = TweenValue(*this, from, to, chipBarScrollTime, [this](float value) {
                      chipBarScrollRect->SetNormalizedPosition(Axis::Horizontal, value);
                  }).SetEase(Ease::OutExpo);
}

void BottomBarBlackjack::ScrollBy(int amount) {
    if (disableScroll) return;
    ScrollToChip(GetScrolledChipID() + amount);
}

void BottomBarBlackjack::ScrollToCenter(std::int64_t value) {
    for (const auto& chip : chips)
        if (chip->Value == value) {
            // The target is the right edge, so half a view is added. With five chips in view, ID 4
            // gives 4 + 2 + 1 = 7, which leaves two chips on either side unless the bar's end is
            // reached.
            ScrollToChip(chip->ID + visibleChipCount / 2 + 1);
            ChipBlackjack& found = *chip;
            // The tutorial hears of it only once the scroll time is over, and may be gone by then,
            // hence the check inside.
            Invoke(chipBarScrollTime, [&found] {
                if (TutorialBlackjack::Self) TutorialBlackjack::Self->ChipBarScrolled(found);
            });
            return;
        }
}

void BottomBarBlackjack::BarScrolled() {
    const float p = chipBarScrollRect->NormalizedPosition().x;
    // The 2% margin turns an arrow off just before its end, so a position of 0.01 already counts
    // as fully left.
    leftScrollButton->SetInteractable(p > 0.02f && !disableScroll && !Record().tutorial);
    rightScrollButton->SetInteractable(p < 0.98f && !disableScroll && !Record().tutorial);
    // Chips fade out as they slide past either edge.
    const float width = chipBarScrollRect->Owner().Size().x;
    for (const auto& chip : chips) {
        // Distance of the chip's centre from the left edge of the view, which moves with the
        // content.
        const float d =
            chipBarContent->AnchoredPosition().x + chipBarContent->Size().x / 2 + chip->Owner().AnchoredPosition().x;
        const float w = chipSpacing;
        // Fading spans one chip spacing around the edge. With spacing 100, a centre 50 inside is
        // opaque, one on the edge has alpha 0.5, and one 50 outside is invisible.
        float alpha = 1;
        if (d < w / 2)
            alpha = std::clamp((d - w / 2) / w + 1, 0.f, 1.f);
        else if (d > width - w / 2)
            alpha = std::clamp((width - w / 2 - d) / w + 1, 0.f, 1.f);
        chip->Owner().SetAlpha(alpha);
        // A chip half out of view neither glows nor casts its shadow.
        if (alpha < 1) chip->SetGlow(false);
        chip->SetShadow(alpha >= 1);
    }
}

// A lone human seat may use all the money. With more, TempMoney also takes the number of human
// seats still to the right: with all three human and seat 0 active, that is 2.
void BottomBarBlackjack::UpdateTempMoney() {
    const BlackjackPlayerData& table = Record();
    const int humans = CountHumanSeats(table);
    if (humans < 2) {
        tempMoney = table.money;
        return;
    }
    BlackjackController::Self->CheckActivePlayerId();
    const int active = BlackjackController::Self->activePlayerId;
    int after = 0;
    for (int seat = active + 1; seat < SEATS; ++seat) after += table.playerYouActive[std::size_t(seat)] ? 1 : 0;
    tempMoney = TempMoney(table.money, humans, after);
}

// Falls back from the active seat to the lowest human one, and to seat 1 when there is none. The
// result is thus a usable index but no proof of a human seat, so code that bets must still check
// playerYouActive.
int BottomBarBlackjack::GetPlayerId() const {
    BlackjackController& game = *BlackjackController::Self;
    if (game.activePlayerId >= 0 && game.Seat(game.activePlayerId).IsHuman() &&
        Record().playerYouActive[std::size_t(game.activePlayerId)])
        return game.activePlayerId;
    const int lowest = LowestHumanSeat(Record());
    return lowest >= 0 ? lowest : 1;
}

void BottomBarBlackjack::SetButton(FacedButton& button, bool interactable) {
    button.SetInteractable(interactable);
    button.Owner().SetAlpha(interactable ? ALPHA_BTN_ACTIVE : ALPHA_BTN_INACTIVE);
}

// Rebuilds the bar from the current state, so it can be called after any change. The flag also
// scrolls the bar to the last chip the seat can afford.
void BottomBarBlackjack::UpdateButtons(bool scrollToLastAvailableChip) {
    BlackjackController* game = BlackjackController::Self;
    if (!game) return;
    const BlackjackPlayerData& table = Record();
    const bool tutorial = TutorialActive();
    const bool betting = game->GameState() == GameStates::Betting;
    // 1. While bets are taken: what the betting seat may still put down (`b` is its bet, `m` what Last Bet would
    //    make it, an all-in being its whole stake again), which chips it can afford, and the betting buttons.
    if (betting) {
        // Must come first: the chips and buttons below are all judged by tempMoney.
        UpdateTempMoney();
        const int seat = GetPlayerId();
        const bool hasSeat = table.playerYouActive[std::size_t(seat)];
        const std::int64_t b = hasSeat ? game->Seat(seat).LeftBetField->Bet() : 0;
        // With 200 on the field and 800 left, a remembered all-in makes this 1000.
        const std::int64_t m = !hasSeat                                ? 0
                               : table.lastBetAllIn[std::size_t(seat)] ? b + tempMoney
                                                                       : table.lastBet[std::size_t(seat)];
        int lastAvailable = 0;
        for (const auto& chip : chips) {
            // In the tutorial only the chip of the taught value works, and only until a bet lies
            // on the field.
            const bool usable = hasSeat && chip->Value <= tempMoney &&
                                !(tutorial && (b > 0 || chip->Value != TutorialBlackjack::Self->chipValue));
            chip->Owner().SetInteractable(usable);
            SetChipAffordable(*chip->picture, chip->ID, usable);
            chip->SetShadow(true);
            if (usable) lastAvailable = chip->ID;
        }
        const bool allIn = hasSeat && tempMoney > 0 && !tutorial && CountHumanSeats(table) <= 1;
        allInChip->Owner().SetInteractable(allIn);
        allInChip->Owner().SetAlpha(allIn ? 1 : 0.5f);
        // One is added because ScrollToChip takes a count up to the right edge; this leaves the
        // chip itself just inside it.
        if (scrollToLastAvailableChip) ScrollToChip(lastAvailable + 1);
        // The bet on the field counts as available, since LastBet removes it first: with 50 down
        // and 100 left, a last bet of 120 is allowed. An equal bet greys the button, as pressing
        // it would change nothing.
        SetButton(*buttonLastBet, m > 0 && b + tempMoney >= m && b != m && !tutorial);
        for (FacedButton* button : {buttonUndoBet.Get(), buttonClearBet.Get()}) SetButton(*button, b > 0 && !tutorial);
        SetButton(*buttonPlayerReady, b > 0);
        SetButton(*buttonNextHand, b > 0);
        CheckReadyButton();
        if (!betButtons->IsActiveSelf()) betButtons->SetActive(true);
        // Runs after the chip loop, which gave every chip a shadow, to take it away again from
        // chips at the edges.
        BarScrolled();
    } else if (betButtons->IsActiveSelf()) {
        betButtons->SetActive(false);
    }
    chipBarScrollRect->Owner().Parent()->SetActive(betting);

    // 2. While a human seat plays: Hit and Stand, and Double where the hand may double, take a press only while a
    //    choice is awaited. Between two choices they stay in sight, greyed, unless the seat's only hand was
    //    settled already.
    PlayerBlackjack* active = game->ActivePlayer.Get();
    if (active && active->IsHuman()) {
        // Only the waiting state can hide the buttons from an active human seat.
        bool show = true;
        if (game->GameState() == GameStates::Playing) {
            SetButton(*buttonHit, true);
            SetButton(*buttonStand, true);
            SetButton(*buttonDoubleDown, active->ActiveHand && active->ActiveHand->State().canDouble);
        } else if (game->GameState() == GameStates::Waiting) {
            for (FacedButton* button : {buttonHit.Get(), buttonStand.Get(), buttonDoubleDown.Get()})
                SetButton(*button, false);
            show = active->HasSplit() || !active->LeftHand->Settled();
        }
        if (gameplayButtons->IsActiveSelf() != show) gameplayButtons->SetActive(show);
    } else if (gameplayButtons->IsActiveSelf()) {
        gameplayButtons->SetActive(false);
    }
}

// With humans on seats 0 and 2, Next Hand shows while seat 0 bets and Deal once seat 2 does. A
// lone human gets Deal straight away.
void BottomBarBlackjack::CheckReadyButton() {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting) return;
    const BlackjackPlayerData& table = Record();
    int lastHuman = -1;
    for (int seat = 0; seat < SEATS; ++seat)
        if (table.playerYouActive[std::size_t(seat)]) lastHuman = seat;
    const bool nextHand =
        BlackjackController::MULTIHAND && CountHumanSeats(table) > 1 && game.activePlayerId < lastHuman;
    SetDealButton(!nextHand);
}

void BottomBarBlackjack::SetDealButton(bool toDeal) {
    // The first call sets both buttons directly, without animation. It also leaves the hidden one
    // at scale 0, from which its later growth starts.
    if (!std::exchange(readyBtnFirstTimeFlag, true)) {
        dealShown = toDeal;
        buttonPlayerReady->Owner().SetScale(toDeal ? 1 : 0).SetActive(toDeal);
        buttonNextHand->Owner().SetScale(toDeal ? 0 : 1).SetActive(!toDeal);
        return;
    }
    if (dealShown == toDeal) return;
    RestartRoutine(&BottomBarBlackjack::ChangeDealButtonCoroutine, toDeal);
}

Routine BottomBarBlackjack::ChangeDealButtonCoroutine(bool toDeal) {
    Object& outgoing = toDeal ? buttonNextHand->Owner() : buttonPlayerReady->Owner();
    Object& incoming = toDeal ? buttonPlayerReady->Owner() : buttonNextHand->Owner();
    TweenScale(outgoing, 0, DURATION_CHANGE_DEAL_BTN * 0.5f).SetEase(Ease::InBack);
    co_await Seconds(DURATION_CHANGE_DEAL_BTN * 0.5f);
    // Recorded only at the halfway point, when the buttons really change places.
    dealShown = toDeal;
    outgoing.SetActive(false);
    incoming.SetActive(true);
    TweenScale(incoming, 1, DURATION_CHANGE_DEAL_BTN * 0.5f).SetEase(Ease::OutBack);
}

void BottomBarBlackjack::ClearBet() {
    BlackjackController& game = *BlackjackController::Self;
    // Once betting is over, the chips on the field belong to the round and must stay.
    if (game.GameState() != GameStates::Betting) return;
    game.Seat(GetPlayerId()).LeftBetField->RemoveAllChips();
}

void BottomBarBlackjack::UndoBet() {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting) return;
    game.Seat(GetPlayerId()).LeftBetField->RemoveLastChip();
}

void BottomBarBlackjack::LastBet() {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting || TutorialActive()) return;
    // The betting seat's bet gives way to the one it made last round: an all-in is the whole stake again. Only a
    // lone human seat bets it with the all-in chip.
    ClearBet();
    PlayerBlackjack& seat = game.Seat(GetPlayerId());
    if (!Record().playerYouActive[std::size_t(seat.id)]) return;
    // Worked out again after ClearBet, so the amount is measured against the money with the field
    // emptied.
    UpdateTempMoney();
    const auto index = std::size_t(seat.id);
    const std::int64_t amount =
        Record().lastBetAllIn[index] ? tempMoney + seat.LeftBetField->Bet() : Record().lastBet[index];
    if (amount <= 0 || amount > tempMoney) return;
    // Compared before Stake books the bet, while the record still holds the money from before it.
    const bool allIn = CountHumanSeats(Record()) < 2 && Record().money > 0 && amount == Record().money;
    game.Stake(seat, BetFieldBlackjack::Kind::Left, amount);
    seat.StartRoutine(seat.LeftBetField->PlaceFromRack(seat.Rack(), amount, false, allIn));
}

void BottomBarBlackjack::NextHand() {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting) return;
    // The bar moves on to the next human seat to the right, if there is one.
    for (int seat = game.activePlayerId + 1; seat < SEATS; ++seat)
        if (Record().playerYouActive[std::size_t(seat)]) {
            HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Click);
            game.activePlayerId = seat;
            // Shows the new seat's limits and leaves the scroll position alone.
            UpdateButtons(false);
            return;
        }
}

void BottomBarBlackjack::PlayerReady(bool force) {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting) return;
    // A normal press in the tutorial goes to the tutorial instead; `force` skips that detour and
    // readies the seats.
    if (TutorialActive() && !force) {
        TutorialBlackjack::Self->PlayerReady();
        return;
    }
    // Every human seat is ready at once and keeps its bet as its last; the first one tells the table to deal.
    HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Click);
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = game.Seat(seat);
        // Seats already ready are skipped, so a second press does not report them twice.
        if (Record().playerYouActive[std::size_t(seat)] && player.IsHuman() && !player.Ready) {
            player.Ready = true;
            game.CheckPlayersReadiness(player);
        }
    }
    Console::Line("TurnDone> total: {}, money: {}", The::Data().total, Record().money);
    // Stakes have left the money by now, so nothing remaining means the player went all in.
    if (Record().money <= 0) ChallengeHooks::PlayAllIn(GamesDefs::ID_GAME_BLACKJACK);
}

void BottomBarBlackjack::Hit() {
    BlackjackController::Self->Decide(BlackjackController::Decision::Hit);
}

void BottomBarBlackjack::Stand() {
    BlackjackController::Self->Decide(BlackjackController::Decision::Stand);
}

void BottomBarBlackjack::DoubleDown() {
    BlackjackController::Self->Decide(BlackjackController::Decision::DoubleDown);
}

// Relies on the interactable state set by UpdateButtons, so a chip the seat cannot afford is not
// pulled out. In the tutorial, chips can only be tapped.
bool BottomBarBlackjack::MayPullChip(const ChipBlackjack& chip) const {
    const BlackjackController& game = *BlackjackController::Self;
    return game.GameState() == GameStates::Betting && !DisableChipManipulation && !TutorialActive() &&
           chip.Owner().IsInteractable();
}

// Takes over the copy: it is either destroyed, with false returned, or handed to the bet field,
// with true. The caller must not use it afterwards. Game state and seat are checked here again
// because a drag can outlast the betting.
bool BottomBarBlackjack::DropChip(ChipBlackjack& copy, Vec2 world) {
    BlackjackController& game = *BlackjackController::Self;
    PlayerBlackjack& seat = game.Seat(GetPlayerId());
    BetFieldBlackjack& field = *seat.LeftBetField;
    // The field's own rectangle, a little enlarged, in its own space.
    const Vec2 local = field.Owner().ToLocal(world);
    // A field of 200 by 100 accepts drops up to 140 sideways and 90 up or down from its centre.
    const Vec2 half = field.Owner().Size() * 0.5f + Vec2{40.f, 40.f};
    const bool over = std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
    std::int64_t value = copy.Value;
    // An all-in is worth what is left plus what already lies on the field, so 800 and 200 make
    // 1000.
    if (copy.AllIn) value = GetTempMoney() + field.Bet();
    if (!over || game.GameState() != GameStates::Betting || !Record().playerYouActive[std::size_t(seat.id)] ||
        value <= 0) {
        copy.Owner().Destroy();
        return false;
    }
    if (copy.AllIn) {
        // The old bet must go first, because its worth is already part of the new value.
        field.RemoveAllChips();
        copy.Value = value;
    } else if (value > GetTempMoney()) {
        copy.Owner().Destroy();
        return false;
    }
    copy.Owner().SetAlpha(1);
    game.Stake(seat, BetFieldBlackjack::Kind::Left, value);
    field.AddChip(copy, false, true);
    game.multihand.SetMultihandBtns();
    return true;
}

void BottomBarBlackjack::ScrollToPosition(float normalized) {
    if (disableScroll) return;
    // Stops a running glide, which would otherwise pull the bar away from the finger.
    scrollTween.Kill();
    chipBarScrollRect->SetNormalizedPosition(Axis::Horizontal, std::clamp(normalized, 0.f, 1.f));
}

void BottomBarBlackjack::PressedChip(ChipBlackjack& chip) {
    BlackjackController& game = *BlackjackController::Self;
    // Bar chips act only while bets are taken.
    if (game.GameState() != GameStates::Betting || DisableChipManipulation || !chip.Owner().IsInteractable()) return;
    if (TutorialActive()) {
        TutorialBlackjack::Self->ChipPressed(chip);
        return;
    }
    PlaceChip(chip, false);
}

void BottomBarBlackjack::PlaceChip(ChipBlackjack& chip, bool /*force*/) {
    BlackjackController& game = *BlackjackController::Self;
    if (game.GameState() != GameStates::Betting) return;
    PlayerBlackjack& seat = game.Seat(GetPlayerId());
    if (!Record().playerYouActive[std::size_t(seat.id)]) return;
    std::int64_t value = chip.Value;
    if (chip.AllIn) {
        // Read before the field is emptied, since afterwards its bet would no longer be counted.
        value = GetTempMoney() + seat.LeftBetField->Bet();
        seat.LeftBetField->RemoveAllChips();
    }
    // For an all-in this needs the removed bet to be back in the available money.
    if (value <= 0 || value > GetTempMoney()) return;
    Object& flights = *HelperBlackjack::Self->canvas->Find("Flights");
    // A copy goes to the field and the bar keeps its own chip; an all-in copy carries the computed
    // value.
    ChipBlackjack& copy = MakeChip(flights, chip.ID, value);
    // Starts over the bar chip, so the flight to the field begins where the player tapped.
    copy.Owner().SetWorldPosition(chip.Owner().WorldPosition());
    game.Stake(seat, BetFieldBlackjack::Kind::Left, value);
    seat.LeftBetField->AddChip(copy, true, true, &chip.Owner());
    game.multihand.SetMultihandBtns();
}

} // namespace Quorvel::Casino::Blackjack
