#pragma once

#include "core/defs/poker_defs.h"
#include "core/records/saved_field.h"

#include <string>

namespace Quorvel::Casino {

/// The poker table, kept in memory so that a hand resumes within one run. Seat 0 is the player.
struct PokerPlayerData {
    static constexpr int SEATS = PokerDefs::MAX_PLAYERS;
    static constexpr int CARDS = PokerDefs::TOTAL_CARDS;

    bool tutorial = true;
    int tutorialStep = 0;
    bool timeServerAvailableFlag = true;
    int gameCasino = 0;
    std::array<std::string, SEATS> avatarName;
    std::array<std::vector<int>, SEATS> avatarAssets;
    std::array<std::vector<int>, SEATS> avatarColors;
    std::array<std::vector<int>, SEATS> avatarLayers;

    // The hand
    bool savedGame = false;
    std::int64_t bigBlindValue = 0;
    int actualGameState = 0;
    int actualTotalPlayers = 0;
    std::array<bool, SEATS> actualPlayingPlayers = Filled<SEATS>(true);
    int actualPlayerId = 0;
    std::array<std::int64_t, SEATS> actualBet{}; // In this betting round.
    std::array<std::int64_t, SEATS> totalBet{};  // In the whole hand.
    bool waitingForPlayersTurn = false;
    bool madeAction = false;
    bool startBettingRoundFlag = false;
    int startRoundPlayerId = -1;
    int potChipsPositionsId = -1;
    std::array<int, SEATS> potChipsPointer{};
    std::array<int, SEATS> potChipsPlayersPointer{};
    std::array<std::int64_t, SEATS> playersTotal{};
    std::array<int, 3> gameChipPlayerId{-1, -1, -1}; // The seats of the dealer, the small and the big blind.

    // The cards
    int actualCard = 0;
    std::array<int, CARDS> cardsOrder = Filled<CARDS>(-1);
    int discardedCardsPointer = 0;
    std::array<float, CARDS> cardsPositionX{};
    std::array<float, CARDS> cardsPositionY{};
    std::array<float, CARDS> cardsRotation{};
    std::array<float, CARDS> cardsScale{};
    std::array<int, CARDS> cardsPlayerId{};
    std::array<int, CARDS> cardsCommunityId{};
    std::array<bool, CARDS> cardsShown{};
    std::array<int, CARDS> cardsSiblingId{};
    std::array<int, CARDS> cardsOrderId{};
    std::array<int, CARDS> cardsPlacement{};
    std::array<bool, CARDS> cardsDarkEffect{};
    std::array<float, 3> gameChipsPositionX{};
    std::array<float, 3> gameChipsPositionY{};

    // The draw for the dealer's button
    bool initialDrawComplete = false;
    std::vector<int> initialDrawCards{-1};
    int initialDrawRound = 0;
    bool initialDrawFindHighestCardFlag = false;
    int initialDrawResultCardId = -1;
    int initialDrawResultStep = 0;
    std::array<bool, SEATS> initialDrawReady = Filled<SEATS>(true);
    int initialDrawActualPlayerId = 0;
    bool initialDrawStarted = false;

    // Dealing and betting
    int dealCardsCounter = 0;
    int dealCardsPlayerId = 0;
    int dealCardsCommunityId = 0;
    bool endOfBettingRoundFlag = false;
    bool endOfBettingFlag = false;
    bool dealCardsFlag = false;
    int lastPlayersAction = 0;
    std::int64_t highestPlayersBet = 0;
    std::array<bool, SEATS> allInFlag{};
    std::array<bool, SEATS> foldFlag{};

    // Pots and showdown
    int potsCounter = 0;
    std::vector<std::int64_t> actualPots{0};
    std::array<std::vector<bool>, SEATS> playersPlayingForActualPots{{{true}, {true}, {true}, {true}, {true}}};
    bool shownPlayersCombination = false;
    std::vector<int> winnersOfPotPart{-1};
    int highestCombinationOfPotPart = 0;
    std::vector<int> kickerCard{-1};
    bool prepareNextGameFlag = false;
    int prepareNextGameStep = 0;
};

} // namespace Quorvel::Casino
