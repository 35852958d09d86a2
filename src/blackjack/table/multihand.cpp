#include "blackjack/table/multihand.h"

#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/blackjack_controller.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr float SEAT_LOCK = 0.25f;

} // namespace

void MultihandScript::Update(float seconds) {
    seatLock = std::max(0.f, seatLock - seconds);
}

bool MultihandScript::Shown(int seat) const {
    const PlayerBlackjack& player = *game.players[std::size_t(seat)];
    return player.seatButton && player.seatButton->Owner().IsActiveSelf();
}

void MultihandScript::SetMultihandBtns() {
    // 1. The seat choice is offered only while bets are taken and none is down yet, with money and no tutorial.
    const BlackjackPlayerData& table = Record();
    bool noBet = true;
    for (int seat = 0; seat < SEATS; ++seat)
        if (game.Seat(seat).LeftBetField->Bet() > 0) noBet = false;
    const bool shown = BlackjackController::MULTIHAND && game.GameState() == BlackjackController::GameStates::Betting &&
                       noBet && table.money > 0 && !table.tutorial;
    // 2. Each seat shows its occupant's name and the button the rules give it; a button that appears pops up, and
    //    one that goes closes its open choice.
    const SeatChoice choice = ChooseSeatButtons(table);
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = game.Seat(seat);
        const auto index = std::size_t(seat);
        const std::string& key = choice.nameKeys[index];
        player.SetTextName(key.empty() ? "" : Localize(key), choice.numbers[index]);
        if (!player.seatButton) continue;
        Object& button = player.seatButton->Owner();
        const SeatButton face = choice.buttons[index];
        const bool show = shown && face != SeatButton::Hidden;
        if (show != button.IsActiveSelf()) {
            button.SetActive(show);
            if (show) {
                button.SetScale(0);
                TweenScale(button, 1, 0.25f).SetEase(Ease::OutBack);
            }
        }
        if (show)
            player.SetSeatFace(face == SeatButton::Add ? MultihandAnimatedBtn::Type::Add
                                                       : MultihandAnimatedBtn::Type::Remove);
        if (!show && player.seatBubble && player.seatBubble->IsActiveSelf()) player.seatBubble->SetActive(false);
    }
    // 3. The overlay that catches a tap beside the choice goes with the last open choice; the tutorial lights its
    //    one seat only.
    if (seatOverlay && !std::ranges::any_of(game.players, [](const Ref<PlayerBlackjack>& player) {
            return player->seatBubble && player->seatBubble->IsActiveSelf();
        }))
        seatOverlay->SetActive(false);
    if (table.tutorial)
        for (int seat = 0; seat < SEATS; ++seat)
            if (seat != 1) game.Seat(seat).SetOn(false);
}

void MultihandScript::PressedSeatButton(int seat) {
    if (game.GameState() != BlackjackController::GameStates::Betting || seatLock > 0 || !Shown(seat)) return;
    PlayerBlackjack& player = game.Seat(seat);
    // 1. One choice is open at a time: another seat's closes.
    const SeatChoice choice = ChooseSeatButtons(Record());
    for (int other = 0; other < SEATS; ++other)
        if (other != seat && game.Seat(other).seatBubble && game.Seat(other).seatBubble->IsActiveSelf()) {
            game.Seat(other).seatBubble->SetActive(false);
            game.Seat(other).SetSeatFace(MultihandAnimatedBtn::Type::Add);
        }
    // 2. An empty seat's button opens its choice of the human or a computer player, or closes it again.
    if (choice.buttons[std::size_t(seat)] == SeatButton::Add) {
        HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Menu);
        Object& bubble = *player.seatBubble;
        const bool open = !bubble.IsActiveSelf();
        bubble.SetActive(open);
        // While the choice is open the button cancels it.
        player.SetSeatFace(open ? MultihandAnimatedBtn::Type::Cancel : MultihandAnimatedBtn::Type::Add);
        if (seatOverlay) seatOverlay->SetActive(open);
        if (open) {
            bubble.SetScale(0);
            TweenScale(bubble, 1, 0.25f).SetEase(Ease::OutBack);
        }
        return;
    }
    // 3. An occupied seat's button empties it; the buttons then take no tap for a quarter of a second.
    HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Button);
    seatLock = SEAT_LOCK;
    if (RemovePlayer(Record(), seat)) {
        Record().leftBetFieldMoney[std::size_t(seat)] = 0;
        The::SaveData();
        game.UpdatePlayersCount();
        game.activePlayerId = -1;
        SetMultihandBtns();
        game.UpdateBottomBarButtons();
    }
}

void MultihandScript::PressedOverlay() {
    for (int seat = 0; seat < SEATS; ++seat)
        if (game.Seat(seat).seatBubble && game.Seat(seat).seatBubble->IsActiveSelf()) {
            PressedSeatButton(seat);
            return;
        }
    if (seatOverlay) seatOverlay->SetActive(false);
}

void MultihandScript::PressedSeatChoice(int seat, bool human) {
    if (game.GameState() != BlackjackController::GameStates::Betting || seatLock > 0) return;
    PlayerBlackjack& player = game.Seat(seat);
    HelperBlackjack::Self->PlaySound(HelperBlackjack::Sounds::Click);
    if (player.seatBubble) player.seatBubble->SetActive(false);
    if (seatOverlay) seatOverlay->SetActive(false);
    seatLock = SEAT_LOCK;
    BlackjackPlayerData& table = Record();
    const bool changed = human ? AddPlayer(table, seat) : AddBot(table, seat, The::PlayerManager().GetBotMoney());
    if (!changed) return;
    player.type = human ? PlayerBlackjack::Types::Human : PlayerBlackjack::Types::AI;
    The::SaveData();
    game.UpdatePlayersCount();
    game.activePlayerId = -1;
    SetMultihandBtns();
    game.UpdateBottomBarButtons();
}

} // namespace Quorvel::Casino::Blackjack
