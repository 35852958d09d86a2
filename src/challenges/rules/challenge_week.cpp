/*
 * Runs the week's list of challenges inside PlayerData: draws them into slots, counts their
 * progress, pays for claims and swaps them for diamonds. A slot stores a difficulty and an id,
 * which SlotChallenge resolves to a record of that difficulty's pool. StartWeek fills all slots,
 * and later a claim or a paid change refills one through ChoosePool, GetNextChallengeId and Fill.
 * Flags per pool remember what has been drawn, so records do not repeat until a pool starts over.
 * A slot goes from open to done (challengeItemActive) to claimed, and challengesGeneratedCounter
 * holds the place reached in the week's order of difficulty.
 */
#include "challenges/rules/challenge_week.h"

#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "core/time/date_bounds.h"
#include "core/time/ticks.h"
#include "core/util/money.h"
#include "engine/base/random.h"

#include <algorithm>

namespace Quorvel::Casino::ChallengeWeek {

using namespace ChallengesDefs;

namespace {

// Open means only that the slot holds an id; a done or claimed challenge still counts as open and
// still blocks its like.
bool IsOpen(const PlayerData& data, int slot) {
    return data.challengeItemId[std::size_t(slot)] != -1;
}

/// A record clashes with an open slot of the same index, of the same type, or with a bet on one spin beside another.
bool Clashes(const PlayerData& data, const Challenge& challenge) {
    for (int slot = 0; slot < TOTAL_CHALLENGES; ++slot) {
        if (!IsOpen(data, slot)) continue;
        // Ids are compared across pools: 7 in one pool is refused while a slot holds 7 of another.
        // A slot being refilled still has its old id, so it cannot draw that number again.
        if (challenge.id == data.challengeItemId[std::size_t(slot)]) return true;
        // A slot being refilled keeps its old index in its new pool, where it may not exist.
        const int type = GetChallengeType(data, slot);
        if (type == -1) continue;
        if (challenge.type == type || IsBothOnetimeBetInRoulette(challenge.type, type)) return true;
    }
    return false;
}

// Overwrites the slot's whole state, so no progress or claim of the challenge before it survives.
// The id must be valid in the given pool, as it indexes the flags unchecked.
void Fill(PlayerData& data, int slot, int difficulty, int id, std::int64_t now) {
    const std::size_t s = std::size_t(slot);
    data.challengeItemDifficulty[s] = difficulty;
    data.challengeItemId[s] = id;
    data.challengeItemActive[s] = false;
    data.challengeItemClaimed[s] = false;
    data.challengeItemCounter[s] = 0;
    data.challengeItemValue[s] = 0;
    // The target is stored now, so that it stays put if the player's data changes while the
    // challenge runs.
    data.challengeItemDefinedValue[s] = ChallengesDefs::GetChallengeValue(data, difficulty, id);
    data.challengeItemLastDate[s] = now;
    GeneratedFlags(data, difficulty)[std::size_t(id)] = true;
}

/// The pool that a refill takes, from the given one down, else up, else the ultra easy one started over.
int ChoosePool(PlayerData& data, int start) {
    // From 2 it tries 2, 1 and 0, then 3 and up, so an easier pool is preferred to a harder one.
    for (int d = start; d >= 0; --d)
        if (RemainingCount(data, d) > 0) return d;
    for (int d = start + 1; d < TOTAL_DIFFICULTIES; ++d)
        if (RemainingCount(data, d) > 0) return d;
    // Nothing is left in any pool, so the flags are cleared to let records be drawn a second time.
    std::ranges::fill(GeneratedFlags(data, DIFFICULTY_ULTRA_EASY), false);
    return DIFFICULTY_ULTRA_EASY;
}

void Refill(PlayerData& data, int slot, int start, std::int64_t now, Random& random) {
    // The slot stays open while it is drawn, standing for its old index in the new pool.
    data.challengeItemDifficulty[std::size_t(slot)] = start;
    const int difficulty = ChoosePool(data, std::clamp(start, 0, TOTAL_DIFFICULTIES - 1));
    // Set before the draw, because Clashes reads the slot's type through its difficulty, and the
    // pool chosen may differ from the one asked for.
    data.challengeItemDifficulty[std::size_t(slot)] = difficulty;
    Fill(data, slot, difficulty, GetNextChallengeId(data, difficulty, random), now);
}

} // namespace

// Null for a slot out of range, an empty one (id -1) or an id beyond its pool. The getters below
// pass that on as -1, false or 0, so callers need no check of their own.
const Challenge* SlotChallenge(const PlayerData& data, int slot) {
    if (slot < 0 || slot >= TOTAL_CHALLENGES) return nullptr;
    const std::span<const Challenge> pool = Pool(data.challengeItemDifficulty[std::size_t(slot)]);
    const int id = data.challengeItemId[std::size_t(slot)];
    return id >= 0 && id < int(pool.size()) ? &pool[std::size_t(id)] : nullptr;
}

int GetChallengeType(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge ? challenge->type : -1;
}

int GetChallengeParameter(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge ? challenge->parameter : -1;
}

int GetChallengeLocation(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge ? challenge->location : -1;
}

int GetChallengeCount(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge ? challenge->count : -1;
}

bool GetChallengeInOneDay(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge && challenge->inOneDayFlag;
}

// Worked out afresh from the player's data, so it can differ from challengeItemDefinedValue, the
// stored target that progress is measured against.
std::int64_t GetChallengeValue(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge
               ? ChallengesDefs::GetChallengeValue(data, data.challengeItemDifficulty[std::size_t(slot)], challenge->id)
               : 0;
}

bool IsBothOnetimeBetInRoulette(int type1, int type2) {
    return IsOnetimeBetInRoulette(type1) && IsOnetimeBetInRoulette(type2);
}

// Uses the stored target, so the text names the same amount that completes the challenge.
std::string SlotDefinition(const PlayerData& data, int slot) {
    const Challenge* challenge = SlotChallenge(data, slot);
    return challenge ? Describe(*challenge, data.challengeItemDefinedValue[std::size_t(slot)]) : std::string();
}

// A view into the record itself: writing through it changes the data. An unknown difficulty gives
// an empty span.
std::span<bool> GeneratedFlags(PlayerData& data, int difficulty) {
    switch (difficulty) {
    case DIFFICULTY_ULTRA_EASY: return data.challengesGeneratedUltraEasy;
    case DIFFICULTY_EASY: return data.challengesGeneratedEasy;
    case DIFFICULTY_MEDIUM: return data.challengesGeneratedMedium;
    case DIFFICULTY_HARD: return data.challengesGeneratedHard;
    case DIFFICULTY_EXTREME_HARD: return data.challengesGeneratedExtremeHard;
    default: return {};
    }
}

// Leaves clashes with the open slots out of account, so a count above 0 does not promise that
// GetNextChallengeId can use one of them without starting the pool over.
int RemainingCount(PlayerData& data, int difficulty) {
    const std::span<const Challenge> pool = Pool(difficulty);
    const std::span<const bool> flags = GeneratedFlags(data, difficulty);
    int remaining = 0;
    for (std::size_t r = 0; r < pool.size() && r < flags.size(); ++r) remaining += !flags[r] && CanBeDrawn(pool[r]);
    return remaining;
}

// The pool must not be empty, as the draw and the wrap-around both work with its size.
int GetNextChallengeId(PlayerData& data, int difficulty, Random& random) {
    const std::span<const Challenge> pool = Pool(difficulty);
    const std::span<bool> flags = GeneratedFlags(data, difficulty);
    const int n = int(pool.size());
    // Without `byFlags` a record drawn before is allowed again, but never one that clashes or that
    // CanBeDrawn refuses.
    const auto acceptable = [&](int r, bool byFlags) {
        const Challenge& challenge = pool[std::size_t(r)];
        return CanBeDrawn(challenge) && !(byFlags && flags[std::size_t(r)]) && !Clashes(data, challenge);
    };
    bool byFlags = false;
    // Looks only for whether some undrawn record would do. If none does, the pool's flags are
    // cleared and its records may repeat.
    for (int r = 0; r < n && !byFlags; ++r) byFlags = acceptable(r, true);
    if (!byFlags) std::ranges::fill(flags, false);

    int r = random.Range(0, n);
    // Walks on from a random start and wraps round, trying each record once: with 5 records and a
    // start at 3 it goes 3, 4, 0, 1, 2. If none passes, n steps lead back to the start, and that
    // record is returned.
    for (int tries = 0; tries < n && !acceptable(r, byFlags); ++tries) r = (r + 1) % n;
    return r;
}

// The pools' generated flags are left alone, so records used in one week are still held back in
// the next.
void ClearWeek(PlayerData& data) {
    data.challengeActive = false;
    data.challengeItemId.fill(-1);
    data.challengeItemActive.fill(false);
    data.challengeItemClaimed.fill(false);
    data.challengeItemDifficulty.fill(-1);
    data.challengeItemCounter.fill(0);
    data.challengeItemValue.fill(0);
    data.challengeItemDefinedValue.fill(0);
    data.challengeItemLastDate.fill(0);
    data.challengeHighestTotal = 0;
    data.challengesPlayerGroup = -1;
    data.challengesClaimedCounter = 0;
    data.challengesGeneratedCounter = 0;
}

void StartWeek(PlayerData& data, std::int64_t now, Random& random) {
    ClearWeek(data);
    data.challengeActive = true;
    data.challengeHighestTotal = GetHighestTotal(data);
    // The group is fixed for the week: both the order of difficulty and the reward for the whole
    // list follow this copy, even if the player's group changes.
    data.challengesPlayerGroup = data.playerGroup;
    const Order order = DifficultyOrder(data.challengesPlayerGroup);
    for (int slot = 0; slot < TOTAL_CHALLENGES; ++slot) {
        // The counter goes on from here after the start: the first refill by a claim takes the
        // entry after those used for the slots.
        const int difficulty = order[std::size_t(data.challengesGeneratedCounter)];
        Fill(data, slot, difficulty, GetNextChallengeId(data, difficulty, random), 0);
        ++data.challengesGeneratedCounter;
    }
    data.challengeStartDate = now;
}

// Swaps out challenges that CanBeDrawn now refuses, at the same difficulty. The generated counter
// stays, since the new one takes the old one's place in the week.
std::vector<int> ReplaceUndrawn(PlayerData& data, std::int64_t now, Random& random) {
    std::vector<int> replaced;
    for (int slot = 0; slot < TOTAL_CHALLENGES; ++slot) {
        const std::size_t s = std::size_t(slot);
        const Challenge* challenge = SlotChallenge(data, slot);
        if (!data.challengeActive || !challenge || CanBeDrawn(*challenge)) continue;
        // A done or claimed challenge stays, so that a reward already earned is not lost.
        if (data.challengeItemActive[s] || data.challengeItemClaimed[s]) continue;
        const int difficulty = data.challengeItemDifficulty[s];
        Fill(data, slot, difficulty, GetNextChallengeId(data, difficulty, random), now);
        replaced.push_back(slot);
    }
    return replaced;
}

std::int64_t WeekEnd(const PlayerData& data) {
    return Money::Add(data.challengeStartDate, DURATION_IN_DAYS * Ticks::PER_DAY);
}

bool BoundDates(PlayerData& data, std::int64_t now) {
    bool moved = DateBounds::Bound(data.challengeStartDate, now, 0);
    // With |= each date is bounded; a short-circuiting || would stop at the first one moved.
    for (std::int64_t& day : data.challengeItemLastDate) moved |= DateBounds::Bound(day, now, 0);
    return moved;
}

bool AddCompletedChallengePart(PlayerData& data, int slot) {
    const std::size_t s = std::size_t(slot);
    ++data.challengeItemCounter[s];
    // With a count of 3 the first two calls return false and the third marks the slot done.
    if (data.challengeItemCounter[s] < GetChallengeCount(data, slot)) return false;
    data.challengeItemActive[s] = true;
    return true;
}

bool AddValueToChallenge(PlayerData& data, int slot, std::int64_t value) {
    const std::size_t s = std::size_t(slot);
    data.challengeItemValue[s] = Money::Add(data.challengeItemValue[s], value);
    // An overshoot is kept: 900 plus 300 against 1000 leaves 1200, and the slot is done.
    if (data.challengeItemValue[s] < data.challengeItemDefinedValue[s]) return false;
    data.challengeItemActive[s] = true;
    return true;
}

bool CanClaim(const PlayerData& data, int slot) {
    if (slot < 0 || slot >= TOTAL_CHALLENGES || !data.challengeActive || !SlotChallenge(data, slot)) return false;
    return data.challengeItemActive[std::size_t(slot)] && !data.challengeItemClaimed[std::size_t(slot)];
}

Claim ClaimChallenge(PlayerData& data, int slot, std::int64_t now, Random& random) {
    // 1. The challenge's chips, by its difficulty.
    Claim claim;
    if (!CanClaim(data, slot)) return claim;
    const std::size_t s = std::size_t(slot);
    // Blocks a second claim of this challenge; only a new Fill, or clearing the week, lifts it.
    data.challengeItemClaimed[s] = true;
    ++data.challengesClaimedCounter;
    // Has to be read before the refill below overwrites the slot's difficulty.
    claim.chips = REWARD_CHIPS[std::size_t(data.challengeItemDifficulty[s])];
    Wallet wallet(data);
    wallet.Credit(Currency::Chips, claim.chips, "challenge");

    // 2. The week's last claim also pays for the whole list, by the player's group. Before that, the claimed slot
    //    takes the next challenge of the week, in the group's order of difficulty, while the week has some to give.
    if (data.challengesClaimedCounter == TOTAL_WEEKLY_CHALLENGES) {
        const int group = data.challengesPlayerGroup;
        // A group outside the table leaves the list amounts at their defaults.
        if (group >= 0 && group < int(COMPLETED_ALL_CHALLENGES_REWARD_CHIPS.size())) {
            claim.listChips = COMPLETED_ALL_CHALLENGES_REWARD_CHIPS[std::size_t(group)];
            claim.listDiamonds = COMPLETED_ALL_CHALLENGES_REWARD_DIAMONDS[std::size_t(group)];
        }
        wallet.Credit(Currency::Chips, claim.listChips, "challenge list");
        wallet.Credit(Currency::Diamonds, claim.listDiamonds, "challenge list");
        claim.outcome = ClaimOutcome::CompletedList;
    } else if (data.challengesGeneratedCounter < TOTAL_WEEKLY_CHALLENGES) {
        const Order order = DifficultyOrder(data.challengesPlayerGroup);
        Refill(data, slot, order[std::size_t(std::max(0, data.challengesGeneratedCounter))], now, random);
        ++data.challengesGeneratedCounter;
        claim.outcome = ClaimOutcome::Refilled;
    }
    return claim;
}

int ChangePrice(const PlayerData& data, int slot) {
    const int difficulty = slot >= 0 && slot < TOTAL_CHALLENGES ? data.challengeItemDifficulty[std::size_t(slot)] : -1;
    return difficulty >= 0 && difficulty < TOTAL_DIFFICULTIES ? CHANGE_CHALLENGE_DIAMONDS[std::size_t(difficulty)] : 0;
}

bool CanChange(const PlayerData& data, int slot) {
    if (slot < 0 || slot >= TOTAL_CHALLENGES || !data.challengeActive || !SlotChallenge(data, slot)) return false;
    return !data.challengeItemActive[std::size_t(slot)] && !data.challengeItemClaimed[std::size_t(slot)];
}

bool ChangeChallenge(PlayerData& data, int slot, std::int64_t now, Random& random) {
    // Taken from the current difficulty, which Refill changes.
    const int price = ChangePrice(data, slot);
    // The order matters: a slot that cannot be changed is refused before any diamonds are debited.
    if (!CanChange(data, slot) || !Wallet(data).Debit(Currency::Diamonds, price, "challenge change")) return false;
    // Asks for a pool one step easier, 2 for a challenge of 3, and never below 0. The generated
    // counter does not move, so a change uses up none of the week's challenges.
    Refill(data, slot, std::max(0, data.challengeItemDifficulty[std::size_t(slot)] - 1), now, random);
    return true;
}

} // namespace Quorvel::Casino::ChallengeWeek
