#pragma once

#include "challenges/rules/challenges_defs.h"

#include <vector>

namespace Quorvel {
class Random;
}

/// The week of challenges in the player record: its three slots, their drawing, progress, claims and changes.
namespace Quorvel::Casino::ChallengeWeek {

// The record of the challenge that a slot 0 to 2 holds; an empty slot answers -1, false or 0.
const ChallengesDefs::Challenge* SlotChallenge(const PlayerData& data, int slot);
int GetChallengeType(const PlayerData& data, int slot);
int GetChallengeParameter(const PlayerData& data, int slot);
int GetChallengeLocation(const PlayerData& data, int slot);
int GetChallengeCount(const PlayerData& data, int slot);
bool GetChallengeInOneDay(const PlayerData& data, int slot);
std::int64_t GetChallengeValue(const PlayerData& data, int slot);
bool IsBothOnetimeBetInRoulette(int type1, int type2);
/// What the slot shows: the target that it was drawn with stands in the bracket.
std::string SlotDefinition(const PlayerData& data, int slot);

/// The flags of the records of a pool that have been drawn since it was last cleared.
std::span<bool> GeneratedFlags(PlayerData& data, int difficulty);
int RemainingCount(PlayerData& data, int difficulty);

/// The index of a record of the pool that differs in kind from every open slot, preferring those not drawn before.
/// It may clear the pool's flags, and marks nothing.
int GetNextChallengeId(PlayerData& data, int difficulty, Random& random);

/// Clears the week and, when the record allows it, draws the next, starting at `now`.
void StartWeek(PlayerData& data, std::int64_t now, Random& random);
void ClearWeek(PlayerData& data);
/// Gives each open slot of the running week that holds a record which can no longer be drawn another record of its
/// difficulty, at no cost and without moving the week along its order. The slots replaced.
std::vector<int> ReplaceUndrawn(PlayerData& data, std::int64_t now, Random& random);
std::int64_t WeekEnd(const PlayerData& data);
/// A week that began after `now` begins now, so that it ends at most a week away; a day of an in-one-day challenge
/// after `now` is today. True if one moved.
bool BoundDates(PlayerData& data, std::int64_t now);

/// One part of a count challenge, or an amount toward a target. True if it completed the slot.
bool AddCompletedChallengePart(PlayerData& data, int slot);
bool AddValueToChallenge(PlayerData& data, int slot, std::int64_t value);

enum class ClaimOutcome { Refilled, StaysClaimed, CompletedList };
struct Claim {
    std::int64_t chips = 0; // For this challenge.
    ClaimOutcome outcome = ClaimOutcome::StaysClaimed;
    // Of the 21st claim.
    std::int64_t listChips = 0;
    std::int64_t listDiamonds = 0;
};
bool CanClaim(const PlayerData& data, int slot);
/// Pays the slot's reward and at once refills it, or pays the reward for the whole list, so that one save holds all.
Claim ClaimChallenge(PlayerData& data, int slot, std::int64_t now, Random& random);

int ChangePrice(const PlayerData& data, int slot);
bool CanChange(const PlayerData& data, int slot);
/// Spends the price and draws the slot anew from an easier pool. False, changing nothing, without enough diamonds.
bool ChangeChallenge(PlayerData& data, int slot, std::int64_t now, Random& random);

} // namespace Quorvel::Casino::ChallengeWeek
