#pragma once

#include "core/defs/record_sizes.h"
#include "core/records/saved_field.h"

#include <string>

namespace Quorvel::Casino {

/// The blackjack table, kept in memory for one run.
struct BlackjackPlayerData {
    static constexpr int SEATS = RecordSizes::BLACKJACK_SEATS;

    bool tutorial = true;
    int numberOfPlayers = -1; // −1 until it is chosen.
    int activePlayerId = 0;
    std::array<bool, SEATS> playerYouActive{};
    std::array<bool, SEATS> playerBotActive{};
    std::array<std::int64_t, SEATS> playerBotTotal{};
    int cardsInShoe = 0;
    int cardsInTray = 0;
    int cutCardPosition = 0;
    std::array<std::int64_t, SEATS> lastBet{};
    std::array<bool, SEATS> lastBetAllIn{};
    std::array<std::int64_t, SEATS> leftBetFieldMoney{};
    std::array<std::int64_t, SEATS> rightBetFieldMoney{};
    std::int64_t money = 5'000; // The table's working copy of `PlayerData::total`.
    std::vector<std::string> openedBubbles;
};

} // namespace Quorvel::Casino
