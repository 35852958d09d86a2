/*
 * Keeps one seat's money, labels, card slots and seat button in step with the table. Money and
 * SetMoney choose where an amount lives: the human's balance, a computer player's entry in the
 * record, or nowhere for the dealer. Bets are read from the bet fields each time a label is
 * written, so BetChanged has to run after the bet itself has changed. SlideSlots moves the two
 * slots apart for a split or back together, while Clear resets them at once, without a tween.
 */
#include "blackjack/table/player.h"

#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/tutorial.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

namespace Quorvel::Casino::Blackjack {

void PlayerBlackjack::Start() {
    if (type != Types::Dealer) {
        if (textName) textName->Owner().SetAlpha(1);
        if (bet) bet->SetAlpha(0).SetActive(false);
        if (total) total->SetAlpha(0).SetActive(false);
    }
    aiBetTableRow = Random::Stream("blackjack").Range(0, 300);
    ActiveHand = *LeftHand;
    if (right) right->SetActive(false);
}

std::int64_t PlayerBlackjack::Money() const {
    switch (type) {
    case Types::Human: return Record().money;
    case Types::AI: return Record().playerBotTotal[std::size_t(id)];
    case Types::Dealer: break;
    }
    // The dealer's money is not kept: it reads as the largest 64-bit value, and SetMoney ignores
    // it.
    return std::numeric_limits<std::int64_t>::max();
}

void PlayerBlackjack::SetMoney(std::int64_t money) {
    if (type == Types::Dealer) return;
    if (type == Types::Human) {
        Record().money = money;
        The::SaveData();
        if (HelperBlackjack::Self) HelperBlackjack::Self->UpdateTopBars(true);
        if (BlackjackController::Self) BlackjackController::Self->bottomBar->UpdateButtons(false);
        return;
    }
    Record().playerBotTotal[std::size_t(id)] = money;
    The::SaveData();
    if (totalText) totalText->SetText(money > 0 ? Format::GetMoney(money) : "0");
}

void PlayerBlackjack::AddMoney(std::int64_t value) {
    // Going through SetMoney makes the change saved and shown like any other.
    SetMoney(Money::Add(Money(), value));
}

const Object& PlayerBlackjack::Rack() const {
    BlackjackController& game = *BlackjackController::Self;
    if (type == Types::Human) return *game.topBar->chipRack;
    if (type == Types::Dealer) return *game.dealerRack;
    // A computer player's seat without a rack of its own gives its own object as the place for
    // chips.
    return chipRack ? *chipRack : Owner();
}

std::string PlayerBlackjack::BetLabelText() const {
    const std::int64_t leftBet = LeftBetField->Bet();
    const std::int64_t rightBet = RightBetField ? RightBetField->Bet() : 0;
    // Two bets stand side by side only while neither hand is settled: 50 and 70 show as a pair,
    // and as their sum, 120, once either hand is.
    if (HasSplit() && !LeftHand->Settled() && !(RightHand && RightHand->Settled()))
        return Format::GetMoney(leftBet) + "/" + Format::GetMoney(rightBet);
    return Format::GetMoney(Money::Add(leftBet, rightBet));
}

void PlayerBlackjack::FadeLabel(Object& label, bool shown, bool instant) {
    // A fade-out ends by switching the label off, so one still running is stopped first; otherwise
    // it could hide a label that has just been shown.
    Tweens::Kill(label);
    if (shown) {
        // Only an inactive label starts from zero; one caught halfway through its fade goes on
        // from the alpha it has.
        if (!label.IsActiveSelf()) label.SetAlpha(0).SetActive(true);
        if (instant)
            label.SetAlpha(1);
        else
            TweenAlpha(label, 1, 0.1f);
    } else if (!label.IsActiveSelf() || instant) {
        label.SetAlpha(0).SetActive(false);
    } else {
        TweenAlpha(label, 0, 0.1f).OnComplete(label, [&label] { label.SetActive(false); });
    }
}

void PlayerBlackjack::SetOn(bool on) {
    if (type == Types::Dealer) return;
    const bool tutorial = Record().tutorial;
    if (betText) betText->SetText(BetLabelText());
    // Labels come at once and go with a short fade.
    const bool betShown = on && !(IsAI() && tutorial);
    if (bet) FadeLabel(*bet, betShown, betShown);
    if (totalText) totalText->SetText(IsAI() && Money() > 0 ? Format::GetMoney(Money()) : "0");
    const bool totalShown = on && IsAI() && !tutorial;
    if (total) FadeLabel(*total, totalShown, totalShown);
}

void PlayerBlackjack::HideTotal() {
    if (!total || !total->IsActiveSelf()) return;
    Object& label = *total;
    Sequence(*this).AppendInterval(0.15f).Append(TweenAlpha(label, 0, 0.1f)).AppendCallback([&label] {
        label.SetActive(false);
    });
}

void PlayerBlackjack::SetTextName(const std::string& value, int number) {
    if (!textName) return;
    // A number of -1 means the name stands alone, and an empty name gets no number either.
    textName->SetText(number == -1 || value.empty() ? value : value + " " + std::to_string(number));
}

void PlayerBlackjack::BetChanged() {
    // 1. The seat's labels: its bet, and a computer player's stake.
    if (type == Types::Dealer) return;
    if (betText) betText->SetText(BetLabelText());
    if (IsAI() && totalText) totalText->SetText(Money() > 0 ? Format::GetMoney(Money()) : "0");
    BlackjackController* game = BlackjackController::Self;
    TutorialBlackjack* tutorial = TutorialBlackjack::Self;
    // 2. The tutorial takes the bet as its next step, and nothing else reacts.
    if (tutorial && tutorial->Active()) {
        tutorial->BetChanged(TIMES.chipFlightMax);
        return;
    }
    // 3. A human bet of half or more of what the seat holds is cheered, once until it falls below again.
    if (game && game->GameState() == BlackjackController::GameStates::Betting && IsHuman()) {
        const float m = float(Money()), b = float(LeftBetField->Bet());
        // The bet has already left the seat's money, so the share is taken of both together: 100
        // bet with 300 left gives 0.25. With nothing on either side it is 0, which avoids dividing
        // by zero.
        const float share = m + b > 0 ? (1 / (m + b)) * b : 0;
        if (share >= betCheerPercentage) {
            if (!std::exchange(cheerSoundPlayed, true) && HelperBlackjack::Self)
                HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::BetCheer);
        } else {
            cheerSoundPlayed = false;
        }
    }
    // 4. A bet hides the seat choice and changes what the bar's buttons offer.
    if (game) {
        game->multihand.SetMultihandBtns();
        game->UpdateBottomBarButtons();
    }
}

void PlayerBlackjack::CheckBetSet() {
    if (IsAI() && Record().tutorial) return;
    // Only a label that still reads "0" beside a real bet is rewritten; any other text is left to
    // BetChanged and SetOn.
    if (betText && betText->Text() == "0" && (LeftBetField->Bet() > 0 || (RightBetField && RightBetField->Bet() > 0)))
        betText->SetText(BetLabelText());
}

void PlayerBlackjack::Clear() {
    Ready = false;
    Timeout = false;
    LeftHand->Owner().SetActive(true);
    ActiveHand = *LeftHand;
    left->SetAnchoredX(0);
    if (right) right->SetAnchoredX(0).SetActive(false);
    // The resting height is known only once SlideSlots has run; until then the hands have not been
    // moved by it and keep their place.
    if (restHandY) {
        LeftHand->Owner().SetAnchoredY(*restHandY);
        if (RightHand) RightHand->Owner().SetAnchoredY(*restHandY);
    }
    if (plate) plate->SetAlpha(1);
    if (leftRing) leftRing->SetAlpha(0);
}

void PlayerBlackjack::StartBetAnimation() {
    // The flag is set by the first call, so calling again while the name pulses does not restart
    // it.
    if (!textName || std::exchange(animatedBet, true)) return;
    RestartRoutine(&PlayerBlackjack::PulseCoroutine);
}

void PlayerBlackjack::StopBetAnimation() {
    // Clearing the flag is enough: the routine checks it before each step, ends within about a
    // twentieth of a second and brings the name back to full alpha itself.
    animatedBet = false;
}

Routine PlayerBlackjack::PulseCoroutine() {
    // Ten steps of a tenth down to nothing and ten back up, each a twentieth of a second.
    Object& name = textName->Owner();
    for (float sign = -1; animatedBet; sign = -sign)
        for (int step = 0; step < 10 && animatedBet; ++step) {
            // Each step starts from the alpha the name has now, and the clamp keeps it between 0
            // and 1 when a tween has not quite landed.
            TweenAlpha(name, std::clamp(name.Alpha() + sign * 0.1f, 0.f, 1.f), 0.05f);
            co_await Seconds(0.05f);
        }
    if (name.Alpha() < 1) TweenAlpha(name, 1, 0.05f);
}

Routine PlayerBlackjack::SlideSlots(bool apart) {
    // Each hand of a split goes to a spot of its own, the left one on a ring like the right one's in place of the
    // seat's plate; where the felt's print lies close above, the cards lie lower while the seat is split.
    const float time = TIMES.splitAnimationTime;
    // The seat needs a right slot here. Sliding back together leaves that slot active; Clear is
    // what switches it off.
    if (apart) right->SetActive(true);
    // The height is stored once, before the first move. Taking it again on a later call could
    // store the lowered height as the resting one.
    if (!restHandY) restHandY = LeftHand->Owner().AnchoredPosition().y;
    // A split height of 0 means that the seat has none, and the cards stay at their resting
    // height.
    const float handY = apart && splitHandY != 0 ? splitHandY : *restHandY;
    for (HandBlackjack* hand : {LeftHand.Get(), RightHand.Get()})
        if (hand) TweenAnchoredMoveY(hand->Owner(), handY, time).SetEase(Ease::OutExpo);
    if (plate) TweenAlpha(*plate, apart ? 0 : 1, time);
    if (leftRing) TweenAlpha(*leftRing, apart ? 1 : 0, time);
    TweenAnchoredMoveX(*left, apart ? -splitOffset : 0, time).SetEase(Ease::OutExpo);
    // Only this last move is awaited; the others were started just before with the same length, so
    // they end along with it.
    co_await TweenAnchoredMoveX(*right, apart ? splitOffset : 0, time).SetEase(Ease::OutExpo);
}

void PlayerBlackjack::SetSeatFace(MultihandAnimatedBtn::Type face) {
    if (!seatButton) return;
    using Type = MultihandAnimatedBtn::Type;
    // The change is animated only for a new face on a button in view. The icon and tone below are
    // set in every case, so a hidden button is right when it appears.
    if (animatedBtn && face != shownFace && seatButton->Owner().IsActiveInHierarchy())
        animatedBtn->ChangeBtn(shownFace, face);
    shownFace = face;
    seatButton->icon->SetSprite(face == Type::Add ? "icon/plus" : face == Type::Remove ? "icon/minus" : "icon/close");
    seatButton->SetTone(face == Type::Add ? Tone::Green : face == Type::Remove ? Tone::Red : Tone::Grey);
}

} // namespace Quorvel::Casino::Blackjack
