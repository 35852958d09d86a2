#pragma once

#include <array>
#include <cstdint>

namespace Quorvel::Casino::Lobby {

/// What a card tells of one game in one casino. The offline casino has none of these.
struct CasinoFacts {
    bool multiplayer = false;
    std::int64_t buyIn = 0;
    int playtime = 0;
    std::array<int, 3> trophies{};
    std::array<std::int64_t, 3> rewards{};
    std::int64_t minBet = 0;
    std::int64_t maxBet = 0;
    int activePlayers = 0;
};

/// For roulette, poker and blackjack.
CasinoFacts FactsOf(int gameId, int casinoId);

/// Whether the card at that place in the game's row glows.
bool IsSpecialOffer(int gameId, int place);

enum class Entry { Open, TooFewChips, TutorialPending };
Entry EntryTo(const CasinoFacts& casino, std::int64_t total, bool tutorialPending);

} // namespace Quorvel::Casino::Lobby
