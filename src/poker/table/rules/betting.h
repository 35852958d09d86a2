#pragma once

#include "poker/table/rules/bet_limits.h"
#include "poker/table/rules/seats.h"

#include <optional>

/// Blinds, turns and actions.
namespace Quorvel::Casino::Poker {

struct Decision {
    PokerDefs::DirectAction action = PokerDefs::DirectAction::None;
    std::int64_t betRaiseValue = 0;
};

/// What a seat has done, which may be less than it asked for.
struct Action {
    int seat = NO_SEAT;
    PokerDefs::DirectAction action = PokerDefs::DirectAction::None;
    std::int64_t amount = 0;
    bool allIn = false;
};

/// The small blind, and on the next call the big one.
Action PostBlind(Table& table);

/// Gives the turn to the seat that opens the street, or ends the round if nobody can bet.
void StartBettingRound(Table& table);
/// Passes the turn on, or ends the round.
void NextPlayerTurn(Table& table);
/// From now until it has acted, the seat on turn may act.
void AskForAction(Table& table);
bool IsAskedToAct(const Table& table, int seat);

std::int64_t GetMaxBetRaiseValue(const Table& table, int seat);
BetLimits GetBetLimits(const Table& table, int seat);

/// Nothing happens out of turn, or for a check against a bet. No seat puts in more than it has, and a raise that
/// does not exceed the call is a call.
std::optional<Action> MakeAction(Table& table, int seat, Decision decision);

/// What a choice made ahead of the turn comes to; nothing if it no longer applies.
std::optional<Decision> ResolveIndirectAction(const Table& table, PokerDefs::IndirectAction chosen);

} // namespace Quorvel::Casino::Poker
