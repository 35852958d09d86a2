/*
 * Turns a report of one thing the player did into progress on the running week's challenges. Apply
 * takes the rule of the report's hook, tests it against each unfinished slot's location, type and
 * parameter, and moves the matching slots on through ChallengeWeek. Most hooks have one fixed
 * location and type, while the four game-wide ones look theirs up in a table by game. Each slot
 * that moves also gives a log line, built after the move, and EntryLine words the report itself.
 * The record is changed in place; saving it and paying rewards are not done here.
 */
#include "challenges/rules/challenge_progress.h"

#include "challenges/rules/challenge_week.h"
#include "core/defs/games_defs.h"
#include "core/records/player_data.h"
#include "core/time/ticks.h"

#include <fmt/core.h>

namespace Quorvel::Casino::ChallengeProgress {

using namespace ChallengesDefs;
using ChallengeHooks::Hook;
using ChallengeHooks::Report;

namespace {

// How a challenge's parameter is held against the report's id.
enum class Test {
    None,     // The parameter is not looked at.
    AnyOrArg, // -1, or the argument.
    Arg,      // Exactly the argument.
    Game,     // The rule of the four game-wide hooks.
    CardSum,  // 21, 20, or 16 for 16 or less.
};

// What a hook's report must meet in a slot, and how it then counts. With Test::Game the location
// and type are -1 and are not read, as the GameTypes tables stand in for them.
struct Rule {
    int location;
    int type;
    Test test;
    bool byValue = false;   // Adds the report's value rather than counting a part.
    bool threshold = false; // Counts a part only for a value at least the target.
};

/// The types that the four game-wide hooks take: for a record of any game with parameter -1, and by game id.
struct GameTypes {
    // Unused places hold -1 too, so a search here must rule out -1 as a type.
    std::array<int, 2> anyGame; // -1 for none.
    std::array<int, GamesDefs::TOTAL_GAMES> byGame;
};

// byGame runs in the order of game ids, the same as GAME_LOCATIONS: roulette, poker, blackjack,
// slots. The two must be kept in step.
constexpr GameTypes PLAY_TYPES{{-1, -1}, {TYPE_PLAY_ROULETTE, TYPE_PLAY_POKER, TYPE_PLAY_BLACKJACK, TYPE_PLAY_SLOTS}};
// Slots has no type of its own here: TYPE_SLOTS_WIN_CHIPS moves on by the WinInSlots hook. A slots
// win reported as WinInGame still counts for TYPE_WIN_CHIPS.
constexpr GameTypes WIN_TYPES{{TYPE_WIN_CHIPS, -1},
                              {TYPE_ROULETTE_WIN_CHIPS, TYPE_POKER_WIN_CHIPS, TYPE_BLACKJACK_WIN_CHIPS, -1}};
constexpr GameTypes LOSE_TYPES{
    {TYPE_LOSE_CHIPS, -1},
    {TYPE_ROULETTE_LOSE_CHIPS, TYPE_POKER_LOSE_CHIPS, TYPE_BLACKJACK_LOSE_CHIPS, TYPE_SLOTS_LOSE_CHIPS}};
constexpr GameTypes ALL_IN_TYPES{
    {TYPE_PLAY_ALL_IN, -1},
    {TYPE_ROULETTE_PLAY_ALL_IN, TYPE_POKER_PLAY_ALL_IN, TYPE_BLACKJACK_PLAY_ALL_IN, TYPE_SLOTS_PLAY_ALL_IN}};

// Null for the other hooks, which SlotLine uses to tell the game-wide ones apart. Matches
// dereferences the result unchecked, so a hook given Test::Game in RuleOf needs a table here.
const GameTypes* GameTypesOf(Hook hook) {
    switch (hook) {
    case Hook::PlayGame: return &PLAY_TYPES;
    case Hook::WinInGame: return &WIN_TYPES;
    case Hook::LoseInGame: return &LOSE_TYPES;
    case Hook::PlayAllIn: return &ALL_IN_TYPES;
    default: return nullptr;
    }
}

Rule RuleOf(Hook hook) {
    switch (hook) {
    case Hook::CollectHappySlot: return {LOCATION_HAPPY_SLOT, TYPE_HAPPY_SLOT_COLLECT, Test::None};
    case Hook::SpinWheel: return {LOCATION_WHEEL, TYPE_WHEEL_SPIN, Test::AnyOrArg};
    case Hook::UpgradeWheel: return {LOCATION_WHEEL, TYPE_WHEEL_UPGRADE, Test::AnyOrArg};
    case Hook::GetFreeSpinInWheelFromAd: return {LOCATION_WHEEL, TYPE_WHEEL_GET_FREE_SPIN, Test::AnyOrArg};
    case Hook::WinJackpotInWheel: return {LOCATION_WHEEL, TYPE_WHEEL_WIN_JACKPOT, Test::AnyOrArg};
    case Hook::ScratchTicket: return {LOCATION_TICKET, TYPE_TICKET_SCRATCH, Test::AnyOrArg};
    case Hook::UpgradeTicket: return {LOCATION_TICKET, TYPE_TICKET_UPGRADE, Test::AnyOrArg};
    case Hook::AutoscratchTicket: return {LOCATION_TICKET, TYPE_TICKET_AUTOSCRATCH, Test::AnyOrArg};
    case Hook::WinJackpotInTicket: return {LOCATION_TICKET, TYPE_TICKET_WIN_JACKPOT, Test::AnyOrArg};
    case Hook::PlayGame: return {-1, -1, Test::Game};
    case Hook::WinInGame: return {-1, -1, Test::Game, true};
    case Hook::LoseInGame: return {-1, -1, Test::Game, true};
    case Hook::PlayAllIn: return {-1, -1, Test::Game};
    case Hook::UseQuickSpinInRoulette: return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_QUICK_SPIN, Test::None};
    case Hook::BetInRoulette: return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_SET_BET, Test::None};
    // The value is a bar to clear, not an amount to add: with a target of 500 a bet of 400 is
    // passed over and one of 600 counts as one part.
    case Hook::BetChipsInRoulette: return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS, Test::None, false, true};
    case Hook::BetOnPositionInRoulette: return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ON_POSITION, Test::Arg};
    case Hook::BetChipsOnPositionInRoulette:
        return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_CHIPS_ON_POSITION, Test::Arg, false, true};
    case Hook::BetAllInInRoulette: return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_BET_ALL_IN_ON_POSITION, Test::Arg};
    case Hook::SpinInRouletteWithMartingaleStrategy:
        return {LOCATION_GAME_ROULETTE, TYPE_ROULETTE_SPIN_WITH_STRATEGY_MARTINGALE, Test::None};
    case Hook::WinInPoker: return {LOCATION_GAME_POKER, TYPE_POKER_WIN, Test::None};
    case Hook::WinInPokerWithCombination: return {LOCATION_GAME_POKER, TYPE_POKER_WIN_WITH_COMBINATION, Test::Arg};
    case Hook::UseFunctionInPoker: return {LOCATION_GAME_POKER, TYPE_POKER_USE_FUNCTION, Test::Arg};
    case Hook::BeBlindInPoker: return {LOCATION_GAME_POKER, TYPE_POKER_BLIND, Test::Arg};
    case Hook::WinInBlackjack: return {LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_CARD_SUM, Test::CardSum};
    case Hook::WinInBlackjackWithDoubleDown:
        return {LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_WIN_WITH_DOUBLE_DOWN, Test::None};
    case Hook::MakeSplitInBlackjack: return {LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_MAKE_SPLITS, Test::None};
    case Hook::UseFunctionInBlackjack: return {LOCATION_GAME_BLACKJACK, TYPE_BLACKJACK_USE_FUNCTION, Test::Arg};
    case Hook::SpinSlot: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_SPIN, Test::AnyOrArg};
    case Hook::AutospinInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_AUTOSPIN, Test::AnyOrArg};
    case Hook::MaxBetInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_MAX_BET, Test::AnyOrArg};
    case Hook::WinInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_CHIPS, Test::AnyOrArg, true};
    case Hook::WinJackpotInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_JACKPOT, Test::AnyOrArg};
    case Hook::GetWinStreakInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_WIN_STREAK, Test::AnyOrArg};
    case Hook::GetDoublePrizeInSlots: return {LOCATION_GAME_SLOTS, TYPE_SLOTS_DOUBLE_PRIZE, Test::AnyOrArg};
    case Hook::GetTokensInCasinoGrandPrize: return {LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_GET_TOKENS, Test::None, true};
    case Hook::ClaimInCasinoGrandPrize: return {LOCATION_CASINO_GRAND_PRIZE, TYPE_CGP_CLAIM, Test::AnyOrArg};
    case Hook::GetFreeChipsFromAd: return {LOCATION_AD, TYPE_AD_GET_FREE_CHIPS, Test::None};
    case Hook::SpendDiamonds: return {LOCATION_DIAMONDS, TYPE_DIAMONDS_SPEND, Test::None, true};
    case Hook::BreakPiggyBank: return {LOCATION_PIGGY_BANK, TYPE_PIGGY_BANK_BREAK, Test::None};
    case Hook::MakePurchase: return {LOCATION_PURCHASE, TYPE_PURCHASE_MAKE, Test::None};
    }
    // For a hook value that no case names. It moves nothing on, since Apply passes over slots
    // whose location is -1.
    return {-1, -1, Test::None};
}

constexpr std::array<int, GamesDefs::TOTAL_GAMES> GAME_LOCATIONS{LOCATION_GAME_ROULETTE, LOCATION_GAME_POKER,
                                                                 LOCATION_GAME_BLACKJACK, LOCATION_GAME_SLOTS};

bool MatchesGameRule(const GameTypes& types, int location, int type, int parameter, int game) {
    // A parameter of -1 leaves the game out of the test, and such a challenge must sit at
    // LOCATION_ANY_GAME. The last condition is needed because the tables are padded with -1, which
    // the searches would otherwise find.
    if (parameter == -1)
        return location == LOCATION_ANY_GAME &&
               (std::ranges::find(types.anyGame, type) != types.anyGame.end() ||
                std::ranges::find(types.byGame, type) != types.byGame.end()) &&
               type != -1;
    // A challenge for one game takes that game's reports alone; the range check guards the two
    // lookups by game below.
    if (parameter != game || game < 0 || game >= GamesDefs::TOTAL_GAMES) return false;
    const int gameType = types.byGame[std::size_t(game)];
    if (gameType == -1 || type != gameType) return false;
    // It may be filed under any game or under its own: with parameter 1 both LOCATION_ANY_GAME and
    // LOCATION_GAME_POKER pass.
    return location == LOCATION_ANY_GAME || location == GAME_LOCATIONS[std::size_t(game)];
}

bool Matches(const Rule& rule, const Report& report, int location, int type, int parameter) {
    // A report without an id is compared as id 0, which for the game-wide hooks is the first game.
    const int arg = report.id.value_or(0);
    // Decided before the location check below, which would refuse these rules for their -1.
    if (rule.test == Test::Game) return MatchesGameRule(*GameTypesOf(report.hook), location, type, parameter, arg);
    if (location != rule.location || type != rule.type) return false;
    switch (rule.test) {
    case Test::None: return true;
    case Test::AnyOrArg: return parameter == -1 || parameter == arg;
    case Test::Arg: return parameter == arg;
    case Test::CardSum:
        // 21 and 20 must be hit exactly, while 16 takes a sum of 14 as well. Sums from 17 to 19
        // match no challenge.
        return (parameter == 21 && arg == 21) || (parameter == 20 && arg == 20) || (parameter == 16 && arg <= 16);
    case Test::Game: break;
    }
    return false;
}

// Gives "> id: 3, value: 500", "> value: 500" without an id, and an empty text with neither.
// SlotLine relies on the two leading characters.
std::string Arguments(const Report& report) {
    std::string text;
    if (report.id) {
        const char* name = report.hook == Hook::WinInBlackjack ? "cardSum"
                           : report.hook == Hook::BetOnPositionInRoulette ||
                                   report.hook == Hook::BetChipsOnPositionInRoulette ||
                                   report.hook == Hook::BetAllInInRoulette
                               ? "posId"
                               : "id";
        text += fmt::format("> {}: {}", name, *report.id);
    }
    if (report.value) text += fmt::format("{} {}", report.id ? ", value:" : "> value:", *report.value);
    return text;
}

std::string SlotLine(const PlayerData& data, const Report& report, int slot, int location, int type) {
    const std::size_t s = std::size_t(slot);
    // The game-wide hooks write their location and type as numbers, the others by name.
    const bool numbers = GameTypesOf(report.hook) != nullptr;
    std::string where =
        numbers ? fmt::format("{}> {}", location, type) : fmt::format("{}> {}", LocationName(location), TypeName(type));
    std::string arguments = Arguments(report);
    // A slots win is logged with its value alone, without the id.
    if (report.hook == Hook::WinInSlots && report.value) arguments = fmt::format("> value: {}", *report.value);
    const char* open = report.hook == Hook::WinInBlackjack ? "> (" : " (";
    // The leading "> " is cut so that the rest fits in brackets: "> id: 3" becomes " (id: 3)>
    // counter: ".
    std::string counter =
        arguments.empty() ? "> counter: " : fmt::format("{}{})> counter: ", open, arguments.substr(2));
    // The advert's line has always named its counter before its type.
    if (report.hook == Hook::GetFreeChipsFromAd)
        where = fmt::format("{}> counter> {}", LocationName(location), TypeName(type)), counter = ": ";
    // "active" is True once the challenge is done. The counter is the count of parts; challenges
    // that go by value keep their progress in challengeItemValue, so it does not move for them.
    return fmt::format("item {}> {}{}{} (required count: {}), active: {}", slot, where, counter,
                       data.challengeItemCounter[s], ChallengeWeek::GetChallengeCount(data, slot),
                       data.challengeItemActive[s] ? "True" : "False");
}

} // namespace

std::string EntryLine(const PlayerData& data, const Report& report) {
    // This hook's line tells whether a week runs, in place of the report's arguments.
    if (report.hook == Hook::CollectHappySlot)
        return fmt::format("CHALLENGE> CollectHappySlot> challengeActive: {}", data.challengeActive ? "True" : "False");
    return fmt::format("CHALLENGE> {}{}", report.name, Arguments(report));
}

// Slots are tested independently, so one report can move several on. Without a running week the
// record stays untouched and the result is empty.
Advance Apply(PlayerData& data, const Report& report, std::int64_t now) {
    // What one thing the player did brings to the week's challenges: each slot not yet done that it matches moves on.
    Advance advance;
    if (!data.challengeActive) return advance;
    const Rule rule = RuleOf(report.hook);
    for (int slot = 0; slot < TOTAL_CHALLENGES; ++slot) {
        const std::size_t s = std::size_t(slot);
        // Active means that the target has been reached, not that the challenge is under way; a
        // done slot takes no more progress, claimed or not.
        if (data.challengeItemActive[s]) continue;
        const int location = ChallengeWeek::GetChallengeLocation(data, slot);
        const int type = ChallengeWeek::GetChallengeType(data, slot);
        // Location -1 stands for a slot without a valid challenge, which must not meet the -1 of a
        // fallback rule.
        if (location == -1 || !Matches(rule, report, location, type, ChallengeWeek::GetChallengeParameter(data, slot)))
            continue;
        // 1. A challenge with a threshold counts only a deed that reaches it, and one of wheel spins in a day starts
        // its
        //    count again on a new day.
        if (rule.threshold && report.value.value_or(0) < data.challengeItemDefinedValue[s]) continue;
        // The reset has to come before the spin is counted, so that the spin belongs to the new
        // day: 2 spins yesterday become 0, then 1. StartWeek leaves the date at 0, so a new week's
        // first spin passes here as well.
        if (report.hook == Hook::SpinWheel && ChallengeWeek::GetChallengeInOneDay(data, slot) &&
            !Ticks::IsSameDay(data.challengeItemLastDate[s], now)) {
            data.challengeItemLastDate[s] = now;
            data.challengeItemCounter[s] = 0;
        }
        // 2. The slot moves on, by the deed's amount or by one, and its line goes to the log.
        const bool completed = rule.byValue ? ChallengeWeek::AddValueToChallenge(data, slot, report.value.value_or(0))
                                            : ChallengeWeek::AddCompletedChallengePart(data, slot);
        // Kept once true, so a later slot that only moves on does not hide an earlier completion.
        advance.completed = advance.completed || completed;
        advance.slots.push_back(slot);
        advance.lines.push_back(SlotLine(data, report, slot, location, type));
    }
    return advance;
}

} // namespace Quorvel::Casino::ChallengeProgress
