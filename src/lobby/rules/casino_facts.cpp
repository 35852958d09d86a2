/*
 * Gathers what the tables hold on a game in a casino, and decides whether a player may enter.
 * FactsOf picks the game's table and reads it by casino id; EntryTo weighs the result against the
 * player's chips. No state is kept between calls.
 */
#include "lobby/rules/casino_facts.h"

#include "core/defs/games_defs.h"
#include "core/defs/slot_machines.h"

namespace Quorvel::Casino::Lobby {

using namespace GamesDefs;

CasinoFacts FactsOf(int gameId, int casinoId) {
    // Any id other than roulette or poker ends up at the blackjack table, so the slots must not be
    // passed.
    const auto of = [gameId](const auto& roulette, const auto& poker, const auto& blackjack, int index) {
        return (gameId == ID_GAME_ROULETTE ? roulette : gameId == ID_GAME_POKER ? poker : blackjack)[index];
    };
    CasinoFacts facts{.multiplayer = CASINO_MULTIPLAYER[casinoId],
                      .buyIn = of(ROULETTE_BUY_IN, POKER_BUY_IN, BLACKJACK_BUY_IN, casinoId),
                      .playtime = of(ROULETTE_PLAYTIME, POKER_PLAYTIME, BLACKJACK_PLAYTIME, casinoId)};
    if (!facts.multiplayer) return facts;

    facts.minBet = of(ROULETTE_MIN_BET, POKER_MIN_BET, BLACKJACK_MIN_BET, casinoId);
    facts.maxBet = of(ROULETTE_MAX_BET, POKER_MAX_BET, BLACKJACK_MAX_BET, casinoId);
    facts.activePlayers = of(MULTIPLAYER_ROULETTE_ACTIVE_PLAYERS_COUNT, MULTIPLAYER_POKER_ACTIVE_PLAYERS_COUNT,
                             MULTIPLAYER_BLACKJACK_ACTIVE_PLAYERS_COUNT, casinoId);
    for (int place = 0; place < 3; ++place) {
        // The tables are flat, with three places to a casino: casino 2 reads entries 6, 7 and 8.
        facts.trophies[place] = of(ROULETTE_TROPHIES, POKER_TROPHIES, BLACKJACK_TROPHIES, casinoId * 3 + place);
        facts.rewards[place] = of(ROULETTE_REWARDS, POKER_REWARDS, BLACKJACK_REWARDS, casinoId * 3 + place);
    }
    return facts;
}

bool IsSpecialOffer(int gameId, int place) {
    switch (gameId) {
    case ID_GAME_ROULETTE: return SPECIAL_OFFER_GAME_ROULETTE[place];
    case ID_GAME_POKER: return SPECIAL_OFFER_GAME_POKER[place];
    case ID_GAME_BLACKJACK: return SPECIAL_OFFER_GAME_BLACKJACK[place];
    // Any other game counts as the slots, where the place is a machine's index; a place outside
    // the machines does not glow.
    default: return place >= 0 && place < MACHINE_COUNT && MACHINES[std::size_t(place)].specialOffer;
    }
}

Entry EntryTo(const CasinoFacts& casino, std::int64_t total, bool tutorialPending) {
    if (!casino.multiplayer) return Entry::Open;
    // Chips come first, so a player short of the buy-in gets TooFewChips even with the tutorial
    // pending.
    if (total < casino.buyIn) return Entry::TooFewChips;
    return tutorialPending ? Entry::TutorialPending : Entry::Open;
}

} // namespace Quorvel::Casino::Lobby
