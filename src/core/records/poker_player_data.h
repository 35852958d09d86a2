#pragma once

#include "core/defs/poker_defs.h"
#include "core/records/saved_field.h"

#include <string>

namespace Quorvel::Casino {

/// The poker table, kept in memory so that a hand resumes within one run. Seat 0 is the player. It holds the game
/// alone: where a card or a chip is drawn follows from it.
struct PokerPlayerData {
    static constexpr int SEATS = PokerDefs::MAX_PLAYERS;
    static constexpr int CARDS = PokerDefs::TOTAL_CARDS;

    bool tutorial = true;
    int gameCasino = 0;
    std::array<std::string, SEATS> avatarName;
    std::array<std::vector<int>, SEATS> avatarAssets;
    std::array<std::vector<int>, SEATS> avatarColors;
    std::array<std::vector<int>, SEATS> avatarLayers;

    // The table
    bool savedGame = false;
    std::int64_t bigBlindValue = 0;
    int actualGameState = 0;
    int actualTotalPlayers = 0;
    std::array<std::int64_t, SEATS> playersTotal{}; // -1 for an empty seat.
    std::array<int, SEATS> playersType{};
    std::array<int, 3> gameChipPlayerId{-1, -1, -1}; // The seats of the dealer, the small and the big blind.
    /// The player's stack when its changes were last carried over to their chips.
    std::int64_t settledTotal = 0;

    // The hand
    std::array<bool, SEATS> actualPlayingPlayers = Filled<SEATS>(true);
    std::array<bool, SEATS> allInFlag{};
    std::array<bool, SEATS> foldFlag{};
    std::array<std::int64_t, SEATS> totalBet{};
    int blindsPosted = 0;
    bool dealCardsFlag = false;
    int dealCardsCounter = 0; // Cards dealt in this street, the burnt one included.
    bool shownPlayersCombination = false;
    int prepareNextGameStep = 0;

    // The betting round
    std::array<std::int64_t, SEATS> actualBet{};
    std::int64_t highestPlayersBet = 0;
    int startRoundPlayerId = -1;
    int actualPlayerId = 0;
    bool waitingForPlayersTurn = false;
    bool madeAction = false;
    bool endOfBettingFlag = false;

    // The cards; all but the order are by card number
    std::array<int, CARDS> cardsOrder = Filled<CARDS>(-1); // The last is the top of the deck.
    int actualCard = 0;                                    // Cards taken since the shuffle.
    int discardedCardsPointer = 0;
    std::array<int, CARDS> cardsPlacement{};
    std::array<int, CARDS> cardsPlayerId = Filled<CARDS>(-1);
    std::array<int, CARDS> cardsOrderId = Filled<CARDS>(-1); // Its place at a seat, on the board or among the discards.
    std::array<bool, CARDS> cardsShown{};
    std::array<bool, CARDS> cardsDarkEffect{};

    // The draw for the dealer's button
    std::array<bool, SEATS> initialDrawReady{}; // Still to get a card in this round.
    std::array<int, SEATS> initialDrawCards = Filled<SEATS>(-1);
    int initialDrawRound = 0;
    bool initialDrawComplete = false;
    int initialDrawResultCardId = -1;

    // The pots: the main pot first
    std::vector<std::int64_t> actualPots; // Those that are still to be paid.
    std::vector<std::array<bool, SEATS>> playersPlayingForActualPots;
    int potChipsPositionsId = -1;
    std::array<int, SEATS> potChipsPointer{};                          // Chips in each seat's pile.
    std::array<int, SEATS> potChipsPlayersPointer = Filled<SEATS>(-1); // The place of that pile.
    std::int64_t winPot = 0;                                           // Paid to the player in this hand.
};

} // namespace Quorvel::Casino
