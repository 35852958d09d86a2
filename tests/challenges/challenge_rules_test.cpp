/*
 * Checks the weekly challenges as plain data, without a scene: what the pools hold, how a week is
 * drawn and refilled, what a claim pays and how reports from the games move a slot. Each rule is
 * called on a PlayerData, filled by hand or by StartWeek, and the test reads the outcome from that
 * object and the call's result. A slot is spread over parallel arrays, and its difficulty and id
 * together name one record of a pool. Time comes in as NOW and chance as a seeded Random, so the
 * runs can be repeated exactly.
 */
#include "challenges/rules/challenge_progress.h"
#include "challenges/rules/challenge_week.h"
#include "core/records/player_data.h"
#include "core/saves/record_json.h"
#include "core/time/ticks.h"
#include "engine/base/random.h"
#include "support/balances.h"

#include <gtest/gtest.h>
#include <set>

namespace Quorvel::Casino {
namespace {

using namespace ChallengesDefs;
using namespace ChallengeWeek;
using ChallengeHooks::Hook;
using ChallengeHooks::Report;

// A fixed midday keeps the tests independent of the real clock. An hour later is still the same
// day, which the test of spins in one day relies on.
const std::int64_t NOW = Ticks::FromDate({2026, 7, 15, 12});

PlayerData WithHighestTotal(std::int64_t highest) {
    PlayerData data;
    data.highestTotal[0] = highest;
    return data;
}

/// A running week whose slot 0 holds the given record, and whose other slots hold records that nothing here reports.
PlayerData WithSlot(int difficulty, int id, std::int64_t highest = 250000) {
    PlayerData data = WithHighestTotal(highest);
    data.challengeActive = true;
    data.challengeItemDifficulty = {difficulty, -1, -1};
    data.challengeItemId = {id, -1, -1};
    // Has to follow the setting of the highest total, because a record that asks for a share takes
    // its target from it: at 250000, a 20 % record gets 50000.
    data.challengeItemDefinedValue[0] = ChallengesDefs::GetChallengeValue(data, difficulty, id);
    return data;
}

// Pins down the tables that the drawing rules rest on. A record's id must equal its place in the
// pool, since ids are used as indexes, and calculationFlag must agree with whether the text holds
// a '['.
TEST(ChallengeCatalogue, HoldsItsPoolsAndOrders) {
    const std::array sizes{32, 30, 30, 30, 21};
    std::set<int> usedLocations;
    for (int d = 0; d < TOTAL_DIFFICULTIES; ++d) {
        ASSERT_EQ(int(Pool(d).size()), sizes[std::size_t(d)]);
        std::set<int> kinds;
        for (int i = 0; i < int(Pool(d).size()); ++i) {
            const Challenge& c = Pool(d)[std::size_t(i)];
            EXPECT_EQ(c.id, i);
            EXPECT_EQ(c.calculationFlag, c.definition.find('[') != std::string_view::npos) << c.definition;
            // All bets on a single roulette spin count as one kind, written as -1 here, however
            // many types they have. The drawing test groups them in the same way.
            kinds.insert(IsOnetimeBetInRoulette(c.type) ? -1 : c.type);
            usedLocations.insert(c.location);
        }
        // So that a pool used up can always be drawn from beside two open slots.
        EXPECT_GE(kinds.size(), 16u) << d;
    }
    EXPECT_EQ(usedLocations, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 18, 19}));
    const std::array counts{CHALLENGES_COUNT_GROUP_1, CHALLENGES_COUNT_GROUP_2, CHALLENGES_COUNT_GROUP_3,
                            CHALLENGES_COUNT_GROUP_4};
    for (int group = 0; group < 4; ++group) {
        Counts found{};
        for (int d : DifficultyOrder(group)) ++found[std::size_t(d)];
        EXPECT_EQ(found, counts[std::size_t(group)]) << group;
    }
    // An unknown group gets a zeroed order, which makes its challenges ultra easy. The test of
    // starting and clearing weeks meets the same rule with group 9.
    EXPECT_EQ(DifficultyOrder(7), Order{});
    // The slot machines are numbered 0 sports, 1 cars, 2 wars.
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_MEDIUM, 14), 1);
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_MEDIUM, 24), 0);
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_HARD, 19), 1);
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_HARD, 20), 0);
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_EXTREME_HARD, 15), 1);
    EXPECT_EQ(GetChallengeParameter(DIFFICULTY_EXTREME_HARD, 14), 2);
    EXPECT_EQ(GetChallengeType(9, 0), 0);
    EXPECT_EQ(GetChallengeDefinition(PlayerData{}, -1, 0), "");
}

// A share is cut down to a round number, in steps that grow with it: tens below 1000, hundreds
// below a million, thousands from there on. So 10 % of 999 is 99.9 and becomes 90, 1 % of 104900
// is 1049 and becomes 1000, and 1 % of 99999900 is 999999 and becomes 999900.
TEST(ChallengeCatalogue, TakesSharesOfTheHighestTotal) {
    const struct {
        std::int64_t highest;
        float percentage;
        std::int64_t value;
    } cases[]{{250000, 20, 50000}, {250000, 3, 7500},     {250000, 1, 2500},       {250000, 11, 27500},
              {999, 10, 90},       {99900, 1, 990},       {100000, 1, 1000},       {104900, 1, 1000},
              {0, 50, 0},          {99999900, 1, 999900}, {100100000, 1, 1001000}, {-5000, 10, -500}};
    for (const auto& c : cases) EXPECT_EQ(ValueOfHighestTotal(c.highest, c.percentage), c.value) << c.highest;
    // Single precision holds 2^24 + 1 as 2^24.
    EXPECT_EQ(ValueOfHighestTotal(16777217, 100), 16777000);

    EXPECT_EQ(GetPercentage("20% of YHT"), 20);
    EXPECT_EQ(GetPercentage("7 % of YHT"), 7);
    EXPECT_EQ(GetPercentage("x% of YHT"), 0);

    PlayerData data;
    SetChips(data, 40000);
    // With no history to go by, the chips themselves serve as the highest total. The next two
    // entries set are each larger than what came before, and the result rises with them.
    EXPECT_EQ(GetHighestTotal(data), 40000);
    data.highestTotal[6] = 90000; // Yesterday's, when today is the first entry.
    EXPECT_EQ(GetHighestTotal(data), 90000);
    data.highestTotal[0] = 250000;
    EXPECT_EQ(GetHighestTotal(data), 250000);
    EXPECT_EQ(GetChallengeDefinition(data, 0, 26), "Win more than 50000 in Roulette");
    EXPECT_EQ(GetChallengeDefinition(data, 0, 30), "Lose 25000");
    EXPECT_EQ(GetChallengeValue(data, 0, 30), 25000);
    EXPECT_EQ(GetChallengeDefinition(data, 0, 14), "Bet 20K on one spin of Roulette");
}

// The target is stored in the slot when it is drawn. At a highest total of 1000000 the 20 % would
// come to 200000, but the slot still shows 50000, so the goal does not move while the player works
// towards it. A slot without a record has an empty text.
TEST(ChallengeCatalogue, ShowsTheTargetThatASlotWasDrawnWith) {
    PlayerData data = WithSlot(DIFFICULTY_ULTRA_EASY, 26);
    data.highestTotal[0] = 1000000;
    EXPECT_EQ(SlotDefinition(data, 0), "Win more than 50000 in Roulette");
    EXPECT_EQ(SlotDefinition(data, 1), "");
}

// Plays 40 whole weeks for each of the four groups on one PlayerData, so that later weeks start
// from whatever the earlier ones left behind. Before each claim, the slots still in play must hold
// drawable records of different kinds.
TEST(ChallengeDrawing, NeverPutsTwoOfAKindSideBySide) {
    Random random(7);
    PlayerData data;
    for (int group = 0; group < 4; ++group) {
        for (int week = 0; week < 40; ++week) {
            data.playerGroup = group;
            StartWeek(data, NOW, random);
            for (int claim = 0; claim < TOTAL_WEEKLY_CHALLENGES; ++claim) {
                std::set<int> ids, kinds;
                for (int slot = 0; slot < 3; ++slot) {
                    // The last three claims of a week bring no new record, so a claimed slot keeps
                    // its old one and no longer counts as a neighbour.
                    if (data.challengeItemClaimed[std::size_t(slot)]) continue;
                    const int type = GetChallengeType(data, slot);
                    ASSERT_NE(type, -1);
                    EXPECT_TRUE(CanBeDrawn(*SlotChallenge(data, slot))) << SlotChallenge(data, slot)->definition;
                    // The bare index has to differ as well, even when the two records come from
                    // different pools. The second member of insert's result is false for a value
                    // already in the set.
                    EXPECT_TRUE(ids.insert(data.challengeItemId[std::size_t(slot)]).second);
                    EXPECT_TRUE(kinds.insert(IsOnetimeBetInRoulette(type) ? -1 : type).second);
                }
                const int slot = claim % 3;
                data.challengeItemActive[std::size_t(slot)] = true;
                ClaimChallenge(data, slot, NOW, random);
                // Changes now and then, also to easier pools.
                if (claim % 4 == 1 && CanChange(data, (slot + 1) % 3)) {
                    SetDiamonds(data, 100);
                    ASSERT_TRUE(ChangeChallenge(data, (slot + 1) % 3, NOW, random));
                }
            }
            // Three draws at the start and one for each of the 18 refills make 21. The changes in
            // between must leave the counter alone.
            EXPECT_EQ(data.challengesGeneratedCounter, TOTAL_WEEKLY_CHALLENGES);
        }
    }
}

// GetNextChallengeId passes over records that are already drawn, that share a kind with an open
// slot or that have an open slot's index. When nothing is left, it clears the pool's flags and
// picks again.
TEST(ChallengeDrawing, TakesTheFirstAcceptableRecordAndStartsAPoolOver) {
    PlayerData data;
    data.challengeItemDifficulty = {DIFFICULTY_ULTRA_EASY, -1, -1};
    data.challengeItemId = {9, -1, -1}; // "Play Roulette"
    // Every easy record is drawn but two: one of another type, and one of the open slot's index.
    data.challengesGeneratedEasy.fill(true);
    data.challengesGeneratedEasy[9] = data.challengesGeneratedEasy[20] = false;
    for (int seed = 0; seed < 20; ++seed) {
        Random random{std::uint64_t(seed)};
        EXPECT_EQ(GetNextChallengeId(data, DIFFICULTY_EASY, random), 20);
    }
    // Only clashing records left: the pool starts over.
    data.challengesGeneratedEasy[20] = true;
    Random random(1);
    // This call clears the flags but does not mark its own pick, so the count below is the full 30
    // less the two advert records. The pick is marked later in a refill, where 31 of the 32 ultra
    // easy records remain.
    const int id = GetNextChallengeId(data, DIFFICULTY_EASY, random);
    EXPECT_NE(id, 9);
    // The two records that ask for an advert are never drawn, so they never count as left.
    EXPECT_EQ(RemainingCount(data, DIFFICULTY_EASY), 28);
}

// The two records are left out of the drawing and also of the count of what remains: 30 - 2 = 28
// in a fresh pool, and 0 when these two alone are unmarked.
TEST(ChallengeDrawing, NeverDrawsWhatNothingInTheGameCanAdvance) {
    const std::array<const Challenge*, 2> adverts{&Pool(DIFFICULTY_EASY)[9], &Pool(DIFFICULTY_EASY)[21]};
    for (const Challenge* advert : adverts) EXPECT_FALSE(CanBeDrawn(*advert)) << advert->definition;
    for (int d = 0; d < TOTAL_DIFFICULTIES; ++d)
        EXPECT_EQ(std::ranges::count_if(Pool(d), [](const Challenge& c) { return !CanBeDrawn(c); }),
                  d == DIFFICULTY_EASY ? 2 : 0);

    // Neither from a fresh pool nor from one where they are all that is left undrawn.
    PlayerData data;
    for (const bool drawnOut : {false, true}) {
        data.challengesGeneratedEasy.fill(drawnOut);
        data.challengesGeneratedEasy[9] = data.challengesGeneratedEasy[21] = false;
        EXPECT_EQ(RemainingCount(data, DIFFICULTY_EASY), drawnOut ? 0 : 28);
        // Many seeds are tried, since a single draw would say little about two records out of 30.
        // In the drawn-out case the first draw starts the pool over, so the later seeds choose
        // from a fresh one.
        for (int seed = 0; seed < 200; ++seed) {
            Random random{std::uint64_t(seed)};
            const int id = GetNextChallengeId(data, DIFFICULTY_EASY, random);
            EXPECT_NE(id, 9);
            EXPECT_NE(id, 21);
        }
    }
}

TEST(ChallengeDrawing, RefillsFromAnotherPoolWhenOneIsUsedUp) {
    Random random(3);
    PlayerData data;
    StartWeek(data, NOW, random); // Group 0: ultra easy, easy, medium.
    EXPECT_EQ(data.challengeItemDifficulty, (std::array{0, 1, 2}));
    EXPECT_EQ(data.challengeItemDefinedValue[0], ChallengesDefs::GetChallengeValue(data, 0, data.challengeItemId[0]));

    // The fourth challenge of the order is ultra easy; with that pool drawn out it comes from a harder one.
    data.challengesGeneratedUltraEasy.fill(true);
    data.challengeItemActive[1] = true;
    ClaimChallenge(data, 1, NOW, random);
    EXPECT_EQ(data.challengeItemDifficulty[1], DIFFICULTY_EASY);
    EXPECT_EQ(data.challengeItemLastDate[1], NOW);

    // A change takes an easier pool, and does not move the week along its order.
    SetDiamonds(data, 2);
    EXPECT_EQ(ChangePrice(data, 2), 5);
    EXPECT_FALSE(ChangeChallenge(data, 2, NOW, random));
    SetDiamonds(data, 10);
    ASSERT_TRUE(ChangeChallenge(data, 2, NOW, random));
    EXPECT_EQ(data.diamonds, 5);
    // The slot held a medium record. The ultra easy pool is still drawn out from the step before,
    // so the easy one supplies the change. The counter stays at three first draws plus one refill.
    EXPECT_EQ(data.challengeItemDifficulty[2], DIFFICULTY_EASY);
    EXPECT_EQ(data.challengesGeneratedCounter, 4);

    // With every pool drawn out the ultra easy one starts over.
    for (int d = 0; d < TOTAL_DIFFICULTIES; ++d) std::ranges::fill(GeneratedFlags(data, d), true);
    data.challengeItemActive[0] = true;
    ClaimChallenge(data, 0, NOW, random);
    EXPECT_EQ(data.challengeItemDifficulty[0], DIFFICULTY_ULTRA_EASY);
    // The restart clears all 32 flags and the new record takes one of them, which leaves 31.
    EXPECT_EQ(RemainingCount(data, DIFFICULTY_ULTRA_EASY), 31);
}

// Index 31 exists in the ultra easy pool of 32 records but not in the extreme hard one of 21,
// whose last index is 20. Looking up the old index in the new pool would read past its end, so
// such an index has to be passed over when kinds are compared.
TEST(ChallengeDrawing, SkipsTheTypeOfAnOldIndexThatTheNewPoolLacks) {
    Random random(5);
    PlayerData data;
    data.challengeActive = true;
    data.challengesPlayerGroup = 3;
    data.challengesGeneratedCounter = 4; // The next of group 3's order is extreme hard, of 21 records.
    data.challengeItemDifficulty = {DIFFICULTY_ULTRA_EASY, DIFFICULTY_EASY, DIFFICULTY_MEDIUM};
    data.challengeItemId = {31, 5, 3};
    data.challengeItemActive[0] = true;
    const Claim claim = ClaimChallenge(data, 0, NOW, random);
    EXPECT_EQ(claim.outcome, ClaimOutcome::Refilled);
    EXPECT_EQ(data.challengeItemDifficulty[0], DIFFICULTY_EXTREME_HARD);
    EXPECT_LT(data.challengeItemId[0], 21);
}

// Takes each group through its 21 claims. Claims 1 to 18 bring a new record into the slot, 19 and
// 20 leave it claimed because the order is used up, and 21 also pays the reward for the whole
// list: chips for group 0, diamonds for the others.
TEST(ChallengeClaims, PayAtOnceAndTheTwentyFirstPaysTheList) {
    const struct {
        int group;
        std::int64_t chips, diamonds;
    } cases[]{{0, 200000, 0}, {1, 0, 20}, {2, 0, 30}, {3, 0, 50}};
    for (const auto& c : cases) {
        Random random(11);
        PlayerData data;
        data.playerGroup = c.group;
        StartWeek(data, NOW, random);
        for (int claim = 1; claim <= TOTAL_WEEKLY_CHALLENGES; ++claim) {
            const int slot = claim % 3;
            data.challengeItemActive[std::size_t(slot)] = true;
            // Read before the claim, because a refill overwrites the slot's difficulty while the
            // reward goes by the old one.
            const int difficulty = data.challengeItemDifficulty[std::size_t(slot)];
            const std::int64_t total = data.total;
            const Claim result = ClaimChallenge(data, slot, NOW, random);
            EXPECT_EQ(result.chips, REWARD_CHIPS[std::size_t(difficulty)]);
            EXPECT_EQ(data.total, total + result.chips + result.listChips);
            const ClaimOutcome expected = claim == 21  ? ClaimOutcome::CompletedList
                                          : claim > 18 ? ClaimOutcome::StaysClaimed
                                                       : ClaimOutcome::Refilled;
            EXPECT_EQ(result.outcome, expected) << claim;
            if (claim == 21) {
                EXPECT_EQ(result.listChips, c.chips);
                EXPECT_EQ(result.listDiamonds, c.diamonds);
            }
        }
        EXPECT_EQ(data.challengeItemClaimed, (std::array{true, true, true}));
        EXPECT_EQ(ClaimChallenge(data, 0, NOW, random).chips, 0);
        EXPECT_EQ(data.diamonds, PlayerData{}.diamonds + c.diamonds);
    }
}

// ReplaceUndrawn swaps the record of an open slot that can no longer be drawn and returns the
// slots it changed. Here the new record comes from the same pool and is marked as drawn, and a
// second call finds nothing left to do.
TEST(ChallengeWeeks, ASavedAdvertChallengeGivesWayForFreeInItsSlot) {
    PlayerData data;
    data.challengeActive = true;
    data.challengesPlayerGroup = 0;
    data.challengesGeneratedCounter = 7;
    SetDiamonds(data, 3);
    data.challengeItemDifficulty = {DIFFICULTY_EASY, DIFFICULTY_EASY, DIFFICULTY_ULTRA_EASY};
    // Slots 0 and 2 share index 9 but not the pool, so just the first of them holds an advert
    // record. Slot 1 holds one too, but is already claimed.
    data.challengeItemId = {9, 21, 9}; // The advert records of the easy pool, and "Play Roulette"
    data.challengeItemCounter = {0, 1, 0};
    data.challengeItemActive[1] = data.challengeItemClaimed[1] = true;
    Random random(2);
    EXPECT_EQ(ReplaceUndrawn(data, NOW, random), std::vector{0});
    EXPECT_EQ(data.challengeItemDifficulty[0], DIFFICULTY_EASY);
    EXPECT_TRUE(CanBeDrawn(*SlotChallenge(data, 0)));
    EXPECT_NE(data.challengeItemId[0], 9);
    EXPECT_EQ(data.challengeItemLastDate[0], NOW);
    EXPECT_TRUE(data.challengesGeneratedEasy[std::size_t(data.challengeItemId[0])]);
    // A claimed slot stays as it is, and the week keeps its place in its order and the player's diamonds.
    EXPECT_EQ(data.challengeItemId[1], 21);
    EXPECT_EQ(data.challengeItemId[2], 9);
    EXPECT_EQ(data.challengesGeneratedCounter, 7);
    EXPECT_EQ(data.diamonds, 3);
    EXPECT_TRUE(ReplaceUndrawn(data, NOW, random).empty());

    // Without a running week nothing is drawn.
    data.challengeActive = false;
    data.challengeItemId[0] = 9;
    EXPECT_TRUE(ReplaceUndrawn(data, NOW, random).empty());
}

// A saved target is one that the slot's challenge can draw: its own amount, or a share of a highest total. Any other,
// a 0 above all, which would complete the slot unplayed and pay its reward, is drawn again with one warning.
TEST(ChallengeWeeks, ASavedTargetIsOneThatItsChallengeCanDraw) {
    struct Case {
        int difficulty, id;
        std::int64_t saved, loaded, highest = 250000;
    };
    // Ultra easy 14 bets 20K on one spin; ultra easy 26 wins more than 20 % of the highest total, here 250 000. A share
    // of 0 is what a highest total under 50 draws, and no other.
    for (const Case c : {Case{DIFFICULTY_ULTRA_EASY, 14, 20000, 20000},
                         {DIFFICULTY_ULTRA_EASY, 26, 0, 50000},
                         {DIFFICULTY_ULTRA_EASY, 26, 0, 0, 40},
                         {DIFFICULTY_ULTRA_EASY, 26, 0, 10, 50},
                         {DIFFICULTY_ULTRA_EASY, 14, 0, 20000},
                         {DIFFICULTY_ULTRA_EASY, 14, 19999, 20000},
                         {DIFFICULTY_ULTRA_EASY, 14, -20000, 20000},
                         {DIFFICULTY_ULTRA_EASY, 26, 50000, 50000},
                         {DIFFICULTY_ULTRA_EASY, 26, 7000000, 7000000},
                         {DIFFICULTY_ULTRA_EASY, 26, -1, 50000},
                         {-1, -1, 5, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.difficulty << "/" << c.id << " saved " << c.saved);
        // 20 % of 40 is 8, which is cut down to 0, so there a saved 0 is a real target; 20 % of 50
        // is 10, so there it is drawn again. The 7000000 stays although 250000 would give 50000,
        // because it is a share of some other highest total. The slot without a record keeps its
        // 5.
        PlayerData saved = WithSlot(c.difficulty, c.id, c.highest);
        saved.challengeItemDefinedValue[0] = c.saved;
        PlayerData loaded;
        const std::optional<MendedMembers> mended = DeserializeGameData(SerializeGameData(saved), loaded);
        ASSERT_TRUE(mended);
        EXPECT_EQ(loaded.challengeItemDefinedValue[0], c.loaded);
        EXPECT_EQ(*mended, c.saved == c.loaded ? MendedMembers{} : MendedMembers{"challengeItemDefinedValue"});
        if (c.id == 14) EXPECT_FALSE(AddValueToChallenge(loaded, 0, 1));
    }
}

// StartWeek goes by playerGroup as it is at the call, so a second start under group 3 redraws the
// running week by that group's order. ClearWeek empties the slots and the stored group but keeps
// the start date and the marks on drawn records.
TEST(ChallengeWeeks, ClearAllButTheFlagsAndTheStart) {
    Random random(2);
    PlayerData data;
    data.playerGroup = 2;
    StartWeek(data, NOW, random);
    EXPECT_EQ(data.challengeItemDifficulty, (std::array{0, 3, 2}));
    data.playerGroup = 3;
    StartWeek(data, NOW, random);
    EXPECT_EQ(data.challengeItemDifficulty, (std::array{0, 3, 4}));
    EXPECT_EQ(data.challengeStartDate, NOW);
    EXPECT_EQ(WeekEnd(data), NOW + 7 * Ticks::PER_DAY);
    const int drawn = int(std::ranges::count(data.challengesGeneratedUltraEasy, true));
    ClearWeek(data);
    EXPECT_FALSE(data.challengeActive);
    EXPECT_EQ(data.challengeItemId, (std::array{-1, -1, -1}));
    EXPECT_EQ(data.challengesPlayerGroup, -1);
    EXPECT_EQ(data.challengeStartDate, NOW);
    EXPECT_EQ(int(std::ranges::count(data.challengesGeneratedUltraEasy, true)), drawn);
    data.playerGroup = 9;
    StartWeek(data, NOW, random);
    EXPECT_EQ(data.challengeItemDifficulty, (std::array{0, 0, 0}));
}

// An id or value left out is empty, which is not the same as 0: id 0 names a particular wheel,
// ticket or game, while a report such as MakePurchase carries no id at all.
Report Of(Hook hook, std::optional<int> id = {}, std::optional<std::int64_t> value = {}) {
    return {.hook = hook, .name = "Hook", .id = id, .value = value};
}

/// Each kind of challenge moves on by its own report, and by no other.
TEST(ChallengeHooks, EachKindAdvancesByItsOwnReportAlone) {
    struct Case {
        int difficulty, id;
        Report report;
    };
    // Each row pairs a record, named by difficulty and index, with a report that moves it. An
    // amount has to reach the record's threshold where it has one: ultra easy 14 gets exactly
    // 20000, and the next test shows that 19999 is not enough.
    const std::vector<Case> cases{
        {0, 0, Of(Hook::CollectHappySlot)},
        {0, 1, Of(Hook::SpinWheel, 0)},
        {1, 5, Of(Hook::UpgradeWheel, 1)},
        {1, 21, Of(Hook::GetFreeSpinInWheelFromAd, 0)},
        {2, 8, Of(Hook::WinJackpotInWheel, 1)},
        {2, 4, Of(Hook::ScratchTicket, 1)},
        {0, 6, Of(Hook::UpgradeTicket, 0)},
        {0, 7, Of(Hook::AutoscratchTicket, 1)},
        {2, 7, Of(Hook::WinJackpotInTicket, 0)},
        {0, 9, Of(Hook::PlayGame, 0)},
        {0, 8, Of(Hook::PlayGame, 1)},
        {1, 7, Of(Hook::WinInGame, 3, 1000000)},
        {2, 11, Of(Hook::WinInGame, 1, 100000)},
        {2, 10, Of(Hook::LoseInGame, 0, 15000)},
        {4, 6, Of(Hook::LoseInGame, 3, 1000000)},
        {1, 23, Of(Hook::PlayAllIn, 2)},
        {0, 31, Of(Hook::PlayAllIn, 3)},
        {0, 11, Of(Hook::UseQuickSpinInRoulette)},
        {0, 13, Of(Hook::BetInRoulette)},
        {0, 14, Of(Hook::BetChipsInRoulette, {}, 20000)},
        {0, 16, Of(Hook::BetOnPositionInRoulette, 143)},
        {4, 0, Of(Hook::BetChipsOnPositionInRoulette, 144, 50000)},
        {0, 15, Of(Hook::BetAllInInRoulette, 144)},
        {1, 10, Of(Hook::SpinInRouletteWithMartingaleStrategy)},
        {0, 24, Of(Hook::WinInPoker)},
        {1, 24, Of(Hook::WinInPokerWithCombination, 4)},
        {1, 11, Of(Hook::UseFunctionInPoker, 0)},
        {1, 16, Of(Hook::BeBlindInPoker, 1)},
        {0, 21, Of(Hook::WinInBlackjack, 15)},
        {1, 6, Of(Hook::WinInBlackjackWithDoubleDown)},
        {0, 20, Of(Hook::MakeSplitInBlackjack)},
        {3, 8, Of(Hook::UseFunctionInBlackjack, 1)},
        {3, 19, Of(Hook::SpinSlot, 1)},
        {0, 3, Of(Hook::AutospinInSlots, 2)},
        {0, 23, Of(Hook::MaxBetInSlots, 0)},
        {3, 7, Of(Hook::WinInSlots, 2, 30000000)},
        {4, 7, Of(Hook::WinJackpotInSlots, 1)},
        {1, 3, Of(Hook::GetWinStreakInSlots, 0)},
        {1, 17, Of(Hook::GetDoublePrizeInSlots, 2)},
        {0, 25, Of(Hook::GetTokensInCasinoGrandPrize, {}, 20)},
        {4, 1, Of(Hook::ClaimInCasinoGrandPrize, 2)},
        {1, 9, Of(Hook::GetFreeChipsFromAd)},
        {1, 18, Of(Hook::SpendDiamonds, {}, 20)},
        {2, 3, Of(Hook::BreakPiggyBank)},
        {3, 5, Of(Hook::MakePurchase)},
    };
    for (const Case& challenge : cases) {
        for (const Case& other : cases) {
            // A new player for each pair, so that progress from one report is not mistaken for
            // that of another.
            PlayerData data = WithSlot(challenge.difficulty, challenge.id);
            const ChallengeProgress::Advance advance = ChallengeProgress::Apply(data, other.report, NOW);
            // A record of any game takes the same report from every game.
            const bool own =
                &challenge == &other || (challenge.report.hook == other.report.hook &&
                                         Pool(challenge.difficulty)[std::size_t(challenge.id)].parameter == -1);
            // Some kinds count reports in the counter, while others add up amounts in the value,
            // such as diamonds spent. Progress in either one is a move.
            const bool moved = data.challengeItemCounter[0] > 0 || data.challengeItemValue[0] > 0;
            EXPECT_EQ(moved, own) << Pool(challenge.difficulty)[std::size_t(challenge.id)].definition << " by "
                                  << Pool(other.difficulty)[std::size_t(other.id)].definition;
            EXPECT_EQ(!advance.slots.empty(), own);
        }
    }
}

// Tries single reports against a record's parameter: another game, a card sum out of range or too
// small a bet must leave it where it was. Extreme hard 0 needs position 144 and at least 50000
// together, so neither 49999 on 144 nor 90000 on 145 counts.
TEST(ChallengeHooks, FollowTheirParameterRules) {
    const struct {
        int difficulty, id;
        Report report;
        bool advances;
    } cases[]{
        // Any game with -1 takes every game's all-in; a game's own record only its own.
        {4, 18, Of(Hook::PlayAllIn, 1), true},
        {4, 19, Of(Hook::PlayAllIn, 1), true},
        {4, 19, Of(Hook::PlayAllIn, 2), false},
        // Any wheel, or the royal one.
        {1, 20, Of(Hook::SpinWheel, 1), true},
        {2, 20, Of(Hook::SpinWheel, 1), true},
        {2, 20, Of(Hook::SpinWheel, 0), false},
        // 16 or less, 20, 21.
        {0, 21, Of(Hook::WinInBlackjack, 17), false},
        {0, 21, Of(Hook::WinInBlackjack, 21), false},
        {0, 19, Of(Hook::WinInBlackjack, 21), true},
        {0, 22, Of(Hook::WinInBlackjack, 20), true},
        // A slots win counts for any game, never for poker's or blackjack's.
        {1, 7, Of(Hook::WinInGame, 3, 1000000), true},
        {2, 11, Of(Hook::WinInGame, 3, 1000000), false},
        {3, 7, Of(Hook::WinInSlots, 0, 30000000), true},
        {2, 14, Of(Hook::WinInSlots, 0, 30000000), false},
        {2, 14, Of(Hook::WinInSlots, 1, 30000000), true},
        // The slots' Play and a slots' own record: no record takes them.
        {0, 2, Of(Hook::PlayGame, 3), false},
        {0, 9, Of(Hook::PlayGame, 3), false},
        // Below the threshold of a bet.
        {0, 14, Of(Hook::BetChipsInRoulette, {}, 19999), false},
        {4, 0, Of(Hook::BetChipsOnPositionInRoulette, 144, 49999), false},
        {4, 0, Of(Hook::BetChipsOnPositionInRoulette, 145, 90000), false},
        // Equal to the argument only.
        {0, 16, Of(Hook::BetOnPositionInRoulette, 146), false},
        {1, 25, Of(Hook::WinInPokerWithCombination, 4), false},
    };
    for (const auto& c : cases) {
        PlayerData data = WithSlot(c.difficulty, c.id);
        ChallengeProgress::Apply(data, c.report, NOW);
        EXPECT_EQ(data.challengeItemCounter[0] > 0 || data.challengeItemValue[0] > 0, c.advances)
            << Pool(c.difficulty)[std::size_t(c.id)].definition;
    }
}

// Amounts add up until the target is met, and the sum is not cut back to it: 15 + 15 gives 30
// against a target of 20. From then on the slot takes no more reports, while the slot beside it
// still completes on its own.
TEST(ChallengeHooks, CompleteAtTheTargetAndThenStop) {
    PlayerData data = WithSlot(DIFFICULTY_EASY, 18); // "Spend 20 diamonds"
    data.challengeItemDifficulty[1] = DIFFICULTY_ULTRA_EASY;
    data.challengeItemId[1] = 5; // "Upgrade Lucky Wheel 1x"
    EXPECT_FALSE(ChallengeProgress::Apply(data, Of(Hook::SpendDiamonds, {}, 15), NOW).completed);
    EXPECT_TRUE(ChallengeProgress::Apply(data, Of(Hook::SpendDiamonds, {}, 15), NOW).completed);
    EXPECT_EQ(data.challengeItemValue[0], 30);
    EXPECT_TRUE(ChallengeProgress::Apply(data, Of(Hook::SpendDiamonds, {}, 15), NOW).slots.empty());
    EXPECT_EQ(data.challengeItemValue[0], 30);
    EXPECT_TRUE(ChallengeProgress::Apply(data, Of(Hook::UpgradeWheel, 0), NOW).completed);
    EXPECT_EQ(data.challengeItemActive, (std::array{true, true, false}));

    data.challengeActive = false;
    // Opened again by hand, so that the stopped week is what holds the next report back, not a
    // finished slot.
    data.challengeItemActive[1] = false;
    EXPECT_TRUE(ChallengeProgress::Apply(data, Of(Hook::UpgradeWheel, 0), NOW).slots.empty());
    EXPECT_EQ(ChallengeProgress::EntryLine(data, Of(Hook::CollectHappySlot)),
              "CHALLENGE> CollectHappySlot> challengeActive: False");
}

// The lines are compared whole, so wording, order and spacing are all fixed here. An id or value
// is printed when the report has one, and for a blackjack win the id appears as cardSum. The last
// row shows a slot that moved without completing: the win goes into the value, and the counter
// stays at 0.
TEST(ChallengeHooks, WriteTheReportAndEachSlotItMoved) {
    const struct {
        int difficulty, id;
        Report report;
        std::string_view entry, item;
    } cases[]{
        {DIFFICULTY_ULTRA_EASY,
         5,
         {Hook::UpgradeWheel, "UpgradeWheel", 0, {}},
         "CHALLENGE> UpgradeWheel> id: 0",
         "item 0> LOCATION_WHEEL> TYPE_WHEEL_UPGRADE (id: 0)> counter: 1 (required count: 1), active: True"},
        {DIFFICULTY_HARD,
         5,
         {Hook::MakePurchase, "MakePurchase", {}, {}},
         "CHALLENGE> MakePurchase",
         "item 0> LOCATION_PURCHASE> TYPE_PURCHASE_MAKE> counter: 1 (required count: 1), active: True"},
        {DIFFICULTY_EASY,
         9,
         {Hook::GetFreeChipsFromAd, "GetFreeChipsFromAd", {}, {}},
         "CHALLENGE> GetFreeChipsFromAd",
         "item 0> LOCATION_AD> counter> TYPE_AD_GET_FREE_CHIPS: 1 (required count: 1), active: True"},
        {DIFFICULTY_ULTRA_EASY,
         9,
         {Hook::PlayGame, "PlayGame", 0, {}},
         "CHALLENGE> PlayGame> id: 0",
         "item 0> 4> 9 (id: 0)> counter: 1 (required count: 1), active: True"},
        {DIFFICULTY_ULTRA_EASY,
         21,
         {Hook::WinInBlackjack, "WinInBlackjack", 15, {}},
         "CHALLENGE> WinInBlackjack> cardSum: 15",
         "item 0> LOCATION_GAME_BLACKJACK> TYPE_BLACKJACK_WIN_WITH_CARD_SUM> (cardSum: 15)> counter: 1 (required "
         "count: 1), active: True"},
        {DIFFICULTY_MEDIUM,
         12,
         {Hook::WinInSlots, "WinInSlots", 2, 5000},
         "CHALLENGE> WinInSlots> id: 2, value: 5000",
         "item 0> LOCATION_GAME_SLOTS> TYPE_SLOTS_WIN_CHIPS (value: 5000)> counter: 0 (required count: 1), active: "
         "False"},
    };
    for (const auto& c : cases) {
        PlayerData data = WithSlot(c.difficulty, c.id);
        EXPECT_EQ(ChallengeProgress::EntryLine(data, c.report), c.entry);
        const ChallengeProgress::Advance advance = ChallengeProgress::Apply(data, c.report, NOW);
        ASSERT_EQ(advance.lines.size(), 1u) << c.entry;
        EXPECT_EQ(advance.lines[0], c.item);
    }
}

// The first two spins fall on one day and count 2. The third comes on the next day, so the count
// starts over at 1 instead of reaching 3. Two more on that day, one and two ticks later, bring it
// to 3 and complete the slot.
TEST(ChallengeHooks, CountSpinsOfOneDayOnly) {
    PlayerData data = WithSlot(DIFFICULTY_ULTRA_EASY, 1); // "Spin Lucky Wheel 3x in one day"
    ChallengeProgress::Apply(data, Of(Hook::SpinWheel, 0), NOW);
    ChallengeProgress::Apply(data, Of(Hook::SpinWheel, 0), NOW + Ticks::PER_HOUR);
    ChallengeProgress::Apply(data, Of(Hook::SpinWheel, 0), NOW + Ticks::PER_DAY);
    EXPECT_EQ(data.challengeItemCounter[0], 1);
    EXPECT_FALSE(data.challengeItemActive[0]);
    ChallengeProgress::Apply(data, Of(Hook::SpinWheel, 0), NOW + Ticks::PER_DAY + 1);
    ChallengeProgress::Apply(data, Of(Hook::SpinWheel, 0), NOW + Ticks::PER_DAY + 2);
    EXPECT_TRUE(data.challengeItemActive[0]);
}

} // namespace
} // namespace Quorvel::Casino
