#include "blackjack/table/blackjack_controller.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/tutorial.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/base/console.h"
#include "engine/scene/invariant.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {
namespace {

Random& Rng() {
    return Random::Stream("blackjack");
}

HelperBlackjack& Helper() {
    return *HelperBlackjack::Self;
}

bool TutorialActive() {
    return TutorialBlackjack::Self && TutorialBlackjack::Self->Active();
}

bool IsHumanSeat(int seat) {
    return seat >= 0 && seat < SEATS && Record().playerYouActive[std::size_t(seat)];
}

} // namespace

BlackjackPlayerData& Record() {
    return The::PlayerManager().BlackjackData;
}

void BlackjackController::Awake() {
    Self = this;
}

void BlackjackController::OnDestroy() {
    if (Self == this) Self = nullptr;
}

void BlackjackController::Start() {
    AddInvariants();
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        if (player.seatButton) player.seatButton->Owner().SetActive(false);
        if (player.seatBubble) player.seatBubble->SetActive(false);
    }
}

// Entry points

void BlackjackController::Initialize() {
    BlackjackPlayerData& table = Record();
    table.money = The::Data().total;
    // Nothing else seats the human: a table without a human seat starts with the human on the middle seat.
    if (CountHumanSeats(table) == 0) {
        table.playerYouActive = {false, true, false};
        table.numberOfPlayers = 1 + CountBotSeats(table);
        table.activePlayerId = -2;
    }
    if (table.tutorial) {
        const auto decline = [this] {
            AnalyticsBlackjack::TutorialSkip();
            Record().tutorial = false;
            The::SaveData();
            if (gameState == GameStates::Betting) StartNewRound();
        };
        // Without money no chip could be tapped, so Yes then declines.
        Helper().CreateDialog(
            "bj_tutorial", "bj_tutorial_message",
            [this, decline] { Record().money > 0 ? tutorial->StartTutorial() : decline(); }, decline);
    }
    StartRoutine(GameCoroutine());
    if (m_total) m_total->SetText(Utilities::FormatMoney(The::Data().total));
    if (m_diamonds) m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void BlackjackController::OnBackToLobby() {
    The::Data().total = Record().money;
    GameController::OnBackToLobby();
}

void BlackjackController::OnReturnToGame() {
    Record().money = The::Data().total;
    Record().activePlayerId = -2;
    if (m_diamonds) m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
    Helper().UpdateTopBars(false);
    bottomBar->UpdateButtons(false);
    multihand.SetMultihandBtns();
}

void BlackjackController::PressedBtnLobby() {
    // Leaving takes back the bets, so it happens only while bets are taken.
    if (gameState != GameStates::Betting || TutorialActive() || The::GameManager().IsSwitching()) return;
    if (Owner().GetScene().IsHidden() || !The::GameManager().Lobby) return;
    Helper().PlaySound(HelperBlackjack::Sounds::Click);
    // Every bet not yet dealt comes back, on whichever seat it lies: the lobby and the save then hold all of the
    // player's chips, and nothing of them is left in the table's record, which no file keeps.
    for (int seat = 0; seat < SEATS; ++seat)
        if (IsHumanSeat(seat) && Seat(seat).LeftBetField->Bet() > 0) Seat(seat).LeftBetField->RemoveAllChips();
    LoadingParameters::total = Record().money;
    LoadingParameters::backToTableFlag = Record().money > 0;
    DeleteTempTotals(Record());
    Record().activePlayerId = activePlayerId;
    The::SaveData();
    The::GameManager().OpenLobby();
}

void BlackjackController::SetGameState(GameStates state) {
    gameState = state;
    const bool betting = state == GameStates::Betting;
    bool noBet = true;
    for (int seat = 0; seat < SEATS; ++seat)
        if (IsHumanSeat(seat) && Seat(seat).LeftBetField->Bet() > 0) noBet = false;
    bottomBar->UpdateButtons(betting && !Record().tutorial && Record().money > 0 && noBet);
    topBar->SetEnabled(betting);
    topBar->SetButtonLobby(betting);
    if (!betting) multihand.SetMultihandBtns();
}

void BlackjackController::UpdateBottomBarButtons() {
    CheckActivePlayerId();
    bottomBar->UpdateButtons(false);
}

void BlackjackController::CheckActivePlayerId() {
    if (gameState != GameStates::Betting || activePlayerId != -1) return;
    animatedPlayerId = -2;
    if (const int lowest = LowestHumanSeat(Record()); lowest >= 0) activePlayerId = lowest;
}

// The game

Routine BlackjackController::GameCoroutine() {
    while (true) {
        co_await StartNewGame();
        StartNewRound();
        readyPressed = false;
        co_await Until([this] { return readyPressed; });
        co_await BotBets();
        co_await Seconds(TIMES.actionDelay);
        settlement.BeginRound(HumanChipsWithBets());
        co_await Deal();

        dealerBlackjack = false;
        AllowInsurance = false;
        const int up = dealer->LeftHand->cards.empty() ? 0 : dealer->LeftHand->cards[0]->Value;
        if (up == 10) {
            co_await Peek(11);
            dealerBlackjack = peekFoundBlackjack;
        } else if (up == 11) {
            AllowInsurance = true;
            co_await InsuranceOffer();
        }
        if (!dealerBlackjack) {
            co_await PayPlayersBlackjacks();
            co_await Turns();
            co_await DealerTurn();
        }
        co_await EndGame();
    }
}

Routine BlackjackController::StartNewGame() {
    The::SaveData();
    if (cardHandler->NeedsShuffle()) co_await cardHandler->PrepareCards();
    BlackjackPlayerData& table = Record();
    table.cardsInShoe = cardHandler->GetShoeCardCount();
    table.cardsInTray = cardHandler->GetTrayCardCount();
    table.cutCardPosition = cardHandler->GetCutCardPosition();
    The::SaveData();
}

void BlackjackController::StartNewRound() {
    SetGameState(GameStates::Betting);
    UpdatePlayersCount();
    SetFirstActivePlayerId();
    multihand.SetMultihandBtns();
    if (Record().activePlayerId >= -1) RestartRoutine(&BlackjackController::SetActivePlayerIdWithDelay);
    CheckActivePlayerId();
    bottomBar->UpdateButtons(false);
}

void BlackjackController::UpdatePlayersCount() {
    if (gameState != GameStates::Betting) return;
    BlackjackPlayerData& table = Record();
    numberOfPlayers = table.tutorial ? 1 : table.numberOfPlayers;
    for (int seat = 0; seat < SEATS; ++seat) Seat(seat).SetOn(false);
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        const auto index = std::size_t(seat);
        if (table.playerYouActive[index]) {
            player.type = PlayerBlackjack::Types::Human;
            player.SetOn(true);
            for (BetFieldBlackjack* field : {player.LeftBetField.Get(), player.RightBetField.Get()}) {
                const std::int64_t stored = field == player.LeftBetField.Get() ? table.leftBetFieldMoney[index]
                                                                               : table.rightBetFieldMoney[index];
                if (stored > 0 && field->Bet() == 0)
                    player.StartRoutine(field->PlaceFromRack(player.RackPoint(), stored, false, false, false));
            }
            topBar->UpdateMoney(table.money, true);
        } else if (table.playerBotActive[index]) {
            player.type = PlayerBlackjack::Types::AI;
            player.SetOn(true);
        }
    }
    bottomBar->CheckReadyButton();
}

void BlackjackController::SetFirstActivePlayerId() {
    const BlackjackPlayerData& table = Record();
    if (table.tutorial && table.playerYouActive[1])
        activePlayerId = 1;
    else if (const int lowest = LowestHumanSeat(table); lowest >= 0)
        activePlayerId = lowest;
}

Routine BlackjackController::SetActivePlayerIdWithDelay() {
    co_await EndOfFrame();
    BlackjackPlayerData& table = Record();
    // Only a seat that the human plays is taken over; the note is used once.
    if (IsHumanSeat(table.activePlayerId) && activePlayerId != table.activePlayerId)
        activePlayerId = table.activePlayerId;
    table.activePlayerId = -2;
    The::SaveData();
    bottomBar->CheckReadyButton();
    bottomBar->UpdateButtons(false);
}

void BlackjackController::CheckPlayersReadiness(PlayerBlackjack& readyPlayer) {
    const auto index = std::size_t(readyPlayer.id);
    const auto& chips = readyPlayer.LeftBetField->Chips();
    Record().lastBet[index] = readyPlayer.LeftBetField->Bet();
    Record().lastBetAllIn[index] = !chips.empty() && chips.front()->AllIn;
    if (gameState == GameStates::Waiting) return;
    SetGameState(GameStates::Waiting);
    readyPressed = true;
}

Routine BlackjackController::BotBets() {
    const BlackjackPlayerData& table = Record();
    numberOfPlayers = table.tutorial ? 1 : table.numberOfPlayers;
    if (numberOfPlayers == 1 || table.tutorial || CountBotSeats(table) == 0 || CountHumanSeats(table) == 0) co_return;
    co_await Seconds(TIMES.actionDelay);
    for (int seat = 0; seat < SEATS; ++seat) {
        if (!table.playerBotActive[std::size_t(seat)]) continue;
        PlayerBlackjack& bot = Seat(seat);
        int human = Rng().Range(0, SEATS);
        while (!table.playerYouActive[std::size_t(human)]) human = Rng().Range(0, SEATS);
        const std::int64_t bet = AiBet(Seat(human).LeftBetField->Bet(), bot.aiBetTableRow, bot.Money());
        bot.aiBetTableRow = NextAiRow(bot.aiBetTableRow, seat);
        bot.StartRoutine(bot.LeftBetField->PlaceFromRack(bot.RackPoint(), bet, true, true, false));
        bot.Ready = true;
    }
    co_await Seconds(TIMES.chipFlightMax + 0.2f);
}

Routine BlackjackController::Deal() {
    const BlackjackPlayerData& table = Record();
    activePlayerId = -1;
    std::vector<PlayerBlackjack*> order;
    for (int seat = 0; seat < SEATS; ++seat)
        if (IsDealt(table, seat)) {
            order.push_back(&Seat(seat));
            if (activePlayerId < 0 && IsHumanSeat(seat)) activePlayerId = seat;
        }
    for (int seat = 0; seat < SEATS; ++seat) {
        Seat(seat).HideTotal();
        Seat(seat).CheckBetSet();
    }
    order.push_back(dealer.Get());
    std::vector<RoutineHandle> flights;
    for (int pass = 0; pass < 2; ++pass)
        for (PlayerBlackjack* seat : order) {
            co_await cardHandler->RequestCardFromShoe();
            if (!cardHandler->drawn) continue;
            HandBlackjack& hand = *seat->LeftHand;
            const bool hidden = seat == dealer.Get() && pass == 1;
            flights.push_back(hand.StartRoutine(hand.AddCard(*cardHandler->drawn, hidden, 2)));
        }
    for (const RoutineHandle& flight : flights) co_await flight;
    std::string dealt;
    for (const PlayerBlackjack* seat : order)
        for (const auto& card : seat->LeftHand->cards) dealt += fmt::format(" {}:{}", seat->id, card->Value);
    Console::Line("DEAL>{}", dealt);
}

Routine BlackjackController::Peek(int value) {
    peekFoundBlackjack = false;
    HandBlackjack& hand = *dealer->LeftHand;
    if (hand.cards.size() < 2) co_return;
    co_await hand.Activate(true);
    CardBlackjack& hole = *hand.cards[1];
    Object& card = hole.Owner();
    const float rotation = card.Rotation();
    const float y = card.AnchoredPosition().y;
    TweenFlip(*hole.body, {TIMES.cardCheckAngle * 2, 0}, TIMES.cardCheckTime / 2).SetEase(Ease::OutExpo);
    co_await TweenAnchoredMoveY(card, y + TIMES.cardCheckOffset * CARD_SIZE.y, TIMES.cardCheckTime / 2)
        .SetEase(Ease::OutExpo);
    TweenFlip(*hole.body, {0, 0}, TIMES.cardCheckTime / 2).SetEase(Ease::OutExpo);
    co_await TweenAnchoredMoveY(card, y, TIMES.cardCheckTime / 2).SetEase(Ease::OutExpo);
    card.SetRotation(rotation);
    if (hole.Value == value) {
        co_await hole.Turn(true, TIMES.cardRotationTime);
        hand.RegisterCard(hole);
        co_await hand.AnimateResultText(Results::Blackjack);
        peekFoundBlackjack = true;
        co_return;
    }
    co_await hand.Activate(false);
}

Routine BlackjackController::InsuranceOffer() {
    for (HandBlackjack* hand = FirstHand(); hand && hand->player != dealer.Get(); hand = NextHand(*hand)) {
        PlayerBlackjack& seat = *hand->player;
        if (!IsDealt(Record(), seat.id)) continue;
        const std::int64_t bet = seat.LeftBetField->Bet();
        // A seat without a bet has nothing to insure.
        if (bet <= 0 || !MayInsure(bet, seat.Money(), hand->CardSum())) continue;
        ActivePlayer = seat;
        co_await ActivateSeat(seat, true, false);
        bool insure = false;
        if (seat.IsAI()) {
            co_await Seconds(Rng().Range(TIMES.aiDelayMin, TIMES.aiDelayMax));
            insure = Rng().Range(0, 2) == 0;
        } else {
            activePlayerId = seat.id;
            decision = Decision::None;
            Helper().CreateBubble(
                "insure", "insure_message", dealer->LeftHand->cards[0]->Owner(),
                [this] { decision = Decision::Insure; }, [this] { decision = Decision::Decline; }, "info_insurance",
                false);
            StartTimer(seat);
            co_await Until([this] { return decision != Decision::None; });
            insure = decision == Decision::Insure;
            decision = Decision::None;
        }
        if (insure) {
            seat.Insured = true;
            co_await seat.insuranceBetField->PlaceFromRack(seat.RackPoint(), InsuranceBet(bet), true, true, false);
        }
        topBar->timer->Stop();
        co_await ActivateSeat(seat, false, false);
    }
    // The dealer checks for a ten in the hole.
    AllowInsurance = false;
    ActivePlayer = dealer.Get();
    co_await Peek(10);
    if (peekFoundBlackjack) {
        dealerBlackjack = true;
        co_return;
    }
    co_await CollectInsurance();
}

Routine BlackjackController::CollectInsurance() {
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        if (!player.Insured) continue;
        co_await settlement.ClearField(*player.insuranceBetField, true);
        player.Insured = false;
    }
}

Routine BlackjackController::PayPlayersBlackjacks() {
    for (HandBlackjack* hand = FirstHand(); hand && hand->player != dealer.Get(); hand = NextHand(*hand))
        if (IsDealt(Record(), hand->player->id) && hand->CardSum() == 21 && !hand->ResultShown) {
            co_await hand->AnimateResultText(Results::Blackjack);
            co_await settlement.ShowResult(*hand);
        }
}

HandBlackjack* BlackjackController::FirstHand() {
    return Seat(FirstPlayerId(Record())).LeftHand.Get();
}

HandBlackjack* BlackjackController::NextHand(HandBlackjack& hand) {
    PlayerBlackjack& seat = *hand.player;
    if (&seat == dealer.Get()) return nullptr;
    if (seat.HasSplit && &hand == seat.LeftHand.Get()) return seat.RightHand.Get();
    const int next = NextPlayerId(Record(), seat.id);
    return next == DEALER_ID ? dealer->LeftHand.Get() : Seat(next).LeftHand.Get();
}

int BlackjackController::DealerSum() const {
    return dealer->LeftHand->CardSum();
}

bool BlackjackController::EveryPlayerHandShown() {
    for (HandBlackjack* hand = FirstHand(); hand && hand->player != dealer.Get(); hand = NextHand(*hand))
        if (IsDealt(Record(), hand->player->id) && !hand->ResultShown) return false;
    return true;
}

Routine BlackjackController::Turns() {
    for (HandBlackjack* hand = FirstHand(); hand && hand->player != dealer.Get(); hand = NextHand(*hand)) {
        PlayerBlackjack& seat = *hand->player;
        if (!IsDealt(Record(), seat.id)) continue;
        co_await PlayTurn(seat, *hand);
    }
    ActivePlayer = {};
}

Routine BlackjackController::ActivateSeat(PlayerBlackjack& seat, bool left, bool right) {
    SetGameState(GameStates::Waiting);
    // The slot that plays lies over the other one.
    if (seat.right) {
        const int top = std::max(seat.left->SiblingIndex(), seat.right->SiblingIndex());
        (left ? *seat.left : *seat.right).SetSiblingIndex(top);
    }
    if (seat.RightHand && seat.HasSplit) seat.RightHand->StartRoutine(seat.RightHand->Activate(right));
    co_await seat.LeftHand->Activate(left);
    seat.ActiveHand = right && seat.RightHand ? seat.RightHand : seat.LeftHand;
}

void BlackjackController::StartTimer(PlayerBlackjack& seat) {
    if (TutorialActive() || seat.type == PlayerBlackjack::Types::Dealer) return;
    const std::string name = seat.IsHuman() ? Localize("your_turn") : seat.textName->Text();
    PlayerBlackjack* target = &seat;
    topBar->timer->Run(name, [this, target] { TimedOut(*target); }, [](float rate) { Helper().FlashNoButton(rate); });
}

void BlackjackController::TimedOut(PlayerBlackjack& seat) {
    seat.Timeout = true;
    if (Helper().HasActiveBubble() && !seat.CanSplit) Helper().CloseActiveBubble();
}

void BlackjackController::Decide(Decision choice) {
    if (!MayDecide()) return;
    decision = choice;
    waitingForDecision = false;
}

Routine BlackjackController::PlayTurn(PlayerBlackjack& seat, HandBlackjack& hand) {
    if (hand.ResultShown || EveryPlayerHandShown()) co_return;
    ActivePlayer = seat;
    if (seat.IsHuman() && !Record().tutorial) activePlayerId = seat.id;
    const bool right = &hand == seat.RightHand.Get();
    co_await ActivateSeat(seat, !right, right);
    seat.Timeout = false;
    StartTimer(seat);
    bool fresh = true;
    while (true) {
        if (fresh) {
            fresh = false;
            if (hand.CardSum() == 21) break;
            hand.CanDoubleDown = seat.Money() >= hand.betField->Bet();
            seat.CanSplit = !seat.HasSplit && seat.Money() >= seat.LeftBetField->Bet() && hand.GetCardCount() == 2 &&
                            hand.cards[0]->Value == hand.cards[1]->Value;
        }
        Decision move = Decision::Stand;
        if (seat.IsAI()) {
            co_await Seconds(Rng().Range(TIMES.aiDelayMin, TIMES.aiDelayMax));
            if (!seat.Timeout) {
                switch (ChooseMove(hand.CardSum(), hand.sum.IsSoft(), DealerSum(), seat.CanSplit, hand.CanDoubleDown)) {
                case Move::Hit: move = Decision::Hit; break;
                case Move::Stand: move = Decision::Stand; break;
                case Move::DoubleDown: move = Decision::DoubleDown; break;
                case Move::Split: move = Decision::Split; break;
                }
            }
        } else {
            if (seat.CanSplit)
                Helper().CreateBubble(
                    "split", "split_message", hand.cards[0]->Owner(), [this] { Decide(Decision::Split); }, {},
                    "info_split", seat.id == 0);
            decision = Decision::None;
            waitingForDecision = true;
            SetGameState(GameStates::Playing);
            if (TutorialActive()) {
                if (hand.CanDoubleDown)
                    tutorial->DealDone();
                else
                    tutorial->Finish();
            }
            co_await Until([this, &seat] { return decision != Decision::None || seat.Timeout; });
            waitingForDecision = false;
            move = decision == Decision::None ? Decision::Stand : decision;
            decision = Decision::None;
        }

        const bool human = seat.IsHuman() && IsHumanSeat(seat.id);
        if (move == Decision::Split && seat.CanSplit) {
            co_await SplitCoroutine(seat);
            fresh = true;
            continue;
        }
        if (move == Decision::Split) move = Decision::Stand;
        if (move == Decision::DoubleDown && !hand.CanDoubleDown) move = Decision::Hit;
        Helper().PlaySound(HelperBlackjack::Sounds::Click);
        if (human) ChallengeHooks::UseFunctionInBlackjack(move == Decision::Hit ? 1 : move == Decision::Stand ? 2 : 0);
        Helper().CloseActiveBubble();
        if (move == Decision::Stand) break;
        // A double down takes the chips first; no second press or time-out acts meanwhile.
        SetGameState(GameStates::Waiting);
        seat.CanSplit = false;
        if (move == Decision::DoubleDown) {
            if (TutorialActive()) tutorial->DoubleDown();
            hand.CanDoubleDown = false;
            hand.DoubleDownDone = true;
            co_await hand.betField->PlaceFromRack(seat.RackPoint(), hand.betField->Bet(), true, true, false);
        }
        hand.CanDoubleDown = false;
        co_await HitCoroutine(seat, hand);
        if (hand.CardSum() >= 22) {
            co_await hand.AnimateResultText(Results::Bust);
            co_await settlement.ShowResult(hand);
            break;
        }
        if (hand.CardSum() == 21 || hand.DoubleDownDone || seat.Timeout) break;
    }
    topBar->timer->Stop();
    if (hand.active) co_await hand.Activate(false);
}

Routine BlackjackController::HitCoroutine(PlayerBlackjack& seat, HandBlackjack& hand) {
    co_await cardHandler->RequestCardFromShoe();
    if (!cardHandler->drawn) co_return;
    co_await hand.AddCard(*cardHandler->drawn, false, 1);
    if (!seat.IsHuman() || &seat == dealer.Get()) co_await Seconds(TIMES.actionDelay);
}

Routine BlackjackController::SplitCoroutine(PlayerBlackjack& seat) {
    topBar->timer->Stop();
    SetGameState(GameStates::Waiting);
    seat.CanSplit = false;
    seat.HasSplit = true;
    if (IsHumanSeat(seat.id) && seat.IsHuman()) ChallengeHooks::MakeSplitInBlackjack();
    Helper().CloseActiveBubble();
    co_await seat.LeftHand->Activate(false);
    seat.right->SetActive(true);
    seat.RightHand->Owner().SetActive(true);
    seat.RightHand->Owner().SetScale(seat.RightHand->RestingScale());
    CardBlackjack* card = seat.LeftHand->RemoveCard();
    if (card) co_await seat.RightHand->AddCard(*card, false, 1);
    Helper().PlaySound(HelperBlackjack::Sounds::Split);
    co_await seat.SlideSlots(true);
    co_await seat.RightBetField->PlaceFromRack(seat.RackPoint(), seat.LeftBetField->Bet(), true, true, false);
    for (HandBlackjack* hand : {seat.LeftHand.Get(), seat.RightHand.Get()}) {
        co_await cardHandler->RequestCardFromShoe();
        if (cardHandler->drawn) co_await hand->AddCard(*cardHandler->drawn, false, 1);
    }
    co_await ActivateSeat(seat, true, false);
    seat.Timeout = false;
    StartTimer(seat);
}

Routine BlackjackController::DealerTurn() {
    if (EveryPlayerHandShown()) co_return; // The hole card stays down.
    ActivePlayer = dealer.Get();
    HandBlackjack& hand = *dealer->LeftHand;
    co_await hand.Activate(true);
    if (hand.cards.size() >= 2 && !hand.cards[1]->Visible) {
        co_await hand.cards[1]->Turn(true, TIMES.cardRotationTime);
        hand.RegisterCard(*hand.cards[1]);
    }
    Helper().PlaySound(HelperBlackjack::Sounds::CardsPut);
    BlackjackPlayerData& table = Record();
    table.leftBetFieldMoney = {};
    table.rightBetFieldMoney = {};
    The::SaveData();
    co_await Seconds(TIMES.actionDelay);
    while (DealerHits(hand.CardSum())) co_await HitCoroutine(*dealer, hand);
    if (hand.CardSum() >= 22) co_await hand.AnimateResultText(Results::Bust);
}

Routine BlackjackController::EndGame() {
    topBar->timer->Stop();
    ActivePlayer = {};
    for (HandBlackjack* hand = FirstHand(); hand && hand->player != dealer.Get(); hand = NextHand(*hand))
        if (IsDealt(Record(), hand->player->id)) co_await settlement.ShowResult(*hand);
    HandBlackjack& dealerHand = *dealer->LeftHand;
    co_await dealerHand.Activate(false);
    co_await settlement.RemoveUsedCards(dealerHand);
    dealerHand.ResetHand();

    BlackjackPlayerData& table = Record();
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        player.Clear();
        player.LeftBetField->SetBet(0);
        player.RightBetField->SetBet(0);
        table.leftBetFieldMoney[std::size_t(seat)] = table.rightBetFieldMoney[std::size_t(seat)] = 0;
        if (table.playerBotActive[std::size_t(seat)] && table.playerBotTotal[std::size_t(seat)] < 1)
            RemovePlayer(table, seat);
    }
    dealer->Clear();
    settlement.EndRound(HumanChipsWithBets());
    table.tutorial = false;
    // What the table won or lost counts at once, also if the game is closed here.
    The::Data().total = table.money;
    The::SaveData();
    if (table.money == 0) {
        AnalyticsBlackjack::Custom("out_of_chips");
        const int keep = LowestHumanSeat(table);
        for (int seat = 0; seat < SEATS; ++seat)
            if (seat != keep && table.playerYouActive[std::size_t(seat)]) RemovePlayer(table, seat);
    }
    ActivePlayer = {};
}

std::int64_t BlackjackController::HumanChipsWithBets() {
    std::int64_t chips = Record().money;
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        if (!SettlementBlackjack::IsHumanPlayed(player)) continue;
        for (BetFieldBlackjack* field :
             {player.LeftBetField.Get(), player.RightBetField.Get(), player.insuranceBetField.Get()})
            chips = Casino::Money::Add(chips, field->Bet());
    }
    return chips;
}

// Every frame

void BlackjackController::Update() {
    multihand.Update(Time::Delta());
    UpdateYouBetAnimation();
}

std::int64_t BlackjackController::HumanMoneyOnTable() const {
    std::int64_t money = Record().money;
    for (int seat = 0; seat < SEATS; ++seat)
        if (Record().playerYouActive[std::size_t(seat)])
            money = Casino::Money::Add(money, Casino::Money::Add(Record().leftBetFieldMoney[std::size_t(seat)],
                                                                 Record().rightBetFieldMoney[std::size_t(seat)]));
    return money;
}

void BlackjackController::UpdateYouBetAnimation() {
    const BlackjackPlayerData& table = Record();
    const bool canBet = HumanMoneyOnTable() > 0 && !table.tutorial && gameState == GameStates::Betting;
    if (gameState == GameStates::Betting) {
        CheckActivePlayerId();
        if (activePlayerId != animatedPlayerId && canBet) {
            animatedPlayerId = activePlayerId;
            const bool pulse = CountHumanSeats(table) >= 2 || CountBotSeats(table) >= 1;
            for (int seat = 0; seat < SEATS; ++seat)
                if (pulse && seat == animatedPlayerId)
                    Seat(seat).StartBetAnimation();
                else
                    Seat(seat).StopBetAnimation();
        }
    }
    if (!canBet && animatedPlayerId != -1) {
        animatedPlayerId = -1;
        for (int seat = 0; seat < SEATS; ++seat) Seat(seat).StopBetAnimation();
    }
}

// Checks for the monkey

void BlackjackController::AddInvariants() {
    const auto add = [this](const char* statement, std::function<bool()> holds) {
        Owner().AddChild("Invariant").Add<Invariant>(statement, std::move(holds));
    };
    add("the blackjack money is never negative", [] {
        const BlackjackPlayerData& table = Record();
        return table.money >= 0 &&
               std::ranges::all_of(table.playerBotTotal, [](std::int64_t total) { return total >= 0; });
    });
    add("a round changes the table money by what the dealer paid and took", [this] { return settlement.Balanced(); });
    add("no blackjack card is in two places", [this] { return cardHandler->EveryCardInOnePlace(); });
    add("while bets are taken, every card is in the shoe or the tray", [this] {
        if (gameState != GameStates::Betting || cardHandler->IsCutting()) return true;
        const int out = cardHandler->NeedsShuffle() ? 1 : 0;
        return cardHandler->GetShoeCardCount() + cardHandler->GetTrayCardCount() + out ==
               cardHandler->GetShoe().TotalCards();
    });
    // The saved total is what the player has while no card is out: the table money and the bets not yet dealt.
    add("while bets are taken, the player's total is the table money and the bets on the table", [this] {
        if (gameState != GameStates::Betting || Owner().GetScene().IsHidden()) return true;
        return The::Data().total == HumanChipsWithBets();
    });
    add("while bets are taken, the table's bets are the record's", [this] {
        if (gameState != GameStates::Betting) return true;
        for (int seat = 0; seat < SEATS; ++seat)
            if (Record().playerYouActive[std::size_t(seat)] &&
                Seat(seat).LeftBetField->Bet() != Record().leftBetFieldMoney[std::size_t(seat)] &&
                Seat(seat).LeftBetField->Bet() != 0)
                return false;
        return true;
    });
}

} // namespace Quorvel::Casino::Blackjack
