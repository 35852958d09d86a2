#pragma once

#include "blackjack/rules/round_flow.h"
#include "blackjack/table/bars/bottom_bar.h"
#include "blackjack/table/bars/top_bar.h"
#include "blackjack/table/card_handler.h"
#include "blackjack/table/helper.h"
#include "blackjack/table/multihand.h"
#include "blackjack/table/player.h"
#include "blackjack/table/settlement.h"
#include "blackjack/table/turns.h"
#include "core/flow/game_controller.h"
#include "core/records/blackjack_player_data.h"

#include <array>

namespace Quorvel::Casino::Blackjack {

class TutorialBlackjack;

BlackjackPlayerData& Record();
/// The tutorial is playing its hand.
bool TutorialActive();
/// One of the three seats, and the human's.
bool IsHumanSeat(int seat);

/// The blackjack table: one routine plays round after round for as long as the scene is loaded, each step as the
/// round's record says (`GetNextStep`). The seats' choices are its `TurnsBlackjack`'s, the pay-out its
/// `SettlementBlackjack`'s.
class BlackjackController : public GameController {
public:
    enum class GameStates { Waiting, Cutting, Betting, Playing };

    static inline BlackjackController* Self = nullptr;

    WIRED(TopBarBlackjack, topBar);
    WIRED(BottomBarBlackjack, bottomBar);
    WIRED(CardHandlerBlackjack, cardHandler);
    WIRED(PlayerBlackjack, dealer);
    WIRED(TutorialBlackjack, tutorial);
    WIRED(Object, dealerRack);
    Ref<Label> m_total;
    Ref<Label> m_diamonds;
    std::array<Ref<PlayerBlackjack>, 4> players;

    int activePlayerId = -1;
    int animatedPlayerId = -2;
    Ref<PlayerBlackjack> ActivePlayer;
    int numberOfPlayers = 1;

    GameStates GameState() const { return gameState; }
    void SetGameState(GameStates state);

    void Initialize() override;
    void OnBackToLobby() override;
    void OnReturnToGame() override;

    void UpdatePlayersCount();
    void UpdateBottomBarButtons();
    void CheckActivePlayerId();
    void PressedBtnLobby();
    /// The betting bar's deal: every human seat is ready.
    void CheckPlayersReadiness(PlayerBlackjack& readyPlayer);

    // The human's choices on the active hand.
    using Decision = TurnsBlackjack::Decision;
    void Decide(Decision decision) { turns.Decide(decision); }
    bool MayDecide() const { return gameState == GameStates::Playing && turns.AwaitsDecision(); }

    MultihandScript multihand{*this};
    static constexpr bool MULTIHAND = true;

    PlayerBlackjack& Seat(int id) { return *players[std::size_t(id)]; }
    /// The place and the hand that show a hand of the record.
    PlayerBlackjack& SeatOf(HandRef ref) { return ref.IsDealer() ? *dealer : Seat(ref.seat); }
    HandBlackjack& HandAt(HandRef ref);
    /// A card flies into the hand and, once it lies there, is the hand's in the record.
    Routine Land(HandRef ref, CardBlackjack& card, bool hidden, int alignToCount);

    /// The round's record: every hand's cards, bets and state. Only the rules change it; the pieces show it.
    Round round;
    /// The seats' chips off the felt, through which the rules book every bet and return.
    class SeatPurse final : public Purse {
    public:
        explicit SeatPurse(BlackjackController& table) : game(table) {}
        std::int64_t Money(int seat) const override;
        void Add(int seat, std::int64_t value) override;

    private:
        BlackjackController& game;
    };
    SeatPurse purse{*this};
    /// While bets are taken, a value moves between the seat's money and the bet on one of its fields; negative
    /// takes it back.
    void Stake(PlayerBlackjack& seat, BetFieldBlackjack::Kind kind, std::int64_t value);
    /// What a field's bet is: the round's from the deal on, the record's before.
    std::int64_t BetOn(const PlayerBlackjack& seat, BetFieldBlackjack::Kind kind) const;

private:
    /// Hands the wallet what the table won or lost since it last did.
    void BookMoney(std::string_view reason);

    std::int64_t m_bookedMoney = 0; // The table's money as the record last heard of it.

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    Routine GameCoroutine();
    // The steps of a round, in their order.
    Routine PrepareShoe();
    Routine TakeBets();
    void StartNewRound();
    void SetFirstActivePlayerId();
    Routine SetActivePlayerIdWithDelay();
    Routine BotBets();
    Routine Deal();
    Routine Peek();
    Routine CollectInsurance();
    Routine PayBlackjacks();
    Routine DealerTurn();
    Routine EndGame();
    void UpdateYouBetAnimation();
    std::int64_t HumanMoneyOnTable() const;
    void AddInvariants();

    GameStates gameState = GameStates::Waiting;
    bool readyPressed = false;
    SettlementBlackjack settlement{*this};
    // The turns settle a bust at once.
    friend class TurnsBlackjack;
    TurnsBlackjack turns{*this};
    std::int64_t HumanChipsWithBets();
};

} // namespace Quorvel::Casino::Blackjack
