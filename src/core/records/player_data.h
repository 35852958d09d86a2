#pragma once

#include "core/defs/avatar_defs.h"
#include "core/defs/emoji_defs.h"
#include "core/defs/games_defs.h"
#include "core/defs/main_defs.h"
#include "core/defs/record_sizes.h"
#include "core/records/saved_field.h"
#include "core/records/wallet.h"

namespace Quorvel::Casino {

/// The general record, kept in "playerKWT.dat". Dates are instants (see `Ticks`), 0 meaning never.
struct PlayerData {
    PlayerData();

    // Changed only through `Wallet`.
    WalletBalance total{MainDefs::DEFAULT_CHIPS}; // The player's chips, those lying on the roulette table included.
    WalletBalance diamonds{MainDefs::DEFAULT_DIAMONDS};

    // Statistics
    int playerGroup = 0;
    std::array<std::int64_t, MainDefs::HIGHEST_TOTAL_DAYS> highestTotal{};
    int highestTotalPointer = 0;
    std::int64_t highestTotalLastDate = 0;
    bool payer = false;
    std::int64_t lastPaymentDate = 0;
    double amountOfPayments = 0; // Euros.
    std::array<std::int64_t, MainDefs::SESSION_TIME_DAYS> sessionTime{};
    int sessionTimePointer = 0;
    std::int64_t sessionTimeLastDate = 0;
    double sessionTimeActual = 0; // Seconds of play over all runs.
    std::int64_t sessionTimeAverage = 0;

    // Piggy bank
    std::int64_t piggyBankBalance = 0;
    float piggyBankPercentage = 100;
    bool piggyBankTutorial = true;
    bool piggyBankFull = false;
    int piggyBankCount = 0; // Banks that may be broken now.

    // Happy slot
    bool happySlotActive = true;
    bool happySlotClaimed = false;
    int happySlotRewardId = -1;
    std::int64_t happySlotLastDate = 0;

    // Challenges
    std::int64_t challengeStartDate = 0;
    bool challengeActive = false;
    std::array<int, RecordSizes::TOTAL_CHALLENGES> challengeItemId = Filled<RecordSizes::TOTAL_CHALLENGES>(-1);
    std::array<bool, RecordSizes::TOTAL_CHALLENGES>
        challengeItemActive{}; // Complete, so that its reward can be claimed.
    std::array<bool, RecordSizes::TOTAL_CHALLENGES> challengeItemClaimed{};
    std::array<int, RecordSizes::TOTAL_CHALLENGES> challengeItemDifficulty = Filled<RecordSizes::TOTAL_CHALLENGES>(-1);
    std::array<int, RecordSizes::TOTAL_CHALLENGES> challengeItemCounter{};
    std::array<std::int64_t, RecordSizes::TOTAL_CHALLENGES> challengeItemValue{};
    std::array<std::int64_t, RecordSizes::TOTAL_CHALLENGES> challengeItemDefinedValue{}; // The target.
    std::array<std::int64_t, RecordSizes::TOTAL_CHALLENGES> challengeItemLastDate{};
    std::int64_t challengeHighestTotal = 0;
    int challengesPlayerGroup = -1;
    int challengesClaimedCounter = 0;
    int challengesGeneratedCounter = 0;
    std::array<bool, RecordSizes::CHALLENGES_ULTRA_EASY> challengesGeneratedUltraEasy{};
    std::array<bool, RecordSizes::CHALLENGES_EASY> challengesGeneratedEasy{};
    std::array<bool, RecordSizes::CHALLENGES_MEDIUM> challengesGeneratedMedium{};
    std::array<bool, RecordSizes::CHALLENGES_HARD> challengesGeneratedHard{};
    std::array<bool, RecordSizes::CHALLENGES_EXTREME_HARD> challengesGeneratedExtremeHard{};

    // Shop timers
    bool rewardedVideoReady = true;
    std::int64_t rewardedVideoLastTime = 0;
    int specialOfferId = -1;
    std::int64_t specialOfferLastDate = 0;

    // Prize wheels: 0 lucky, 1 royal
    std::array<bool, RecordSizes::PRIZE_KINDS> wheelReady{true, false};
    std::array<int, RecordSizes::PRIZE_KINDS> wheelCount{}; // Turns owned.
    std::array<int, RecordSizes::PRIZE_KINDS> wheelState{}; // Free turns taken in this cycle.
    std::array<std::int64_t, RecordSizes::PRIZE_KINDS> wheelLastDate{};
    int wheelNotificationId = -1;
    std::array<bool, RecordSizes::PRIZE_KINDS> wheelPending{}; // A prize is won and not yet paid.
    std::int64_t wheelTotalWin = 0;
    std::array<int, RecordSizes::PRIZE_KINDS> wheelJackpotUpgrade{};

    // Scratch tickets: 0 lucky, 1 royal
    std::array<bool, RecordSizes::PRIZE_KINDS> ticketReady{true, false};
    std::array<int, RecordSizes::PRIZE_KINDS> ticketCount{};
    std::array<int, RecordSizes::PRIZE_KINDS> ticketState{};
    std::array<std::int64_t, RecordSizes::PRIZE_KINDS> ticketLastDate{};
    int ticketNotificationId = -1;
    std::int64_t ticketTotalWin = 0;
    std::array<int, RecordSizes::PRIZE_KINDS> ticketWinningSymbol{};
    std::array<bool, RecordSizes::PRIZE_KINDS> ticketFirstScratchFlag{};
    std::array<bool, RecordSizes::PRIZE_KINDS> ticketSaved{}; // The symbols below are the face of the kind's next turn.
    std::array<std::array<int, RecordSizes::TICKET_SYMBOLS>, RecordSizes::PRIZE_KINDS> ticketSymbolIndices{};
    std::array<std::array<std::int64_t, RecordSizes::TICKET_SYMBOLS>, RecordSizes::PRIZE_KINDS> ticketSymbolValues{};
    std::array<int, RecordSizes::PRIZE_KINDS> ticketJackpotUpgrade{};

    // Royal pass
    int royalPassProgress = 0;
    std::array<bool, RecordSizes::TOTAL_PASS_REWARDS> freePassClaimedReward{};
    std::array<bool, RecordSizes::TOTAL_PASS_REWARDS> premiumPassClaimedReward{};
    std::array<int, RecordSizes::TOTAL_EMOJI_FREE_PASS> freePassEmojiId =
        Filled<RecordSizes::TOTAL_EMOJI_FREE_PASS>(-1);
    std::array<int, RecordSizes::TOTAL_EMOJI_PREMIUM_PASS> premiumPassEmojiId =
        Filled<RecordSizes::TOTAL_EMOJI_PREMIUM_PASS>(-1);

    // Shop cards and VIP cards
    int chipsAdRewardSelected = 0;
    std::int64_t chipsRewardNextDate = 0;
    std::int64_t diamondsRewardNextDate = 0;
    std::array<bool, RecordSizes::TOTAL_VIP_CARDS> vipCardBought{};
    std::array<bool, RecordSizes::TOTAL_VIP_CARDS> vipCardActive{};
    std::array<std::int64_t, RecordSizes::TOTAL_VIP_CARDS> vipCardActiveCardCountdownEndDate{};
    std::array<std::int64_t, RecordSizes::TOTAL_VIP_CARDS> vipCardNextClaimCountdownEndDate{};
    std::array<int, RecordSizes::TOTAL_VIP_CARDS> vipCardFreeCount{};
    int vipCardSelected = -1;

    // Timed events
    std::int64_t millionairesFestivalCollectedPoints = 0;
    bool millionairesFestivalActive = false;
    std::array<bool, RecordSizes::FESTIVAL_PACKS> millionairesFestivalClaimed{};
    int millionairesFestivalVol = -1;
    std::int64_t millionairesFestivalStartDate = 0;
    bool neverendingFunActive = false;
    bool neverendingFunClaimed = false;
    std::int64_t neverendingFunFirstStartDate = 0;
    std::int64_t neverendingFunStartDate = 0;
    std::int64_t neverendingFunNextClaimDate = 0;
    std::int64_t neverendingFunNextCycleStartDate = 0;
    int neverendingFunPlayerGroup = 0;
    bool secretDealsActive = false;
    std::int64_t secretDealsStartDate = 0;
    std::int64_t secretDealsEndDate = 0;
    std::array<int, RecordSizes::SECRET_DEALS_ITEMS> secretDealsAvailable =
        Filled<RecordSizes::SECRET_DEALS_ITEMS>(-1); // Uses left of each deal item.
    int secretDealsType = -1;
    int secretDealsOffer = -1;
    int secretDealsEmojiId = -1;
    int secretDealsItemId = -1;
    bool casinoGrandPrizeActive = false;
    std::int64_t casinoGrandPrizeStartDate = 0;
    std::int64_t casinoGrandPrizeLastLoginDate = 0;
    std::int64_t casinoGrandPrizeCollectedLoyaltyPoints = 0;
    std::array<bool, RecordSizes::GRAND_PRIZES> casinoGrandPrizeClaimed{};
    bool casinoGrandPrizeClaimedLoyaltyPoints = false;

    // The table last chosen
    std::array<int, GamesDefs::TOTAL_GAMES> casinoOfflineNumberOfPlayers{}; // By game: an index into its choices.
    bool casinoOfflineRouletteEuropeanTable = true;
    int activeGame = -1;
    int activeGameCasino = 0; // For the slots, the machine.
    int activeGameNumberOfPlayers = 0;
    bool activeGameEuropeanTable = true;
    std::int64_t nextSeasonDate = 0;
    bool backToTableFlag = false;

    // The avatar: each part is {item, colour variant}, −1 meaning none
    bool IsMale = true;
    std::array<int, 2> Face{CharacterCustomizationDefs::TOTAL_FEMALE_FACES, -1};
    std::array<int, 2> Hairstyle{-1, -1};
    std::array<int, 2> Beard{-1, -1};
    std::array<int, 2> Eyewear{-1, -1};
    std::array<int, 2> Clothes{-1, -1};
    std::array<int, 2> Hats{-1, -1};
    std::array<int, 2> Accessories{-1, -1};

    // Emoji, by set and id. The file holds only which are unlocked.
    std::array<std::vector<bool>, EmojiDefs::TOTAL_EMOJI_SETS> emojiUnlocked;
    std::array<std::vector<int>, EmojiDefs::TOTAL_EMOJI_SETS> emojiUsedCount;
    std::array<std::vector<int>, EmojiDefs::TOTAL_EMOJI_SETS> emojiUsedOrder;

    std::int64_t timestamp = 0;                                         // UTC ticks of the last save; not in the file.
    float nextRewardCountdown = MainDefs::NEXT_REWARD_DELAY_IN_SECONDS; // Seconds to roulette's next free chips.
    bool pokerTutorialDone = false;

    // What the game believes of the time (see `BelievedClock`): the time it has reached, which runs on with the
    // game's clock and is written with the next save, and how far the clock's last reading lay behind it, or ahead
    // of it within one start of the computer.
    std::int64_t clockReached = 0;
    std::int64_t clockBehind = 0;
    std::int64_t clockAhead = 0;
    /// The computer's start that `clockBootTicks` counts from (see `Device::BootId`), and its time since then, both
    /// written with the next save: the honest time between two starts on one start of the computer.
    std::int64_t clockBoot = 0;
    std::int64_t clockBootTicks = 0;
    /// Written true by every save. A file without it is from a build that kept its dates in local time: they are
    /// read once as the instants they were.
    bool datesAreInstants = false;
    /// The running festival's month, year * 12 + month, as the calendar read it where the festival began; 0 in a file
    /// of an earlier build, where the month of `millionairesFestivalStartDate` in today's zone stands in.
    int millionairesFestivalMonth = 0;

    void SetTimestamp();
    bool IsUpToDate(std::int64_t otherStamp) const { return timestamp > otherStamp; }
    bool IsOutdated(std::int64_t otherStamp) const { return timestamp < otherStamp; }

    /// The members in file order, balances included: only the save files, which read and write them, hold the key.
    std::vector<SavedField> Fields(SaveKey);
    void BeforeSave();
    /// Returns the names of the members that it had to mend.
    /// Given the record's own fields as read.
    std::vector<std::string_view> AfterLoad(std::span<const SavedField> fields);

    /// Puts a record read from a save file, or a new player's, in place of this one, balances included. With the
    /// field list, the save files' door to the balances, which nothing but the wallet changes otherwise; a record
    /// cannot be assigned. The saves give it as `StartAfresh`.
    void ReplaceWith(PlayerData&& other, SaveKey);

    /// What the weekly challenges, which lie above this record, say of a slot's saved target: whether the definition
    /// of its challenge can draw it, and the one that it draws now. They set it; until then every target is taken.
    struct ChallengeTargets {
        bool (*canDraw)(int difficulty, int id, std::int64_t target) = nullptr;
        std::int64_t (*draw)(const PlayerData& data, int difficulty, int id) = nullptr;
    };
    static ChallengeTargets challengeTargets;

private:
    std::vector<int> unlockedEmoji; // `emojiUnlocked` as the file holds it: set, id, set, id...
};

} // namespace Quorvel::Casino
