/*
 * Describes the player's record to the save files and puts right what they read into it. The field
 * list ties each saved name to the member itself and to the limits it keeps, so a change made
 * through the list lands in the record. `BeforeSave` has to run before the list is written, as it
 * packs the unlocked emoji into the flat form that the file holds. `AfterLoad` belongs after the
 * reading: it turns local dates into instants, replaces values that a field's own limits let
 * through, and unpacks the emoji again.
 */
#include "core/records/player_data.h"

#include "core/defs/slot_machines.h"
#include "core/time/ticks.h"
#include "core/time/time_request.h"

#include <memory>
#include <utility>

namespace Quorvel::Casino {

namespace {

// The times that the clock believes, 1 January 2026 to 1 January 2076 (see `TimeRequest`).
constexpr double EARLIEST_BELIEVED = 639'028'224'000'000'000, LATEST_BELIEVED = 654'806'592'000'000'000;
// Comparing doubles with == is exact here: both ends are whole days of 864'000'000'000 ticks, a
// multiple of 2^14, and doubles of this size lie only 128 apart.
static_assert(EARLIEST_BELIEVED == double(Ticks::FromUnixMilliseconds(TimeRequest::EARLIEST_MILLISECONDS)));
static_assert(LATEST_BELIEVED == double(Ticks::FromUnixMilliseconds(TimeRequest::LATEST_MILLISECONDS)));
// Saved dates may lie ahead of the clock, such as the end of a countdown, so their limit is 366
// days beyond the last time believed. Moving either constant alone stops the build here.
static_assert(SavedField::LATEST_DATE == LATEST_BELIEVED + double(366 * Ticks::PER_DAY));
// A free turn taken before the clock has answered is dated a second after this at most, until the first answer
// dates it (`FreeTurns::UNDATED`).
constexpr double UNDATED_TURN = 3'000'000'000'000'000'000 + double(Ticks::PER_SECOND);

} // namespace

// Set by the challenges while the program is built up; nothing that runs before that reads it.
constinit PlayerData::ChallengeTargets PlayerData::challengeTargets{};

void PlayerData::ReplaceWith(PlayerData&& other, SaveKey) {
    // Without this, the record would be destroyed and then built from its own remains.
    if (&other == this) return;
    // The new record is built at the same address, so pointers to the record itself stay good,
    // while iterators and references into its old emoji vectors do not. The construction must not
    // throw, or a destroyed record would be left behind.
    std::destroy_at(this);
    std::construct_at(this, std::move(other));
}

// The entries refer to this record's members, and the `Meaning` checks capture `this`, so the list
// must not outlive the record or be used for a copy of it.
std::vector<SavedField> PlayerData::Fields(SaveKey) {
    return {
        // The save files' door to the balances, which nothing but the wallet changes otherwise.
        SavedField("total", total.m_value),
        SavedField("diamonds", diamonds.m_value),
        SAVED(playerGroup).Within(0, 3),
        SAVED(highestTotal).AtLeast(0),
        SAVED(highestTotalPointer).Within(0, MainDefs::HIGHEST_TOTAL_DAYS - 1),
        SAVED(highestTotalLastDate).Date(),
        SAVED(payer),
        SAVED(lastPaymentDate).Date(),
        SAVED(amountOfPayments).AtLeast(0),
        SAVED(sessionTime).AtLeast(0),
        SAVED(sessionTimePointer).Within(0, MainDefs::SESSION_TIME_DAYS - 1),
        SAVED(sessionTimeLastDate).Date(),
        SAVED(sessionTimeActual).AtLeast(0),
        SAVED(sessionTimeAverage).AtLeast(0),
        SAVED(piggyBankBalance).AtLeast(0),
        SAVED(piggyBankPercentage),
        SAVED(piggyBankTutorial),
        SAVED(piggyBankFull),
        SAVED(piggyBankCount).Count(),
        SAVED(happySlotActive),
        SAVED(happySlotClaimed),
        SAVED(happySlotRewardId).IdBelow(RecordSizes::HAPPY_SLOT_REWARDS),
        SAVED(happySlotLastDate).Date(),
        SAVED(challengeStartDate).Date(),
        SAVED(challengeActive),
        SAVED(challengeItemId).IdBelow(RecordSizes::CHALLENGES_ULTRA_EASY),
        SAVED(challengeItemActive),
        SAVED(challengeItemClaimed),
        SAVED(challengeItemDifficulty).IdBelow(RecordSizes::CHALLENGE_DIFFICULTIES),
        SAVED(challengeItemCounter).Count(),
        SAVED(challengeItemValue).AtLeast(0),
        SAVED(challengeItemDefinedValue),
        SAVED(challengeItemLastDate).Date(),
        SAVED(challengeHighestTotal).AtLeast(0),
        SAVED(challengesPlayerGroup).IdBelow(4),
        SAVED(challengesClaimedCounter).Count(),
        SAVED(challengesGeneratedCounter).Count(),
        SAVED(challengesGeneratedUltraEasy),
        SAVED(challengesGeneratedEasy),
        SAVED(challengesGeneratedMedium),
        SAVED(challengesGeneratedHard),
        SAVED(challengesGeneratedExtremeHard),
        SAVED(rewardedVideoReady),
        SAVED(rewardedVideoLastTime).Date(),
        SAVED(specialOfferId).Within(-1, SavedField::MAX_COUNT),
        SAVED(specialOfferLastDate).Date(),
        SAVED(wheelReady),
        SAVED(wheelCount).Count(),
        SAVED(wheelState).Count(),
        SAVED(wheelLastDate).Date().Within(0, UNDATED_TURN),
        SAVED(wheelNotificationId),
        SAVED(wheelPending),
        SAVED(wheelTotalWin).Within(0, RecordSizes::LARGEST_WHEELS_WIN),
        SAVED(wheelJackpotUpgrade).Within(0, RecordSizes::TOP_JACKPOT_LEVEL),
        SAVED(ticketReady),
        SAVED(ticketCount).Count(),
        SAVED(ticketState).Count(),
        SAVED(ticketLastDate).Date().Within(0, UNDATED_TURN),
        SAVED(ticketNotificationId),
        SAVED(ticketTotalWin),
        SAVED(ticketWinningSymbol),
        SAVED(ticketFirstScratchFlag),
        SAVED(ticketSaved),
        SAVED(ticketJackpotUpgrade).Within(0, RecordSizes::TOP_JACKPOT_LEVEL),
        SAVED(royalPassProgress).Count(),
        SAVED(freePassClaimedReward),
        SAVED(premiumPassClaimedReward),
        SAVED(freePassEmojiId).IdBelow(EmojiDefs::FREE_PASS_EMOJI_ID.size()),
        SAVED(premiumPassEmojiId).IdBelow(EmojiDefs::PREMIUM_PASS_EMOJI_ID.size()),
        SAVED(chipsAdRewardSelected).Count(),
        SAVED(chipsRewardNextDate).Date(),
        SAVED(diamondsRewardNextDate).Date(),
        SAVED(vipCardBought),
        SAVED(vipCardActive),
        SAVED(vipCardActiveCardCountdownEndDate).Date(),
        SAVED(vipCardNextClaimCountdownEndDate).Date(),
        SAVED(vipCardFreeCount).Count(),
        SAVED(vipCardSelected).IdBelow(RecordSizes::TOTAL_VIP_CARDS),
        SAVED(millionairesFestivalCollectedPoints).AtLeast(0),
        SAVED(millionairesFestivalActive),
        SAVED(millionairesFestivalClaimed),
        SAVED(millionairesFestivalVol).AtLeast(-1),
        SAVED(millionairesFestivalStartDate).Date(),
        SAVED(neverendingFunActive),
        SAVED(neverendingFunClaimed),
        SAVED(neverendingFunFirstStartDate).Date(),
        SAVED(neverendingFunStartDate).Date(),
        SAVED(neverendingFunNextClaimDate).Date(),
        SAVED(neverendingFunNextCycleStartDate).Date(),
        SAVED(neverendingFunPlayerGroup).AtLeast(0),
        SAVED(secretDealsActive),
        SAVED(secretDealsStartDate).Date(),
        SAVED(secretDealsEndDate).Date(),
        SAVED(secretDealsAvailable).AtLeast(-1),
        SAVED(secretDealsType).Within(-1, 4),
        SAVED(secretDealsOffer).AtLeast(-1),
        SAVED(secretDealsEmojiId).IdBelow(EmojiDefs::SECRET_DEALS_EMOJI_ID.size()),
        SAVED(secretDealsItemId).AtLeast(-1),
        SAVED(casinoGrandPrizeActive),
        SAVED(casinoGrandPrizeStartDate).Date(),
        SAVED(casinoGrandPrizeLastLoginDate).Date(),
        SAVED(casinoGrandPrizeCollectedLoyaltyPoints).AtLeast(0),
        SAVED(casinoGrandPrizeClaimed),
        SAVED(casinoGrandPrizeClaimedLoyaltyPoints),
        SAVED(casinoOfflineNumberOfPlayers).Within(0, 3).Meaning([this](std::size_t game) {
            // The index handed in is the element's place in the array, here the game. 0 to 3 holds
            // for each game, but blackjack's entry must also fall inside its own list of choices.
            return game != GamesDefs::ID_GAME_BLACKJACK ||
                   casinoOfflineNumberOfPlayers[game] < std::ssize(GamesDefs::OFFLINE_BLACKJACK_NUMBER_OF_PLAYERS);
        }),
        SAVED(casinoOfflineRouletteEuropeanTable),
        SAVED(activeGame).IdBelow(GamesDefs::TOTAL_GAMES),
        SAVED(activeGameCasino).AtLeast(0).Meaning([this](std::size_t) {
            // The limit depends on another member: for the slots this is a machine and may run to
            // `MACHINE_COUNT` − 1, for anything else, −1 included, it is a casino. `activeGame` is
            // read when the check runs, so it has to hold its loaded value by then.
            return activeGameCasino <
                   (activeGame == GamesDefs::ID_GAME_SLOTS ? MACHINE_COUNT : GamesDefs::TOTAL_CASINOS);
        }),
        SAVED(activeGameNumberOfPlayers).Within(0, 5),
        SAVED(activeGameEuropeanTable),
        SAVED(nextSeasonDate).Date(),
        SAVED(backToTableFlag),
        SAVED(IsMale),
        SAVED(Face).AtLeast(-1),
        SAVED(Hairstyle).AtLeast(-1),
        SAVED(Beard).AtLeast(-1),
        SAVED(Eyewear).AtLeast(-1),
        SAVED(Clothes).AtLeast(-1),
        SAVED(Hats).AtLeast(-1),
        SAVED(Accessories).AtLeast(-1),
        // Never more than the period that it counts down.
        SAVED(nextRewardCountdown).Within(0, MainDefs::NEXT_REWARD_DELAY_IN_SECONDS),
        SAVED(unlockedEmoji),
        SAVED(pokerTutorialDone),
        SAVED(ticketSymbolIndices).IdBelow(RecordSizes::TICKET_SYMBOL_KINDS),
        SAVED(ticketSymbolValues).AtLeast(-1),
        // The game's time is a time that the clock believed, run on.
        SAVED(clockReached).Date().Within(0, LATEST_BELIEVED),
        SAVED(clockBehind).Within(0, LATEST_BELIEVED - EARLIEST_BELIEVED),
        SAVED(clockBoot),
        SAVED(clockBootTicks).AtLeast(0),
        SAVED(datesAreInstants),
        SAVED(clockAhead).Within(0, LATEST_BELIEVED - EARLIEST_BELIEVED),
        SAVED(millionairesFestivalMonth).AtLeast(0),
    };
}

// Gives each set's three vectors one entry per emoji, with −1 as the order of one not used yet.
// The rest of the record indexes them without growing them, so a set's count must cover every id
// in use.
PlayerData::PlayerData() {
    for (int set = 0; set < EmojiDefs::TOTAL_EMOJI_SETS; ++set) {
        const int count = EmojiDefs::TOTAL_EMOJI_SET_COUNT[set];
        emojiUnlocked[set].assign(count, false);
        emojiUsedCount[set].assign(count, 0);
        emojiUsedOrder[set].assign(count, -1);
    }
    // Comes after the sizing, because it writes into entries that must exist.
    for (const auto& [set, id] : EmojiDefs::DEFAULT_DEALS_EMOJI_ID) emojiUnlocked[set][id] = true;
}

// Takes the device's clock. As `Fields` does not list the stamp, a newly built record stays at 0,
// older than any stamped one, until this is called.
void PlayerData::SetTimestamp() {
    timestamp = Ticks::DeviceNow();
}

void PlayerData::BeforeSave() {
    // Tells the next `AfterLoad` that the dates need no conversion; without it they would be
    // shifted by the time zone on every load.
    datesAreInstants = true;
    // Emptied first, or each save would append the same pairs once more.
    unlockedEmoji.clear();
    // Writes set and id side by side: with (0, 3) and (2, 1) unlocked, the list becomes 0, 3, 2,
    // 1. An emoji has to stand in `EMOJI_ORDER` to reach the file.
    for (const auto& [set, id] : EmojiDefs::EMOJI_ORDER)
        if (emojiUnlocked[set][id]) unlockedEmoji.insert(unlockedEmoji.end(), {set, id});
}

// `fields` must be this record's own list, since the dates are changed through it. The names
// returned are views of string literals, so they stay valid, and one name appears once for each
// element mended. Converted dates are not reported.
std::vector<std::string_view> PlayerData::AfterLoad(std::span<const SavedField> fields) {
    // Puts right what a file from an older game, or a damaged one, may hold, and names each member it mended.
    std::vector<std::string_view> mended;
    // The exchange sets the flag as it reads it, so a second call converts nothing. Dates of 0
    // mean never and must stay 0, hence the test for above zero. A field flagged as a date has to
    // hold 64-bit integers.
    if (!std::exchange(datesAreInstants, true))
        for (const SavedField& field : fields)
            if (field.isDate)
                for (std::int64_t& date : std::get<std::span<std::int64_t>>(field.values))
                    if (date > 0) date = Ticks::FromLocal(date);
    // `right` is worked out by the caller even when nothing is wrong, so computing it must have no
    // side effects.
    const auto mend = [&mended](bool wrong, std::string_view name, auto& value, auto right) {
        if (!wrong) return;
        value = right;
        mended.push_back(name);
    };
    // The balances carry no limit in the field list, so a negative one is caught here and becomes
    // 0, not the new player's default.
    mend(total < 0, "total", total.m_value, 0);
    mend(diamonds < 0, "diamonds", diamonds.m_value, 0);
    // The field's limits admit 0, but a countdown that has run out starts again here at the full
    // period.
    mend(nextRewardCountdown <= 0, "nextRewardCountdown", nextRewardCountdown, MainDefs::NEXT_REWARD_DELAY_IN_SECONDS);
    // A target that its challenge cannot draw, 0 above all, would complete the slot unplayed: it is drawn again. A
    // share of a highest total is 0 only for a player whose totals are that small, which these are not, if a draw
    // from them gives more.
    if (const auto [canDraw, draw] = challengeTargets; canDraw && draw)
        for (std::size_t s = 0; s < challengeItemDefinedValue.size(); ++s) {
            // An unfilled slot holds −1 for both, so `canDraw` and `draw` have to cope with −1.
            // `draw` is given the whole record, which is why dates and balances are mended before
            // this loop.
            const int difficulty = challengeItemDifficulty[s], id = challengeItemId[s];
            const std::int64_t target = challengeItemDefinedValue[s], drawn = draw(*this, difficulty, id);
            // With a saved 0 that `canDraw` accepts, a draw of 500 replaces it, while a draw of 0
            // leaves it alone. Any other target that `canDraw` accepts is kept, even if today's
            // draw would differ.
            mend(!canDraw(difficulty, id, target) || (target == 0 && drawn != 0), "challengeItemDefinedValue",
                 challengeItemDefinedValue[s], drawn);
        }

    // Written as `i + 1 < size` because the size is unsigned: `size - 1` would wrap round on an
    // empty list. A lone last value forms no pair and is passed over, so 0, 3, 2 unlocks only (0,
    // 3).
    for (std::size_t i = 0; i + 1 < unlockedEmoji.size(); i += 2) {
        const int set = unlockedEmoji[i], id = unlockedEmoji[i + 1];
        // The check has to precede the indexing, as a set or id from the file may lie outside the
        // vectors. Entries are only ever switched on here, so the default emoji stay unlocked even
        // when the file omits them.
        if (EmojiDefs::Exists(set, id))
            emojiUnlocked[set][id] = true;
        else
            mended.push_back("unlockedEmoji");
    }
    return mended;
}

} // namespace Quorvel::Casino
