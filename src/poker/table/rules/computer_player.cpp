#include "poker/table/rules/computer_player.h"

#include "engine/base/console.h"

#include "poker/table/rules/player_defs.h"
#include "poker/table/rules/tutorial_script.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;
using namespace PokerPlayerDefs;

namespace {

constexpr std::array AFTER_FLOP{PLAYER_TYPE_1_PROBABILITY, PLAYER_TYPE_2_PROBABILITY, PLAYER_TYPE_3_PROBABILITY,
                                PLAYER_TYPE_4_PROBABILITY, PLAYER_TYPE_5_PROBABILITY};
constexpr std::array BEFORE_FLOP{PLAYER_TYPE_1_PROBABILITY_PREFLOP, PLAYER_TYPE_2_PROBABILITY_PREFLOP,
                                 PLAYER_TYPE_3_PROBABILITY_PREFLOP, PLAYER_TYPE_4_PROBABILITY_PREFLOP,
                                 PLAYER_TYPE_5_PROBABILITY_PREFLOP};

/// True to keep the fold. A call that is cheap for what is already in, or takes the last chips, gets a second chance.
bool ReconsiderActionFold(const BetLimits& limits, std::int64_t totalBet, Random& random) {
    return (limits.Owed() > totalBet / 3 && limits.Owed() < limits.stack) || random.Range(0, 2) == 0;
}

/// No size fits between the smallest raise and the limit: the action falls back to a call or a check.
std::int64_t SizeBetRaise(int seat, const BetLimits& limits, Random& random) {
    const std::int64_t value = GetRandomBetRaiseValue(limits, random);
    if (value <= 0) Console::Line("ERROR> GetRandomBetRaiseValue> playerId: {}", seat);
    return value;
}

} // namespace

int DrawPlayerType(Random& random) {
    int roll = random.Range(0, 100);
    int type = ID_PLAYER_TYPE_1;
    while ((roll -= PLAYER_TYPES_PROBABILITY[type]) >= 0) ++type;
    return type;
}

Decision Decide(const Table& table, Random& random) {
    // A computer player's turn, by its type's odds for the street: a die of a hundred faces picks the action.
    if (table.tutorial) return DecideInTutorial(table);

    const int seat = table.actualPlayerId;
    const BetLimits limits = GetBetLimits(table, seat);
    const auto& rows = GetState(table) == State::PreFlop ? BEFORE_FLOP : AFTER_FLOP;
    const Odds odds = rows[table.playersType[seat]];
    const int roll = random.Range(0, 100);

    // 1. Nothing to call: check, or bet when the roll says so and a bet is possible.
    if (!limits.Owes()) {
        if (roll < odds[ID_CHECK] || limits.maxBetRaiseValue <= 0) return {DirectAction::Check};
        return {DirectAction::Bet, SizeBetRaise(seat, limits, random)};
    }
    // 2. Something to call. A roll to fold is thought over: a seat with less than a big blind left calls, and another
    //    folds when the call is large beside what it has put in, or on a coin's toss. Otherwise call, or raise when
    //    the roll and the limits allow.
    if (roll < odds[ID_FOLD]) {
        const bool folds =
            limits.stack >= limits.bigBlind && ReconsiderActionFold(limits, table.totalBet[seat], random);
        return {folds ? DirectAction::Fold : DirectAction::Call};
    }
    if (roll < odds[ID_FOLD] + odds[ID_CALL] || limits.highestBet >= limits.maxBetRaiseValue)
        return {DirectAction::Call};
    const std::int64_t value = SizeBetRaise(seat, limits, random);
    return {value > 0 ? DirectAction::Raise : DirectAction::Call, value};
}

std::int64_t GetRandomBetRaiseValue(const BetLimits& limits, Random& random) {
    const std::int64_t lowest = limits.MinBetRaiseValue();
    const std::int64_t highest = limits.maxBetRaiseValue;
    if (lowest > highest) return limits.Owed() >= limits.stack || highest >= limits.bigBlind ? 0 : highest;

    const std::int64_t range = highest - lowest;
    const std::int64_t rungs = range / limits.bigBlind + (range % limits.bigBlind == 0 ? 1 : 2);
    const std::int64_t rung = random.Range(std::int64_t{0}, rungs);
    return rung == rungs - 1 ? highest : lowest + rung * limits.bigBlind;
}

} // namespace Quorvel::Casino::Poker
