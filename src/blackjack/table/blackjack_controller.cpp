#include "blackjack/table/blackjack_controller.h"

#include "blackjack/rules/chip_rules.h"
#include "blackjack/rules/round_flow.h"
#include "blackjack/rules/seat_rules.h"
#include "blackjack/table/analytics.h"
#include "blackjack/table/tutorial.h"
#include "core/flow/game_manager.h"
#include "core/flow/loading_parameters.h"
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

} // namespace

BlackjackPlayerData& Record() {
    return The::PlayerManager().BlackjackData;
}

bool TutorialActive() {
    return TutorialBlackjack::Self && TutorialBlackjack::Self->Active();
}

bool IsHumanSeat(int seat) {
    return seat >= 0 && seat < SEATS && Record().playerYouActive[std::size_t(seat)];
}

void BlackjackController::Awake() {
    Self = this;
}

void BlackjackController::OnDestroy() {
    if (Self == this) Self = nullptr;
    // A developer's switch for one table: the next one opens quiet again.
    AnalyticsBlackjack::debug = false;
}

void BlackjackController::Start() {
    AddInvariants();
    // Each hand shows its part of the round's record.
    dealer->LeftHand->state = &round.dealer;
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        SeatState& state = round.seats[std::size_t(seat)];
        player.state = &state;
        player.LeftHand->state = &state.hands[0];
        if (player.RightHand) player.RightHand->state = &state.hands[1];
        if (player.seatButton) player.seatButton->Owner().SetActive(false);
        if (player.seatBubble) player.seatBubble->SetActive(false);
    }
}

// Entry points

void BlackjackController::Initialize() {
    // 1. The table plays with the player's total, and always seats the human somewhere.
    BlackjackPlayerData& table = Record();
    m_bookedMoney = table.money = The::Data().total;
    // Nothing else seats the human: a table without a human seat starts with the human on the middle seat.
    if (CountHumanSeats(table) == 0) {
        table.playerYouActive = {false, true, false};
        table.numberOfPlayers = 1 + CountBotSeats(table);
        table.activePlayerId = -2;
    }
    // 2. A player new to the table is asked first whether to be shown a hand. A No (or a Yes without money) ends
    //    the tutorial for good, and bets are taken afresh if they were being taken.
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
    // 3. The rounds begin.
    StartRoutine(GameCoroutine());
    if (m_total) m_total->SetText(Utilities::FormatMoney(The::Data().total));
    if (m_diamonds) m_diamonds->SetText(Utilities::FormatMoney(The::Data().diamonds));
}

void BlackjackController::BookMoney(std::string_view reason) {
    // What the table won or lost since it last booked, as its own count of the chips moved.
    const std::int64_t money = Record().money;
    The::Wallet().Settle(Currency::Chips, Money::Subtract(money, std::exchange(m_bookedMoney, money)), reason);
}

void BlackjackController::OnBackToLobby() {
    BookMoney("blackjack hand-over");
    GameController::OnBackToLobby();
}

void BlackjackController::OnReturnToGame() {
    m_bookedMoney = Record().money = The::Data().total;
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
    BookMoney("blackjack hand-over");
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

// One round after another, as the round's record says which step is due; each step is one routine below.
Routine BlackjackController::GameCoroutine() {
    while (true) {
        const RoundStep step = GetNextStep(round);
        switch (step) {
        case RoundStep::PrepareShoe: co_await PrepareShoe(); break;
        case RoundStep::TakeBets: co_await TakeBets(); break;
        case RoundStep::BotBets: co_await BotBets(); break;
        case RoundStep::Deal: co_await Deal(); break;
        case RoundStep::OfferInsurance: co_await turns.OfferInsurance(); break;
        case RoundStep::Peek: co_await Peek(); break;
        case RoundStep::CollectInsurance: co_await CollectInsurance(); break;
        case RoundStep::PayBlackjacks: co_await PayBlackjacks(); break;
        case RoundStep::Turns: co_await turns.PlayTurns(); break;
        case RoundStep::DealerTurn: co_await DealerTurn(); break;
        case RoundStep::EndGame: co_await EndGame(); break;
        }
        // The deal and the peek record what they saw themselves.
        if (step != RoundStep::Deal && step != RoundStep::Peek) FinishStep(round, step);
    }
}

Routine BlackjackController::PrepareShoe() {
    // A shoe whose cut card came out is gathered, shuffled and cut; the record keeps the counts of the shoe in play,
    // so that a table opened again in this run deals on from the same point.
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
    // Every seat is emptied, then each occupied one is lit again for its occupant. A human seat gets back the
    // bets that the record kept while the table was away.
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
                if (stored > 0 && field->Chips().empty())
                    player.StartRoutine(field->PlaceFromRack(player.Rack(), stored, false, false));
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

Routine BlackjackController::TakeBets() {
    StartNewRound();
    readyPressed = false;
    co_await Until([this] { return readyPressed; });
}

Routine BlackjackController::BotBets() {
    const BlackjackPlayerData& table = Record();
    numberOfPlayers = table.tutorial ? 1 : table.numberOfPlayers;
    if (!BotsBet(table)) co_return;
    co_await Seconds(TIMES.actionDelay);
    // Each computer player follows the bet of a human seat drawn at random, by its own row of the bet table.
    for (int seat = 0; seat < SEATS; ++seat) {
        if (!table.playerBotActive[std::size_t(seat)]) continue;
        PlayerBlackjack& bot = Seat(seat);
        const int human = PickHumanSeat(table, Rng());
        const std::int64_t bet = AiBet(Seat(human).LeftBetField->Bet(), bot.aiBetTableRow, bot.Money());
        bot.aiBetTableRow = NextAiRow(bot.aiBetTableRow, seat);
        Stake(bot, BetFieldBlackjack::Kind::Left, bet);
        bot.StartRoutine(bot.LeftBetField->PlaceFromRack(bot.Rack(), bet, true, false));
        bot.Ready = true;
    }
    co_await Seconds(TIMES.chipFlightMax + 0.2f);
}

Routine BlackjackController::Deal() {
    co_await Seconds(TIMES.actionDelay);
    // The books of the round open with the human's chips on and off the table.
    settlement.BeginRound(HumanChipsWithBets());

    // 1. The order of the deal: the dealt seats from left to right, the dealer last. The first human seat among
    //    them is the one whose bar shows.
    //    The round's record opens with each dealt seat's bet.
    const BlackjackPlayerData& table = Record();
    activePlayerId = -1;
    std::array<bool, SEATS> dealt{};
    std::array<std::int64_t, SEATS> bets{};
    for (int seat = 0; seat < SEATS; ++seat) {
        dealt[std::size_t(seat)] = IsDealt(table, seat);
        bets[std::size_t(seat)] = Seat(seat).LeftBetField->Bet();
        if (dealt[std::size_t(seat)] && activePlayerId < 0 && IsHumanSeat(seat)) activePlayerId = seat;
    }
    OpenRound(round, dealt, bets);
    for (int seat = 0; seat < SEATS; ++seat) {
        Seat(seat).HideTotal();
        Seat(seat).CheckBetSet();
    }
    std::vector<HandRef> order = PlayerHands(round);
    order.push_back(HandRef{});

    // 2. Two passes round the table. Each card leaves the shoe in turn while the earlier ones are still flying, so
    //    the deal takes the time of one flight more than the draws; the dealer's second card lies face down.
    std::vector<RoutineHandle> flights;
    for (int pass = 0; pass < 2; ++pass)
        for (const HandRef ref : order) {
            co_await cardHandler->RequestCardFromShoe();
            if (!cardHandler->drawn) continue;
            HandBlackjack& hand = HandAt(ref);
            const bool hidden = ref.IsDealer() && pass == 1;
            flights.push_back(hand.StartRoutine(Land(ref, *cardHandler->drawn, hidden, 2)));
        }
    for (const RoutineHandle& flight : flights) co_await flight;

    // 3. The log of the deal (seat:value), which the journeys read, and the up card for the round's record.
    std::string cards;
    for (const HandRef ref : order)
        for (const int value : round.Hand(ref).values) cards += fmt::format(" {}:{}", ref.seat, value);
    Console::Line("DEAL>{}", cards);
    FinishDeal(round, round.dealer.values.empty() ? 0 : round.dealer.values[0]);
}

HandBlackjack& BlackjackController::HandAt(HandRef ref) {
    PlayerBlackjack& seat = SeatOf(ref);
    return ref.hand == 1 && seat.RightHand ? *seat.RightHand : *seat.LeftHand;
}

Routine BlackjackController::Land(HandRef ref, CardBlackjack& card, bool hidden, int alignToCount) {
    HandBlackjack& hand = HandAt(ref);
    co_await hand.AddCard(card, hidden, alignToCount);
    TakeCard(round, ref, card.Value, !hidden);
    hand.UpdateLabel();
}

Routine BlackjackController::Peek() {
    HandBlackjack& hand = *dealer->LeftHand;
    if (hand.cards.size() < 2) {
        FinishPeek(round, 0);
        co_return;
    }
    // 1. The dealer lifts the hole card's near edge and lays it down again.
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
    // 2. A blackjack is turned up and announced, and the round goes straight to the pay-out; otherwise the card
    //    stays down and nobody learns what it is.
    const int holeCard = round.dealer.values.size() >= 2 ? round.dealer.values[1] : 0;
    if (IsBlackjackInHole(round.upCard, holeCard)) {
        co_await hole.Turn(true, TIMES.cardRotationTime);
        TurnHoleCard(round);
        MarkResult(round, {}, Results::Blackjack);
        hand.UpdateLabel();
        co_await hand.AnimateResultText(Results::Blackjack);
    } else {
        co_await hand.Activate(false);
    }
    FinishPeek(round, holeCard);
}

Routine BlackjackController::CollectInsurance() {
    for (int seat = 0; seat < SEATS; ++seat) {
        if (!round.seats[std::size_t(seat)].insured) continue;
        co_await settlement.ClearField(*Seat(seat).insuranceBetField, true);
        LoseInsurance(round, seat);
    }
}

Routine BlackjackController::PayBlackjacks() {
    for (const HandRef ref : PlayerHands(round))
        if (PaysBlackjackFirst(round, ref)) {
            MarkResult(round, ref, Results::Blackjack);
            co_await HandAt(ref).AnimateResultText(Results::Blackjack);
            co_await settlement.ShowResult(ref);
        }
}

Routine BlackjackController::DealerTurn() {
    // 1. With every hand settled already (all busted or paid) there is nothing to play against: the hole card stays
    //    down.
    if (EveryPlayerHandSettled(round)) co_return;

    // 2. The hole card turns over.
    ActivePlayer = dealer.Get();
    HandBlackjack& hand = *dealer->LeftHand;
    co_await hand.Activate(true);
    if (hand.cards.size() >= 2 && !hand.cards[1]->Visible) {
        co_await hand.cards[1]->Turn(true, TIMES.cardRotationTime);
        TurnHoleCard(round);
        hand.UpdateLabel();
    }
    // 3. The bets are the round's now: the record no longer keeps them to lay back on the fields.
    Helper().PlaySound(HelperBlackjack::Sounds::CardsPut);
    BlackjackPlayerData& table = Record();
    table.leftBetFieldMoney = {};
    table.rightBetFieldMoney = {};
    The::SaveData();

    // 4. The dealer draws to 17, soft or hard, and may bust.
    co_await Seconds(TIMES.actionDelay);
    while (DealerHits(DealerSum(round))) co_await turns.Hit(HandRef{});
    if (DealerSum(round) >= 22) {
        MarkResult(round, {}, Results::Bust);
        co_await hand.AnimateResultText(Results::Bust);
    }
}

Routine BlackjackController::EndGame() {
    // 1. Each hand not settled yet is settled against the dealer, in the order of play; then the dealer's cards go
    //    to the tray.
    topBar->timer->Stop();
    ActivePlayer = {};
    for (const HandRef ref : PlayerHands(round)) co_await settlement.ShowResult(ref);
    HandBlackjack& dealerHand = *dealer->LeftHand;
    co_await dealerHand.Activate(false);
    co_await settlement.RemoveUsedCards(dealerHand);
    dealerHand.ResetHand();

    // 2. The seats are cleared for the next round, and a computer player who has nothing left gets up.
    CloseRound(round);
    BlackjackPlayerData& table = Record();
    for (int seat = 0; seat < SEATS; ++seat) {
        PlayerBlackjack& player = Seat(seat);
        player.Clear();
        table.leftBetFieldMoney[std::size_t(seat)] = table.rightBetFieldMoney[std::size_t(seat)] = 0;
        if (table.playerBotActive[std::size_t(seat)] && table.playerBotTotal[std::size_t(seat)] < 1)
            RemovePlayer(table, seat);
    }
    // 3. The books of the round close, the tutorial is over whatever happened, and the result is saved.
    dealer->Clear();
    settlement.EndRound(HumanChipsWithBets());
    table.tutorial = false;
    // What the table won or lost counts at once, also if the game is closed here.
    BookMoney("blackjack round");
    The::SaveData();
    // 4. A human out of chips keeps only the lowest of their seats.
    if (table.money == 0) {
        AnalyticsBlackjack::Custom("out_of_chips");
        const int keep = LowestHumanSeat(table);
        for (int seat = 0; seat < SEATS; ++seat)
            if (seat != keep && table.playerYouActive[std::size_t(seat)]) RemovePlayer(table, seat);
    }
    ActivePlayer = {};
}

std::int64_t BlackjackController::SeatPurse::Money(int seat) const {
    return game.Seat(seat).Money();
}

void BlackjackController::SeatPurse::Add(int seat, std::int64_t value) {
    if (value != 0) game.Seat(seat).AddMoney(value);
}

void BlackjackController::Stake(PlayerBlackjack& seat, BetFieldBlackjack::Kind kind, std::int64_t value) {
    if (seat.id < 0 || seat.id >= SEATS || kind == BetFieldBlackjack::Kind::Insurance || round.open) return;
    auto& stored = kind == BetFieldBlackjack::Kind::Left ? Record().leftBetFieldMoney : Record().rightBetFieldMoney;
    MoveStake(stored[std::size_t(seat.id)], seat.id, value, purse);
}

std::int64_t BlackjackController::BetOn(const PlayerBlackjack& seat, BetFieldBlackjack::Kind kind) const {
    using Kind = BetFieldBlackjack::Kind;
    if (seat.id < 0 || seat.id >= SEATS) return 0;
    const auto index = std::size_t(seat.id);
    // From the deal until the table is cleared a dealt seat's bets are the round's, and a hand that has been paid
    // out holds none.
    if (const SeatState& state = round.seats[index]; round.open && state.dealt) {
        if (kind == Kind::Insurance) return state.insurance;
        const HandState& hand = state.hands[kind == Kind::Left ? 0 : 1];
        return hand.paidOut ? 0 : hand.bet;
    }
    if (kind == Kind::Insurance) return 0;
    return (kind == Kind::Left ? Record().leftBetFieldMoney : Record().rightBetFieldMoney)[index];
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
    // The chips only show the bets: once they have all been laid, a field's chips add up to its bet.
    add("while bets are taken, the chips on each human field add up to its bet", [this] {
        if (gameState != GameStates::Betting) return true;
        for (int seat = 0; seat < SEATS; ++seat) {
            if (!Record().playerYouActive[std::size_t(seat)]) continue;
            const BetFieldBlackjack& field = *Seat(seat).LeftBetField;
            std::int64_t lying = 0;
            for (const auto& chip : field.Chips())
                if (chip) lying = Casino::Money::Add(lying, chip->Value);
            if (lying != 0 && lying != field.Bet()) return false;
        }
        return true;
    });
}

} // namespace Quorvel::Casino::Blackjack
